// Query families of the locally saved sales documents: sales invoices and held orders.
#include "records/sales-invoice/salesinvoicejsonwriter.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"
#include "store/dbrows.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>
#include <memory>

using namespace DbRows;

namespace {

QString k(const char *key)
{
    return QString::fromLatin1(key);
}

const QString kInvoiceColumns = QStringLiteral(
    "id,synced,isEdit,error_message,type,status,payment_status,customer,orders,is_recalculated,order_type,"
    "dine_in_table_code,dine_in_tables,date,time,number,description,delivery_dates,line_amount_type,line_items,"
    "used_promos,final_discount,others,other_fields,warehouse,department,payments,down_payment,billing_address,"
    "subtotal_origin,subtotal,total_discount_origin,total_discount,subtotal_before_tax_origin,subtotal_before_tax,"
    "total_tax_origin,total_tax,total_cash_amount_origin,total_cash_amount,total_amount_origin,total_amount,"
    "receivable_origin,receivable,balance_origin,balance,pos_payment_amount,updated_at,created_at");

// The amounts the table keeps (total_paid, total_paid_origin and total_other are not kept).
const char *const kInvoiceAmounts[] = {"subtotal_origin", "subtotal", "total_discount_origin", "total_discount",
                                       "subtotal_before_tax_origin", "subtotal_before_tax", "total_tax_origin",
                                       "total_tax", "total_cash_amount_origin", "total_cash_amount",
                                       "total_amount_origin", "total_amount", "receivable_origin", "receivable",
                                       "balance_origin", "balance", "pos_payment_amount"};

const char *const kInvoiceJsonColumns[] = {"customer",   "orders",        "dine_in_tables", "line_items", "used_promos",
                                           "final_discount", "others",    "other_fields",   "warehouse",  "department",
                                           "payments",   "down_payment",  "billing_address"};

// Column values of an invoice, keyed by column, from its own JSON form; the lines' text is written
// straight from the records (the same bytes), as building their JSON took most of a sale's write.
QHash<QString, QVariant> invoiceColumns(const SalesInvoice &inv)
{
    SalesInvoice rest = inv;
    rest.lineItems.clear();
    const QJsonObject j = rest.toJson();
    QHash<QString, QVariant> c;
    c.insert(QStringLiteral("id"), s(inv.id));
    // A server copy carries no bookkeeping flags: it is stored as synced and as an edit.
    c.insert(QStringLiteral("synced"), flag(inv.synced.value_or(true)));
    c.insert(QStringLiteral("isEdit"), flag(inv.isEdit.value_or(true) || !inv.synced.has_value()));
    for (const char *t : {"error_message", "type", "status", "payment_status", "order_type", "date", "time", "number",
                          "description", "delivery_dates", "line_amount_type"})
        c.insert(k(t), s(j.value(k(t)).toString()));
    // No table is the empty code, as a held order keeps it, never NULL.
    c.insert(QStringLiteral("dine_in_table_code"), s(inv.dineInTableCode.value_or(QString())));
    c.insert(QStringLiteral("is_recalculated"), flag(inv.isRecalculated));
    for (const char *col : kInvoiceJsonColumns) {
        const QJsonValue v = j.value(k(col));
        c.insert(k(col), v.isArray() ? jsonText(v.toArray()) : jsonText(v.toObject()));
    }
    c.insert(QStringLiteral("line_items"), lineItemsText(inv.lineItems)); // in place of rest's empty list
    for (const char *a : kInvoiceAmounts)
        c.insert(k(a), j.value(k(a)).toDouble());
    c.insert(QStringLiteral("updated_at"), text(inv.updated.time));
    c.insert(QStringLiteral("created_at"), text(inv.created.time));
    return c;
}

QVariantList valuesFor(const QHash<QString, QVariant> &columns, const QString &order)
{
    QVariantList out;
    for (const QString &c : order.split(QLatin1Char(',')))
        out << columns.value(c.trimmed());
    return out;
}

SalesInvoice invoiceFromRow(QJsonObject row)
{
    for (const char *f : {"synced", "isEdit", "is_recalculated"})
        row.insert(k(f), isOne(row.value(k(f))));
    for (const char *col : kInvoiceJsonColumns)
        row.insert(k(col), decode(row.value(k(col))));
    row.insert(QStringLiteral("created"), timeOnly(row.value(QStringLiteral("created_at"))));
    row.insert(QStringLiteral("updated"), timeOnly(row.value(QStringLiteral("updated_at"))));
    return SalesInvoice::fromJson(row);
}

// Order columns and the keys of the order's JSON form that they hold.
struct OrderColumn
{
    const char *column;
    const char *key;
    enum Kind { Text, Real, Json, Flag } kind;
};

const OrderColumn kOrderColumns[] = {
    {"id", "id", OrderColumn::Text},
    {"synced", "synced", OrderColumn::Flag},
    {"isEdit", "isEdit", OrderColumn::Flag},
    {"error_message", "error_message", OrderColumn::Text},
    {"number", "number", OrderColumn::Text},
    {"date", "date", OrderColumn::Text},
    {"time", "time", OrderColumn::Text},
    {"type", "type", OrderColumn::Text},
    {"order_type", "order_type", OrderColumn::Text},
    {"customer", "customer", OrderColumn::Json},
    {"department", "department", OrderColumn::Json},
    {"status", "status", OrderColumn::Text},
    {"seat_count", "seat_count", OrderColumn::Real},
    {"dine_in_table_code", "dine_in_table_code", OrderColumn::Text},
    {"dine_in_tables", "dine_in_tables", OrderColumn::Json},
    {"dine_in_time", "dine_in_time", OrderColumn::Json},
    {"description", "description", OrderColumn::Text},
    {"seller", "seller", OrderColumn::Json},
    {"buyer", "buyer", OrderColumn::Json},
    {"line_items", "line_items", OrderColumn::Json},
    {"used_promos", "used_promos", OrderColumn::Json},
    {"totalLength", "total_length", OrderColumn::Real},
    {"totalWidth", "total_width", OrderColumn::Real},
    {"totalHeight", "total_heigth", OrderColumn::Real},
    {"totalWeight", "total_weight", OrderColumn::Real},
    {"totalAmount", "total_amount", OrderColumn::Real},
    {"paymentMethod", "payment_method", OrderColumn::Json},
    {"subtotal", "subtotal", OrderColumn::Real},
    {"shippingAddress", "shipping_address", OrderColumn::Json},
    {"deliveryService", "delivery_service", OrderColumn::Json},
    {"proofOfPaymentUrl", "proof_of_payment_url", OrderColumn::Text},
    {"waybill", "waybill", OrderColumn::Json},
    {"waybillManifests", "waybill_manifests", OrderColumn::Json},
    {"others", "others", OrderColumn::Json},
    {"down_payment", "down_payment", OrderColumn::Json},
    {"billing_address", "billing_address", OrderColumn::Json},
    {"created_at", "created", OrderColumn::Text},
    {"updated_at", "updated", OrderColumn::Text},
};

QVariantList orderValues(const Order &o)
{
    const QJsonObject j = o.toJson();
    QVariantList out;
    for (const OrderColumn &c : kOrderColumns) {
        const QString key = k(c.key);
        switch (c.kind) {
        case OrderColumn::Flag:
            // Orders write a missing flag as 0.
            out << flag(key == u"synced" ? o.synced.value_or(false) : o.isEdit.value_or(false));
            break;
        case OrderColumn::Real:
            out << j.value(key).toDouble();
            break;
        case OrderColumn::Json: {
            const QJsonValue v = j.value(key);
            out << (v.isArray() ? jsonText(v.toArray()) : jsonText(v.toObject()));
            break;
        }
        case OrderColumn::Text:
            if (key == u"created")
                out << text(o.created.time);
            else if (key == u"updated")
                out << text(o.updated.time);
            else
                out << s(j.value(key).toString());
            break;
        }
    }
    return out;
}

Order orderFromRow(const QJsonObject &row)
{
    QJsonObject o;
    for (const OrderColumn &c : kOrderColumns) {
        const QJsonValue v = row.value(k(c.column));
        switch (c.kind) {
        case OrderColumn::Flag:
            o.insert(k(c.key), isOne(v));
            break;
        case OrderColumn::Json:
            o.insert(k(c.key), decode(v));
            break;
        case OrderColumn::Real:
        case OrderColumn::Text:
            o.insert(k(c.key), v);
            break;
        }
    }
    o.insert(QStringLiteral("created"), timeOnly(row.value(QStringLiteral("created_at"))));
    o.insert(QStringLiteral("updated"), timeOnly(row.value(QStringLiteral("updated_at"))));
    return Order::fromJson(o);
}

QString orderColumnList()
{
    QStringList cols;
    for (const OrderColumn &c : kOrderColumns)
        cols << k(c.column);
    return cols.join(QLatin1Char(','));
}

QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QLatin1Char(','));
}

