// Query families of promotions, customers, accounts, taxes, warehouses, payment methods, printers
// and the device's transaction settings.
#include "store/columns.h"
#include "store/dbprovider.h"
#include "store/dbrows.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlRecord>

using namespace DbRows;

namespace {

// Column names reach this helper from loops over const char*, where QStringLiteral cannot be used
// because it needs a literal in place. Latin-1 is enough as the names are plain ASCII.
QString k(const char *key)
{
    return QString::fromLatin1(key);
}

// Takes created_at and updated_at from a stored row and returns them under the keys created and
// updated, which the row readers merge in before calling fromJson. A deleted_at column is not
// carried over.
QJsonObject stampsFrom(const QJsonObject &row)
{
    return {{QStringLiteral("created"), timeOnly(row.value(QStringLiteral("created_at")))}, {QStringLiteral("updated"), timeOnly(row.value(QStringLiteral("updated_at")))}};
}

// On a shared key the value in from wins. Callers pass stampsFrom(row) together with row itself;
// that result is a separate object, so inserting into row does not disturb the loop.
void merge(QJsonObject &into, const QJsonObject &from)
{
    for (auto it = from.begin(); it != from.end(); ++it)
        into.insert(it.key(), it.value());
}

// ---- promotions

QString emptyOr(bool empty, const QJsonObject &o)
{
    // An unset part is stored as empty text, which promoFromRow later reads as "no value" and
    // leaves out of the object. The argument o is built by the caller before this test, so
    // toJson() runs for empty parts as well.
    return empty ? QStringLiteral("") : jsonText(o);
}

// Pairs each promotion column with the function that writes its value. Reading goes the other way
// through promoCell and promoFromRow, so a column whose stored form changes here needs its kind
// there changed to match.
const Columns<ProductDiscount> &promoColumns()
{
    using Promo = ProductDiscount;
    // Built on the first call and shared from then on. The functions capture nothing and take all
    // they need from the promotion passed in, so one table serves every write.
    static const Columns<Promo> columns(
        SyncedTables::promos.name,
        {{"id", [](const Promo &p) { return s(p.id); }},
         {"name", [](const Promo &p) { return s(p.name); }},
         {"type", [](const Promo &p) { return s(p.type); }},
         {"code", [](const Promo &p) { return s(p.code); }},
         {"description", [](const Promo &p) { return s(p.description); }},
         {"is_discount_for_other_product", [](const Promo &p) { return flag(p.isDiscountForOtherProduct); }},
         {"is_active", [](const Promo &p) { return flag(p.isActive); }},
         {"discounted_products", [](const Promo &p) { return listText(JsonList::write(p.discountedProducts)); }},
         {"departments", [](const Promo &p) { return listText(p.restrictedDepartments); }},
         {"valid_date", [](const Promo &p) { return emptyOr(p.validDate.isEmpty(), p.validDate.toJson()); }},
         {"valid_time", [](const Promo &p) { return emptyOr(p.validTime.isEmpty(), p.validTime.toJson()); }},
         {"valid_day", [](const Promo &p) { return jsonText(p.validDay.toJson()); }},
         {"restricted_products", [](const Promo &p) { return jsonText(JsonList::write(p.restrictedProducts)); }},
         {"restricted_departments", [](const Promo &p) { return jsonText(p.restrictedDepartments); }},
         {"reward", [](const Promo &p) { return jsonText(p.reward.toJson()); }},
         {"minimum_sales",
          [](const Promo &p) { return p.minimumSales ? jsonText(p.minimumSales->toJson()) : QStringLiteral("null"); }},
         {"quota", [](const Promo &p) { return jsonText(p.quota.toJson()); }},
         // Written id first, so the promotions of one item sort together.
         {"product",
          [](const Promo &p) {
              // Only an id that is present and empty counts as unset here. A product with no id at
              // all is still written as JSON.
              return (p.product.id && p.product.id->isEmpty()) ? QStringLiteral("") : QString::fromUtf8(jsonText(p.product));
          }},
         {"unit", [](const Promo &p) { return emptyOr(p.unit.id.isEmpty(), p.unit.toJson()); }},
         {"customer", [](const Promo &p) { return emptyOr(p.customer.id.isEmpty(), p.customer.toJson()); }},
         {"customer_classification",
          [](const Promo &p) { return emptyOr(p.customerClassification.id.isEmpty(), p.customerClassification.toJson()); }},
         {"currency",
          [](const Promo &p) {
              // The currency is held as a raw JSON object, so "unset" has to be tested on its id
              // key: a missing or null id gives empty text, while an id of any other value keeps
              // the whole object.
              return emptyOr(!p.currency.contains(QStringLiteral("id")) || p.currency.value(QStringLiteral("id")).isNull(),
                             p.currency);
          }},
         {"quantity", [](const Promo &p) { return jsonText(p.quantity.toJson()); }},
         {"amount", [](const Promo &p) { return jsonText(p.amount.toJson()); }},
         {"discount", [](const Promo &p) { return emptyOr(p.discount.type.isEmpty(), p.discount.toJson()); }},
         {"updated_at", [](const Promo &p) { return text(p.updated.time); }},
         {"created_at", [](const Promo &p) { return text(p.created.time); }},
         {"deleted_at", [](const Promo &p) { return text(p.deleted.time); }}});
    return columns;
}

// How a promotion column reaches ProductDiscount::fromJson.
enum class PromoCell { Plain, Flag, Object, List };

// Gives the way one column is decoded. A name not listed counts as Plain, so a new JSON column
// must be added to the lists below, or its text would reach fromJson as a string instead of an
// object or array.
PromoCell promoCell(const QString &column)
{
    // The lambda runs once, on the first call; later calls only look names up.
    static const QHash<QString, PromoCell> kinds = [] {
        QHash<QString, PromoCell> h;
        for (const char *f : {"is_discount_for_other_product", "is_active"})
            h.insert(k(f), PromoCell::Flag);
        for (const char *c : {"valid_date", "valid_time", "valid_day", "reward", "minimum_sales", "quota", "product",
                              "customer", "customer_classification", "currency", "quantity", "unit", "amount", "discount"})
            h.insert(k(c), PromoCell::Object);
        for (const char *c : {"discounted_products", "restricted_products", "restricted_departments", "departments"})
            h.insert(k(c), PromoCell::List);
        return h;
    }();
    return kinds.value(column, PromoCell::Plain);
}

// A column's value as select() gives it.
QJsonValue cell(const QVariant &v)
{
    // The null test comes first, so a null variant gives JSON null whatever type it carries.
    return v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(v);
}

// The text a column holds, read without copying it into a JSON value first.
std::optional<QString> cellText(const QVariant &v)
{
    // Nothing is returned both for a null cell and for one whose value is not text, so
    // promoFromRow treats a number in a JSON column as it treats a missing value. Empty text is
    // returned as empty text, a difference that matters for minimum_sales.
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    // Other variant types go through the same conversion as a plain cell. An integer 5 becomes a
    // JSON number and gives nothing; a type that converts to JSON text gives that text.
    const QJsonValue other = cell(v);
    return other.isString() ? std::optional<QString>(other.toString()) : std::nullopt;
}

// A column's text in the row read before and what it decoded to.
struct LastDecoded
{
    // Starts empty, and promoFromRow skips empty texts before it compares, so the first real text
    // of a column never matches by accident and is always decoded.
    QString text;
    QJsonValue value;
};

// The current row of q, its JSON columns decoded: the object ProductDiscount::fromJson reads.
// Neighbouring promotions repeat many parts word for word (days, periods, quota, an unset item):
// a text equal to the one above it is not parsed again.
ProductDiscount promoFromRow(const QSqlQuery &q, const QStringList &names, const QList<PromoCell> &cells,
                             QList<LastDecoded> &last)
{
    // names, cells and last run in parallel with one entry per result column, so the index i must
    // mean the same column in all three and in q. promoList builds them from the statement's own
    // record.
    QJsonObject row;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        switch (cells.at(i)) {
        case PromoCell::Plain:
            row.insert(name, cell(q.value(i)));
            break;
        case PromoCell::Flag:
            // The stored number is turned into a boolean here, before fromJson sees it.
            row.insert(name, isOne(cell(q.value(i))));
            break;
        case PromoCell::Object:
        case PromoCell::List: {
            // Three outcomes follow: no text leaves the key out, empty text does too except for
            // minimum_sales, and other text is decoded and checked for its shape.
            const std::optional<QString> text = cellText(q.value(i));
            // A row written before a column existed holds no value there: the part takes its default.
            if (!text || text->isEmpty()) {
                // Empty text in minimum_sales stands for an amount of 0. It is kept apart from the
                // stored text "null", which promoColumns writes for a promotion that has no
                // minimum at all.
                if (text && name == u"minimum_sales")
                    row.insert(name, QJsonObject{{QStringLiteral("amount"), 0}});
                // Leaves the switch only; the loop goes on with the next column.
                break;
            }
            // One text is remembered per column. If quota reads A, A, B, A in four decoded rows,
            // decode runs for the first, third and fourth: the second equals the one above, but
            // the first A has been overwritten by the time the fourth is read.
            LastDecoded &above = last[i];
            if (*text != above.text) {
                // The value is replaced before the text, so a text is recorded only once its
                // decoding has finished and the pair always belongs together.
                above.value = decode(*text, true, name.toLatin1().constData());
                above.text = *text;
            }
            const QJsonValue &decoded = above.value;
            // fromJson is given only the shape the column's kind promises: an array for List, an
            // object for Object. A decoded null passes for minimum_sales alone, where it means
            // that no minimum is set.
            const bool fits = cells.at(i) == PromoCell::List
                                  ? decoded.isArray()
                                  : decoded.isObject() || (decoded.isNull() && name == u"minimum_sales");
            // The exception is not caught in promoList, so one malformed cell ends the whole
            // listing rather than dropping a single row. The message names the column.
            if (!fits)
                throw DbError(QStringLiteral("unexpected JSON in column %1").arg(name));
            row.insert(name, decoded);
            break;
        }
        }
    }
    // Covers a null cell and a table without this column: both end as an amount of 0, the same as
    // empty text. A decoded null is already in the row by now, so contains() is true and it stays
    // null.
    if (!row.contains(QStringLiteral("minimum_sales")))
        row.insert(QStringLiteral("minimum_sales"), QJsonObject{{QStringLiteral("amount"), 0}});
    // Adds created and updated beside the raw created_at and updated_at, which stay in the row.
    merge(row, stampsFrom(row));
    return ProductDiscount::fromJson(row);
}

// Runs a promotion query and decodes its rows, with two levels of reuse: whole rows seen in
// earlier calls come from decodedRows, and within a newly decoded row single columns come from
// last. Both promotion listings go through here.
QList<ProductDiscount> promoList(DBProvider &db, const QString &sql, const QVariantList &args)
{
    // Declared outside the try block so the statement can be used after it. The query belongs to
    // the provider, which hands out a reference: it is finished here but never deleted.
    QSqlQuery *q = nullptr;
    try {
        q = &db.exec(sql, args);
    } catch (const DbError &e) {
        // Logged for diagnosis, then passed on unchanged, so the caller still has to handle the
        // failure.
        qCDebug(lcLocalDb) << e.message();
        throw;
    }
    // Rows are decoded as they are stepped through; the statement is released however that ends.
    const auto release = qScopeGuard([q] { q->finish(); });
    // Names come from the result itself, so SELECT * works with the columns the table really has,
    // in their own order.
    const QSqlRecord rec = q->record();
    QStringList names;
    QList<PromoCell> cells;
    for (int i = 0; i < rec.count(); ++i) {
        names << rec.fieldName(i);
        cells << promoCell(names.last());
    }
    // Fresh for each call, with one empty entry per column, so texts remembered for one statement
    // are never compared with columns of another.
    QList<LastDecoded> last(names.size());
    // The engine reads the same active promotions again and again (every panel that opens): a row
    // whose every column is as it was last time gives the record it gave then, without parsing
    // its JSON again. Keyed by the whole row, so any change to it is read afresh.
    thread_local QHash<QString, ProductDiscount> decodedRows;
    // A changed row gets a new key and its old entry stays behind, so the cache needs a bound. It
    // is checked once per call and not per row: with 1000 entries held, a call that adds 50 ends
    // at 1050, and the next call on this thread starts from an empty cache.
    if (decodedRows.size() > 1000)
        decodedRows.clear();
    QList<ProductDiscount> out;
    QString key;
    while (q->next()) {
        key.clear();
        for (int i = 0; i < names.size(); ++i) {
            const QVariant v = q->value(i);
            // The type goes in front of the text so that values which print alike stay apart: null
            // gives -1 where empty text gives its type id, and the integer 1 differs from the text
            // "1".
            key += QString::number(v.isNull() ? -1 : v.typeId());
            // The two control characters mark the end of the type and of the value. Without them
            // neighbouring columns could run together, as "ab","c" and "a","bc" would.
            key += QLatin1Char('\x1f');
            key += v.toString();
            key += QLatin1Char('\x1e');
        }
        const auto known = decodedRows.constFind(key);
        // A hit skips promoFromRow and leaves last untouched. That does no harm, since last pairs
        // a text with its decoded value and does not depend on which row it came from.
        if (known != decodedRows.cend()) {
            out.append(*known);
            continue;
        }
        out.append(promoFromRow(*q, names, cells, last));
        // Reached only when decoding succeeded; a row that throws is not remembered and would be
        // parsed again next time.
        decodedRows.insert(key, out.last());
    }
    return out;
}