// Newest day and time first; sales of one moment in the order they were stored (an index on the
// day would otherwise decide their order).
const QString kLocalInvoiceOrder = QStringLiteral(" ORDER BY date DESC, time DESC, rowid");

// The columns a typed search looks in: the number, the customer (its stored JSON), the table and the note.
const QStringList kDocumentSearch{QStringLiteral("number"), QStringLiteral("customer"),
                                  QStringLiteral("dine_in_table_code"), QStringLiteral("description")};

// The ids of the sales changed on the UI connection, each with the mark of its last change. The
// bulk writer reads it inside its transaction, so a change noted before its statement runs is seen
// by any server page written after it, and one noted later runs after that page's commit.
class SaleChanges
{
public:
    quint64 mark()
    {
        QMutexLocker hold(&m_lock);
        return m_serial;
    }
    // Notes a change of the sale; gives the mark it had before, for undo().
    quint64 note(const QString &id)
    {
        QMutexLocker hold(&m_lock);
        const quint64 before = m_last.value(id);
        m_last.insert(id, ++m_serial);
        return before;
    }
    // The statement changed no row: the sale keeps the mark it had.
    void undo(const QString &id, quint64 before)
    {
        QMutexLocker hold(&m_lock);
        if (before == 0)
            m_last.remove(id);
        else
            m_last.insert(id, before);
    }
    QSet<QString> since(quint64 mark)
    {
        QMutexLocker hold(&m_lock);
        QSet<QString> out;
        for (auto it = m_last.cbegin(); it != m_last.cend(); ++it) {
            if (it.value() > mark)
                out.insert(it.key());
        }
        return out;
    }

private:
    QMutex m_lock;
    quint64 m_serial = 0;
    QHash<QString, quint64> m_last;
};

const std::shared_ptr<SaleChanges> &saleChanges()
{
    static const std::shared_ptr<SaleChanges> changes = std::make_shared<SaleChanges>();
    return changes;
}

// Runs a statement that changes the rows of these sales, noted before it runs; a statement that
// changed no row leaves their marks as they were.
template<class Write>
int changingSales(const QStringList &ids, Write write)
{
    SaleChanges &changes = *saleChanges();
    QList<quint64> before;
    for (const QString &id : ids)
        before << changes.note(id);
    const int rows = write();
    if (rows == 0) {
        for (qsizetype i = ids.size() - 1; i >= 0; --i)
            changes.undo(ids.at(i), before.at(i));
    }
    return rows;
}

} // namespace

// ---------------------------------------------------------------- sales invoices

quint64 DBProvider::salesInvoiceMark()
{
    return saleChanges()->mark();
}

qint64 DBProvider::salesInvoiceAdd(const SalesInvoice &invoice)
{
    try {
        const QString sql = QStringLiteral("REPLACE INTO sales_invoices (") + kInvoiceColumns + QStringLiteral(") VALUES (") +
                            placeholders(48) + QLatin1Char(')');
        qint64 rowId = 0;
        changingSales({invoice.id}, [&] {
            rowId = exec(sql, valuesFor(invoiceColumns(invoice), kInvoiceColumns)).lastInsertId().toLongLong();
            return 1;
        });
        return rowId;
    } catch (const DbError &e) {
        reportSqlError(e.message());
        throw;
    }
}