// ---- contacts

const Columns<Contact> &contactColumns()
{
    // A contact without a classification is stored as the JSON of an empty ContactClassification,
    // not as null. deleted_at is marked EditOnly here, which promoColumns does not do for its own
    // deleted_at.
    static const Columns<Contact> columns(
        SyncedTables::contacts.name,
        {{"id", [](const Contact &c) { return s(c.id); }},
         {"name", [](const Contact &c) { return s(c.name); }},
         {"code", [](const Contact &c) { return s(c.code); }},
         {"bussiness_id_number", [](const Contact &c) { return s(c.bussinessIdNumber); }},
         {"tax_id_number", [](const Contact &c) { return s(c.taxIdNumber); }},
         {"is_customer", [](const Contact &c) { return flag(c.isCustomer); }},
         {"is_supplier", [](const Contact &c) { return flag(c.isSupplier); }},
         {"is_employee", [](const Contact &c) { return flag(c.isEmployee); }},
         {"is_active", [](const Contact &c) { return flag(c.isActive); }},
         {"is_synced", [](const Contact &c) { return flag(c.isSynced); }},
         {"credit_limit", [](const Contact &c) { return QVariant(c.creditLimit); }},
         {"emails", [](const Contact &c) { return jsonText(JsonList::write(c.emails)); }},
         {"phones", [](const Contact &c) { return jsonText(JsonList::write(c.phones)); }},
         {"addresses", [](const Contact &c) { return jsonText(JsonList::write(c.addresses)); }},
         {"contact_persons", [](const Contact &c) { return jsonText(JsonList::write(c.contactPersons)); }},
         {"classification",
          [](const Contact &c) { return jsonText(c.classification.value_or(ContactClassification{}).toJson()); }},
         {"updated_at", [](const Contact &c) { return text(c.updated.time); }},
         {"created_at", [](const Contact &c) { return text(c.created.time); }},
         {"deleted_at", [](const Contact &c) { return text(c.deleted.time); }, Columns<Contact>::EditOnly}});
    return columns;
}

// Builds a new object from the columns named here, so a column added to the table stays unknown to
// Contact::fromJson until it is listed. paymentMethodFromRow works the other way and passes the
// whole row on.
Contact contactFromRow(const QJsonObject &row)
{
    QJsonObject o;
    for (const char *c : {"id", "name", "code", "bussiness_id_number", "tax_id_number"})
        o.insert(k(c), row.value(k(c)));
    for (const char *f : {"is_customer", "is_supplier", "is_employee", "is_active", "is_synced"})
        o.insert(k(f), isOne(row.value(k(f))));
    // The stored credit limit is read back, so an offline sale sees the customer's real limit.
    o.insert(QStringLiteral("credit_limit"), row.value(QStringLiteral("credit_limit")));
    // toArray() turns a decoded null, or anything else that is not an array, into an empty list.
    // Contacts are thus more lenient than promotions, where a wrong shape throws.
    for (const char *c : {"emails", "phones", "addresses", "contact_persons"})
        o.insert(k(c), decode(row.value(k(c)), true, c).toArray());
    o.insert(QStringLiteral("classification"), decode(row.value(QStringLiteral("classification")), true, "classification").toObject());
    merge(o, stampsFrom(row));
    return Contact::fromJson(o);
}

// ---- payment methods

QJsonValue nullable(const std::optional<QJsonObject> &v)
{
    // An empty optional becomes JSON null, which valueText then stores as the text "null".
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QString valueText(const QJsonValue &v)
{
    // Only objects and arrays keep their content. Everything else, a plain string or number
    // included, is stored as the text "null".
    if (v.isObject())
        return jsonText(v.toObject());
    if (v.isArray())
        return jsonText(v.toArray());
    return QStringLiteral("null");
}

// Must run before a method is handed to paymentMethodColumns(): the writers for created_at and
// updated_at dereference these optionals without a test of their own. Throwing here stops the
// write before any statement runs.
void requireStamps(const PaymentMethodCore &m)
{
    if (!m.created || !m.updated)
        throw DbError(QStringLiteral("payment method %1 has no created or updated stamp").arg(m.id.value_or(QString())));
}

// Works for any optional-like value whose content has toJson(), which lets account and channel
// share it although nullable() takes only an optional of a JSON object.
QJsonValue objectOrNull(const auto &v)
{
    return v ? QJsonValue(v->toJson()) : QJsonValue(QJsonValue::Null);
}

// The created and updated stamps are present (requireStamps).
const Columns<PaymentMethodCore> &paymentMethodColumns()
{
    using Method = PaymentMethodCore;
    // Flags that are not set are written as false, so after a round trip an unset flag can no
    // longer be told from one set to false. The deletion stamp may be missing and is tested before
    // use, unlike the other two stamps.
    static const Columns<Method> columns(
        SyncedTables::paymentMethods.name,
        {{"id", [](const Method &m) { return text(m.id); }},
         {"type", [](const Method &m) { return text(m.type); }},
         {"code", [](const Method &m) { return text(m.code); }},
         {"name", [](const Method &m) { return text(m.name); }},
         {"description", [](const Method &m) { return s(m.description); }},
         {"department", [](const Method &m) { return valueText(nullable(m.department)); }},
         {"restricted_departments", [](const Method &m) { return jsonText(JsonList::write(m.restrictedDepartments)); }},
         {"account", [](const Method &m) { return valueText(objectOrNull(m.account)); }},
         {"channel", [](const Method &m) { return valueText(objectOrNull(m.channel)); }},
         {"bank_account", [](const Method &m) { return valueText(nullable(m.bankAccount)); }},
         {"image_url", [](const Method &m) { return s(m.imageUrl); }},
         {"digital_payment", [](const Method &m) { return valueText(JsonList::writeOptional(m.digitalPayment)); }},
         {"is_active", [](const Method &m) { return flag(m.isActive.value_or(false)); }},
         {"is_default", [](const Method &m) { return flag(m.isDefault.value_or(false)); }},
         {"is_cash", [](const Method &m) { return flag(m.isCash.value_or(false)); }},
         {"created_at", [](const Method &m) { return text(m.created->time); }},
         {"updated_at", [](const Method &m) { return text(m.updated->time); }},
         {"deleted_at", [](const Method &m) { return text(m.deleted ? m.deleted->time : std::nullopt); },
          Columns<Method>::EditOnly}});
    return columns;
}

// The row is taken by value, so the JSON columns can be replaced in place without touching the
// caller's copy.
PaymentMethodCore paymentMethodFromRow(QJsonObject row)
{
    for (const char *c : {"department", "restricted_departments", "account", "channel", "bank_account", "digital_payment"}) {
        // A part that decodes to nothing is removed, so fromJson finds no key and not the raw
        // stored text. This undoes the "null" that valueText writes for an unset part.
        const QJsonValue decoded = decode(row.value(k(c)), true, c);
        if (decoded.isUndefined() || decoded.isNull())
            row.remove(k(c));
        else
            row.insert(k(c), decoded);
    }
    for (const char *f : {"is_cash", "is_default", "is_active"})
        row.insert(k(f), isOne(row.value(k(f))));
    merge(row, stampsFrom(row));
    return PaymentMethodCore::fromJson(row);
}

// ---- printers

QVariantList printerValues(const PrinterSetting &p)
{
    // The order is fixed by the statements in settingPrintersAdd and settingPrinterEdit, which
    // bind these eight values by position; a new column has to go to the same place in all three.
    // A paper size of blanks is stored as empty text, but any other is kept as typed, so " A4 "
    // keeps its blanks.
    return {s(p.id),
            jsonText(p.selectedPrinter.toJson()),
            s(p.type),
            p.paperSize.trimmed().isEmpty() ? QStringLiteral("") : p.paperSize,
            flag(p.allReceipt),
            flag(p.orderTicket),
            flag(p.deliveryAddress),
            jsonText(JsonList::writeNullable(p.productCategory))};
}

PrinterSetting printerFromRow(QJsonObject row)
{
    // A value that is not an object is dropped, and the printer is read as having no selected
    // device.
    const QJsonValue device = decode(row.value(QStringLiteral("selected_printer")), true, "selected_printer");
    if (device.isObject()) {
        // The result of read() serves only as a test; the decoded object itself goes on to
        // fromJson. An unknown kind throws with the printer's id, and as settingPrinterList does
        // not catch it, the whole list fails.
        if (!SelectedPrinter::read(device.toObject()))
            throw DbError(QStringLiteral("unknown printer kind in printer %1").arg(row.value(QStringLiteral("id")).toString()));
        row.insert(QStringLiteral("selected_printer"), device);
    } else {
        row.remove(QStringLiteral("selected_printer"));
    }
    for (const char *f : {"all_receipt", "order_ticket", "delivery_address"})
        row.insert(k(f), isOne(row.value(k(f))));
    // Without an array the key is removed, so fromJson sees no categories instead of the raw
    // column text.
    const QJsonValue categories = decode(row.value(QStringLiteral("product_category")), true, "product_category");
    if (categories.isArray())
        row.insert(QStringLiteral("product_category"), categories);
    else
        row.remove(QStringLiteral("product_category"));
    return PrinterSetting::fromJson(row);
}

} // namespace