int DBProvider::salesInvoiceEdit(const SalesInvoice &invoice, const QString &id)
{
    static const QString order = QStringLiteral(
        "id,type,synced,isEdit,error_message,status,payment_status,customer,orders,is_recalculated,order_type,"
        "dine_in_table_code,dine_in_tables,date,time,number,description,delivery_dates,line_amount_type,line_items,"
        "used_promos,final_discount,others,other_fields,warehouse,department,payments,down_payment,billing_address,"
        "subtotal_origin,subtotal,total_discount_origin,total_discount,subtotal_before_tax_origin,subtotal_before_tax,"
        "total_tax_origin,total_tax,total_cash_amount_origin,total_cash_amount,total_amount_origin,total_amount,"
        "receivable_origin,receivable,balance_origin,balance,pos_payment_amount,updated_at,created_at");
    try {
        QStringList sets;
        for (const QString &c : order.split(QLatin1Char(',')))
            sets << c + QStringLiteral(" = ?");
        QVariantList values = valuesFor(invoiceColumns(invoice), order);
        values << s(id);
        return changingSales({id, invoice.id}, [&] {
            return exec(QStringLiteral("UPDATE sales_invoices SET ") + sets.join(QStringLiteral(", ")) +
                            QStringLiteral(" WHERE id = ?"),
                        values)
                .numRowsAffected();
        });
    } catch (const DbError &e) {
        reportSqlError(e.message());
        throw;
    }
}

QList<SalesInvoice> DBProvider::getLocalSalesInvoice(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    QList<SalesInvoice> out;
    for (const QJsonObject &row : select(QStringLiteral("SELECT * FROM sales_invoices") + w.sql() + kLocalInvoiceOrder, w.args))
        out.append(invoiceFromRow(row));
    return out;
}

QList<DBProvider::SaleMoment> DBProvider::localSaleMoments(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    QList<SaleMoment> out;
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT number, date, time FROM sales_invoices") + w.sql() + kLocalInvoiceOrder, w.args))
        out.append(SaleMoment{row.value(QStringLiteral("number")).toString(), row.value(QStringLiteral("date")).toString(),
                              row.value(QStringLiteral("time")).toString()});
    return out;
}

QString DBProvider::localSalesInvoiceIds(const QueryParam &param, QVariantList &args)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    args = w.args;
    // The order of the full select, ties included.
    return QStringLiteral("SELECT rowid FROM sales_invoices") + w.sql() + kLocalInvoiceOrder;
}

SalesInvoice DBProvider::salesInvoiceFromRow(const QJsonObject &row)
{
    return invoiceFromRow(row);
}

QList<SalesInvoice> DBProvider::salesInvoiceList(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    QList<SalesInvoice> out;
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT * FROM sales_invoices") + w.sql() + QStringLiteral(" ORDER BY created_at DESC"),
                w.args))
        out.append(invoiceFromRow(row));
    return out;
}

int DBProvider::salesInvoiceDelete(const SalesInvoice &invoice)
{
    return changingSales({invoice.id}, [&] {
        return exec(QStringLiteral("DELETE FROM sales_invoices WHERE id=?"), {s(invoice.id)}).numRowsAffected();
    });
}

QString DBProvider::removeSyncSalesById(const QString &id)
{
    // A sale the server has not accepted is never removed by a refresh.
    changingSales({id}, [&] {
        return exec(QStringLiteral("DELETE FROM sales_invoices WHERE id = ? AND synced = ?"), {s(id), 1}).numRowsAffected();
    });
    return QStringLiteral("success");
}

QString DBProvider::removeAllSyncSalesInvoices()
{
    exec(QStringLiteral("DELETE FROM sales_invoices WHERE synced = ?"), {1});
    return QStringLiteral("success");
}