// ---------------------------------------------------------------- promotions

qint64 DBProvider::productDiscountAdd(const ProductDiscount &promo)
{
    return exec(promoColumns().replace(), promoColumns().added(promo)).lastInsertId().toLongLong();
}

// The id is given apart from the promotion, whereas contactEdit and paymentMethodEdit take it from
// the record. The result is the number of rows changed, 0 when nothing matched.
int DBProvider::productDiscountEdit(const ProductDiscount &promo, const QString &id)
{
    return exec(promoColumns().update(), promoColumns().edited(promo, s(id))).numRowsAffected();
}

// Puts no condition of its own on is_active or deleted_at, so inactive and deleted promotions are
// listed unless the filter excludes them. The search runs on the product column, which holds the
// item's JSON text.
QList<ProductDiscount> DBProvider::productDiscountList(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("product")});
    // A changeable copy of the condition values, passed to paging as well as to promoList.
    // promoList takes it by const reference, so it sees the final content whichever argument of
    // the call is evaluated first.
    QVariantList args = w.args;
    return promoList(*this,
                     QStringLiteral("SELECT * FROM product_discount") + w.sql() + QStringLiteral(" ORDER BY product ASC") +
                         paging(param, args),
                     args);
}

// The limit cuts in product order: with 80 active promotions and perPage 50, the last 30 by
// product are left out. The same order puts promotions of one item next to each other, which helps
// the reuse of decoded columns.
QList<ProductDiscount> DBProvider::activeProductDiscounts(int perPage)
{
    // A promotion the server deleted must never reach another cart.
    return promoList(*this,
                     QStringLiteral("SELECT * FROM product_discount WHERE is_active = 1 AND deleted_at IS NULL "
                                    "ORDER BY product ASC LIMIT ?"),
                     {perPage});
}

// Removes the row itself, and only the id of promo is used. Stamping deleted_at through
// productDiscountEdit keeps the row instead.
int DBProvider::productDiscountDeleted(const ProductDiscount &promo)
{
    return exec(QStringLiteral("DELETE FROM product_discount WHERE id = ?"), {s(promo.id)}).numRowsAffected();
}

// ---------------------------------------------------------------- contacts

DbWrite DBProvider::contactAddWrite(const Contact &c)
{
    // Only builds the statement and its values; nothing is stored until the result is passed to
    // write(), as contactAdd does.
    return DbWrite{contactColumns().replace(), contactColumns().added(c)};
}

void DBProvider::contactAdd(const Contact &c)
{
    write(contactAddWrite(c));
}

// Changes an existing row only. For an id that is not stored the result is 0 and no contact is
// added.
int DBProvider::contactEdit(const Contact &c)
{
    return exec(contactColumns().update(), contactColumns().edited(c, s(c.id))).numRowsAffected();
}

QList<Contact> DBProvider::contactList(const QueryParam &param)
{
    Where w;
    // These conditions are repeated in contactCount and must stay the same in both, or the count
    // would no longer fit the pages listed here.
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    QVariantList args = w.args;
    QList<Contact> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM contacts") + w.sql() +
                                             QStringLiteral(" ORDER BY name ASC") + paging(param, args),
                                         args))
        out.append(contactFromRow(row));
    return out;
}

qint64 DBProvider::getTotalContactCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM contacts"));
}

// Counts all matches without paging: with 45 matches and pages of 20, contactList gives 20 at a
// time while this gives 45.
qint64 DBProvider::contactCount(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM contacts") + w.sql(), w.args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("n")).toInteger();
}

// Has no condition on deleted_at, so a contact that contactList leaves out can still be found by
// its id. An unknown id gives an empty optional, not an error.
std::optional<Contact> DBProvider::contactDetail(const QString &id)
{
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT * FROM contacts WHERE id = ?"), {s(id)});
    if (rows.isEmpty())
        return std::nullopt;
    return contactFromRow(rows.first());
}

// ---------------------------------------------------------------- accounts

void DBProvider::accountAdd(const Account &a)
{
    // REPLACE removes a row with the same unique key and inserts a new one, so columns not named
    // here fall back to their defaults. Adding an account again therefore does not keep an earlier
    // deleted_at.
    exec(QStringLiteral("REPLACE INTO accounts (id,name,code,alias_name,is_cash,is_active,updated_at,created_at) "
                        "VALUES (?,?,?,?,?,?,?,?)"),
         {s(a.id), s(a.name), s(a.code), s(a.aliasName), flag(a.isCash), flag(a.isActive), text(a.updated.time),
          text(a.created.time)});
}

// Writes deleted_at, which accountAdd does not: this is how an account gets the stamp that takes
// it out of accountList. The id is bound last, for the WHERE clause.
int DBProvider::accountEdit(const Account &a)
{
    return exec(QStringLiteral("UPDATE accounts SET name = ?, code = ?, alias_name = ?, is_cash = ?, is_active = ?, "
                               "updated_at = ?, created_at = ?, deleted_at = ? WHERE id = ?"),
                {s(a.name), s(a.code), s(a.aliasName), flag(a.isCash), flag(a.isActive), text(a.updated.time),
                 text(a.created.time), text(a.deleted.time), s(a.id)})
        .numRowsAffected();
}