QFuture<void> DBProvider::replaceSyncedSalesInvoices(const QList<SalesInvoice> &copies, quint64 askedAt)
{
    // Built here, run on the writer: the delete and the copies in one piece, so that no copy is
    // ever written before a delete still to come, and a reader meets either state whole.
    // A row left after the delete is waiting for its upload: its copy is skipped, checked as the
    // copy is written, not as it is handed over (the till may store a sale meanwhile).
    const QString insert = QStringLiteral("INSERT INTO sales_invoices (") + kInvoiceColumns + QStringLiteral(") SELECT ") +
                           placeholders(48) +
                           QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM sales_invoices WHERE id = ?)");
    QList<std::pair<QString, DbWrite>> inserts;
    for (const SalesInvoice &copy : copies) {
        QVariantList values = valuesFor(invoiceColumns(copy), kInvoiceColumns);
        values << s(copy.id);
        inserts.append({copy.id, DbWrite{insert, values}});
    }
    BulkWriter &writer = bulkWriter();
    // As for a copy: the writer check-points the log of the delete, not the till's next commit.
    writer.copyStarted();
    QFuture<void> done = writer.run([inserts, askedAt, changes = saleChanges()] {
        BulkWriter *here = BulkWriter::current();
        here->inTransaction([&] {
            // Read under the write lock: a sale changed here after the page was asked for is newer
            // than the page, its row (or its absence) stays.
            const QSet<QString> changed = changes->since(askedAt);
            QJsonArray kept;
            for (const QString &id : changed)
                kept.append(id);
            here->write(DbWrite{QStringLiteral("DELETE FROM sales_invoices WHERE synced = ? AND id NOT IN "
                                               "(SELECT value FROM json_each(?))"),
                                {1, QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact))}});
            for (const auto &[id, w] : inserts) {
                if (!changed.contains(id))
                    here->write(w);
            }
        });
    });
    writer.commitSoon();
    writer.copyEnded();
    QObject *home = QCoreApplication::instance();
    if (!home)
        return done;
    return done.onFailed(home, [](const DbError &e) {
        reportSqlError(e.message());
        throw e;
    });
}

// ---------------------------------------------------------------- orders

void DBProvider::orderInvoiceReplace(const Order &order)
{
    exec(QStringLiteral("REPLACE INTO orders (") + orderColumnList() + QStringLiteral(") VALUES (") + placeholders(38) +
             QLatin1Char(')'),
         orderValues(order));
}

int DBProvider::orderInvoiceEdit(const Order &order, const QString &id)
{
    QStringList sets;
    for (const OrderColumn &c : kOrderColumns)
        sets << k(c.column) + QStringLiteral(" = ?");
    QVariantList values = orderValues(order);
    values << s(id);
    return exec(QStringLiteral("UPDATE orders SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = ?"),
                values)
        .numRowsAffected();
}

QList<Order> DBProvider::getLocalOrderInvoice(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    QList<Order> out;
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT * FROM orders") + w.sql() + QStringLiteral(" ORDER BY date DESC, time DESC"), w.args))
        out.append(orderFromRow(row));
    return out;
}

QList<Order> DBProvider::getOrderInvoiceList(const QueryParam &param)
{
    Where w;
    w.addFilter(param);
    w.addSearch(param, kDocumentSearch);
    QList<Order> out;
    for (const QJsonObject &row :
         select(QStringLiteral("SELECT * FROM orders") + w.sql() + QStringLiteral(" ORDER BY created_at DESC"), w.args))
        out.append(orderFromRow(row));
    return out;
}

Order DBProvider::getOrderInvoiceById(const QString &id)
{
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {s(id)});
    if (rows.isEmpty())
        throw DbError(QStringLiteral("no order %1").arg(id));
    return orderFromRow(rows.first());
}

bool DBProvider::orderRowHolds(const Order &sent)
{
    const QList<QJsonObject> rows = select(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {s(sent.id)});
    return !rows.isEmpty() && orderValues(orderFromRow(rows.first())) == orderValues(sent);
}

int DBProvider::orderInvoiceDelete(const Order &order)
{
    const int n = exec(QStringLiteral("DELETE FROM orders WHERE id=?"), {s(order.id)}).numRowsAffected();
    qCDebug(lcLocalDb) << "Data raw " << n;
    return n;
}

QString DBProvider::removeAllSyncOrderInvoices()
{
    exec(QStringLiteral("DELETE FROM orders WHERE synced = ?"), {1});
    return QStringLiteral("success");
}