QList<Account> DBProvider::accountList(const QueryParam &param)
{
    Where w;
    // An account the server deleted keeps its row with the stamp; it is no longer offered.
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    QList<Account> out;
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT * FROM accounts") + w.sql() + QStringLiteral(" ORDER BY name ASC"), w.args)) {
        // Only these six fields are filled; the stamps are not passed on, so a listed account
        // should not be written back as if it were complete. The list is not paged either.
        out.append(Account::fromJson({{QStringLiteral("id"), row.value(QStringLiteral("id"))},
                                      {QStringLiteral("name"), row.value(QStringLiteral("name"))},
                                      {QStringLiteral("code"), row.value(QStringLiteral("code"))},
                                      {QStringLiteral("alias_name"), row.value(QStringLiteral("alias_name"))},
                                      {QStringLiteral("is_cash"), isOne(row.value(QStringLiteral("is_cash")))},
                                      {QStringLiteral("is_active"), isOne(row.value(QStringLiteral("is_active")))}}));
    }
    return out;
}

qint64 DBProvider::getTotalAccountCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE deleted_at IS NULL"));
}

// ---------------------------------------------------------------- taxes

void DBProvider::taxAdd(const Tax &t)
{
    // As with accounts, a row with the same unique key is replaced as a whole, and deleted_at is
    // not among the values written.
    exec(QStringLiteral("REPLACE INTO taxes (id,name,code,rate,updated_at,created_at) VALUES (?,?,?,?,?,?)"),
         {s(t.id), s(t.name), s(t.code), t.rate, text(t.updated.time), text(t.created.time)});
}

int DBProvider::taxEdit(const Tax &t)
{
    return exec(QStringLiteral("UPDATE taxes SET name = ?, code = ?, rate = ?, updated_at = ?, created_at = ?, "
                               "deleted_at = ? WHERE id = ?"),
                {s(t.name), s(t.code), t.rate, text(t.updated.time), text(t.created.time), text(t.deleted.time), s(t.id)})
        .numRowsAffected();
}

namespace {
// The live taxes a query lists; the list and its count share it.
Where taxWhere(const QueryParam &param)
{
    Where w;
    w.add(QStringLiteral("deleted_at IS NULL"));
    w.addFilter(param);
    w.addSearch(param, {QStringLiteral("name"), QStringLiteral("code")});
    return w;
}

// The live warehouses a query lists; the list and its count share it.
Where warehouseWhere(const QueryParam &param)
{
    Where w;
    // A warehouse the server deleted keeps its row with the stamp; it is no longer offered.
    w.add(QStringLiteral("deleted_at IS NULL"));
    // The filter is not used here; a search of blanks is searched for as typed.
    if (param.search && !param.search->isEmpty())
        w.addSearchText(*param.search, {QStringLiteral("name"), QStringLiteral("code")});
    return w;
}
} // namespace

qint64 DBProvider::taxListCount(const QueryParam &param)
{
    // Uses the same conditions as taxList but no paging, so the result is the total over all
    // pages.
    const Where w = taxWhere(param);
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM taxes") + w.sql(), w.args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("n")).toInteger();
}

qint64 DBProvider::warehouseListCount(const QueryParam &param)
{
    const Where w = warehouseWhere(param);
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM warehouses") + w.sql(), w.args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("n")).toInteger();
}

QList<Tax> DBProvider::taxList(const QueryParam &param)
{
    qCDebug(lcLocalDb) << "SEARCH " << param.search.value_or(QString());
    const Where w = taxWhere(param);
    QVariantList args = w.args;
    QList<Tax> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM taxes") + w.sql() +
                                             QStringLiteral(" ORDER BY name ASC") + paging(param, args),
                                         args)) {
        // Only the fields named here and the two stamps reach Tax::fromJson. The rate is passed on
        // as stored.
        QJsonObject o{{QStringLiteral("id"), row.value(QStringLiteral("id"))},
                      {QStringLiteral("name"), row.value(QStringLiteral("name"))},
                      {QStringLiteral("code"), row.value(QStringLiteral("code"))},
                      {QStringLiteral("rate"), row.value(QStringLiteral("rate"))}};
        merge(o, stampsFrom(row));
        out.append(Tax::fromJson(o));
    }
    return out;
}

qint64 DBProvider::getTotalTaxCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM taxes"));
}

// ---------------------------------------------------------------- warehouses

void DBProvider::warehouseAdd(const Warehouse &w)
{
    exec(QStringLiteral("REPLACE INTO warehouses (id,name,code,updated_at,created_at) VALUES (?,?,?,?,?)"),
         {s(w.id), s(w.name), s(w.code), text(w.updated.time), text(w.created.time)});
}

int DBProvider::warehouseEdit(const Warehouse &w)
{
    // The id is bound twice, as a new value and as the search key. Both come from w, so the row
    // keeps its id; the order of the values must follow the seven placeholders.
    return exec(QStringLiteral("UPDATE warehouses SET name = ?, id = ?, code = ?, updated_at = ?, created_at = ?, "
                               "deleted_at = ? WHERE id = ?"),
                {s(w.name), s(w.id), s(w.code), text(w.updated.time), text(w.created.time), text(w.deleted.time),
                 s(w.id)})
        .numRowsAffected();
}

QList<Warehouse> DBProvider::warehouseList(const QueryParam &param)
{
    // Shares its conditions with warehouseListCount, so param's filter has no effect on either of
    // them.
    const Where w = warehouseWhere(param);
    QVariantList args = w.args;
    QList<Warehouse> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM warehouses") + w.sql() +
                                             QStringLiteral(" ORDER BY name ASC") + paging(param, args),
                                         args)) {
        QJsonObject o{{QStringLiteral("id"), row.value(QStringLiteral("id"))}, {QStringLiteral("name"), row.value(QStringLiteral("name"))}, {QStringLiteral("code"), row.value(QStringLiteral("code"))}};
        merge(o, stampsFrom(row));
        out.append(Warehouse::fromJson(o));
    }
    return out;
}

qint64 DBProvider::getTotalWarehouseCount()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM warehouses WHERE deleted_at IS NULL"));
}

// ---------------------------------------------------------------- payment methods

void DBProvider::addPaymentMethods(const PaymentMethodCore &m)
{
    // Has to come before added(), which reads both stamps without checking them.
    requireStamps(m);
    exec(paymentMethodColumns().replace(), paymentMethodColumns().added(m));
}

int DBProvider::paymentMethodEdit(const PaymentMethodCore &m)
{
    requireStamps(m);
    return exec(paymentMethodColumns().update(), paymentMethodColumns().edited(m, text(m.id))).numRowsAffected();
}

QList<PaymentMethodCore> DBProvider::paymentMethodsList()
{
    QList<PaymentMethodCore> out;
    // A method the server deleted is no longer offered at checkout.
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT * FROM payment_methods WHERE is_active = 1 AND deleted_at IS NULL ORDER BY type ASC"), {}))
        out.append(paymentMethodFromRow(row));
    return out;
}

// ---------------------------------------------------------------- printers and transaction settings

qint64 DBProvider::settingPrintersAdd(const PrinterSetting &p)
{
    return exec(QStringLiteral("REPLACE INTO setting_printers (id,selected_printer,type,paper_size,all_receipt,"
                               "order_ticket,delivery_address,product_category) VALUES (?,?,?,?,?,?,?,?)"),
                printerValues(p))
        .lastInsertId()
        .toLongLong();
}

int DBProvider::settingPrinterEdit(const PrinterSetting &p)
{
    // The statement sets all eight columns, the id among them, and then needs the id once more for
    // WHERE. The ninth value is appended here and must stay last.
    QVariantList v = printerValues(p);
    v << s(p.id);
    return exec(QStringLiteral("UPDATE setting_printers SET id = ?, selected_printer = ?, type = ?, paper_size = ?, "
                               "all_receipt = ?, order_ticket = ?, delivery_address = ?, product_category = ? "
                               "WHERE id = ?"),
                v)
        .numRowsAffected();
}

QList<PrinterSetting> DBProvider::settingPrinterList()
{
    QList<PrinterSetting> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM setting_printers"), {}))
        out.append(printerFromRow(row));
    return out;
}

int DBProvider::settingPrinterDelete(const QString &id)
{
    return exec(QStringLiteral("DELETE FROM setting_printers WHERE id = ?"), {s(id)}).numRowsAffected();
}

QList<TransactionSetting> DBProvider::settingTransactionGet()
{
    // Declared outside the try block so that only the query is covered by it; an exception from
    // fromJson below would pass without this log line.
    QList<QJsonObject> rows;
    try {
        rows = select(QStringLiteral("SELECT * FROM setting_transactions"), {});
    } catch (const DbError &e) {
        qCDebug(lcLocalDb) << "Error settingTransactionGet " << e.message();
        throw;
    }
    QList<TransactionSetting> out;
    // The rows go to fromJson as they were read: unlike the other families, no column here holds
    // JSON or a flag that needs decoding first.
    for (const QJsonObject &row : rows)
        out.append(TransactionSetting::fromJson(row));
    return out;
}

void DBProvider::settingTransactionSave(const TransactionSetting &setting)
{
    // Saves one setting at a time. Where key is unique in the table, the earlier value is
    // replaced; other settings are not touched.
    exec(QStringLiteral("REPLACE INTO setting_transactions (key, value) VALUES (?, ?)"), {s(setting.key), s(setting.value)});
}
