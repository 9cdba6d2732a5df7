/*
 * Serves the inventory formulas and the best-seller report from the office's stored records.
 * Formulas are listed with an extra filter on the finished product, and on their way in they get
 * the ids, number and defaults the client left out. The report is not stored: each request adds up
 * the approved sales into rows, completes them from the catalogue, sorts them and then cuts out
 * the page.
 */
#include "backoffice.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace {
const QString kFormulas = QStringLiteral("inventory_formulas");
// Compared with the whole query key, so any other filter on finish_goods passes through to the
// ordinary listing.
const QString kFinishGoodsFilter = QStringLiteral("finish_goods[product.id]");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Every line of the formula's lists gets an id of its own when it has none.
QJsonObject withLineIds(QJsonObject formula)
{
    for (const QString &key : {QStringLiteral("raw_materials"), QStringLiteral("finish_goods")}) {
        // A list that was not sent is not added, so a PATCH that leaves out raw_materials does not
        // hand an empty list to the update.
        if (!formula.value(key).isArray())
            continue;
        QJsonArray lines;
        for (const QJsonValue &v : formula.value(key).toArray()) {
            QJsonObject line = v.toObject();
            // An id that came with the line is kept, so lines a client sends back in an edit stay
            // the same lines. A line that is not an object ends up holding nothing but its new id.
            if (line.value(QStringLiteral("id")).toString().isEmpty())
                line.insert(QStringLiteral("id"), newId());
            lines.append(line);
        }
        formula.insert(key, lines);
    }
    return formula;
}

// One matching line is enough, so a formula that yields several products is found under each of
// them.
bool madeOf(const QJsonObject &formula, const QString &productId)
{
    const QJsonArray lines = formula.value(QStringLiteral("finish_goods")).toArray();
    return std::any_of(lines.begin(), lines.end(), [&](const QJsonValue &line) {
        return line.toObject().value(QStringLiteral("product")).toObject().value(QStringLiteral("id")).toString() == productId;
    });
}

// The page address of the same query at another page.

QJsonValue at(const QJsonObject &o, const QStringList &path)
{
    // A missing step or one that is not an object gives an undefined value instead of a fault, so
    // callers can read deep paths without checking each level.
    QJsonValue v = o;
    for (const QString &key : path)
        v = v.toObject().value(key);
    return v;
}

// The catalogue's sellable items by id, each with its entry's category.
QHash<QString, QJsonObject> catalogueItems(const BackOffice &office, const QString &slug)
{
    QHash<QString, QJsonObject> out;
    for (const QJsonObject &catalog : office.records(slug, QStringLiteral("vemo/product_catalogs"), true)) {
        for (const QJsonValue &p : catalog.value(QStringLiteral("products")).toArray()) {
            QJsonObject item = p.toObject();
            // A category on the item itself wins over the one of its catalogue entry.
            if (!item.contains(QStringLiteral("product_category")))
                item.insert(QStringLiteral("product_category"), catalog.value(QStringLiteral("product_category")));
            // When two entries hold an item with the same id, the later one replaces the earlier.
            out.insert(item.value(QStringLiteral("id")).toString(), item);
        }
    }
    return out;
}

// One row of the report per product and unit sold: quantity, sales, cost and profit. A line the
// till sent names its item by id (its unit inside it): the row names them from the catalogue.
QList<QJsonObject> bestProducts(const BackOffice &office, const QString &slug, const QString &outlet,
                                const QString &from, const QString &to)
{
    const QList<QJsonObject> sales = office.records(slug, QStringLiteral("sales_invoices"));
    const QHash<QString, QJsonObject> catalogue = catalogueItems(office, slug);
    QList<QJsonObject> rows;
    // Maps a product and unit to the position of its row. Positions stay right when rows grows,
    // and the rows keep the order in which they first turned up in the sales.
    QHash<QString, qsizetype> index;
    for (const QJsonObject &sale : sales) {
        if (sale.value(QStringLiteral("status")).toString() != u"approved")
            continue;
        // An empty outlet means all outlets.
        if (!outlet.isEmpty() && at(sale, {"department", "id"}).toString() != outlet)
            continue;
        // The first ten characters are the day of a yyyy-MM-ddThh:mm text, and in that form text
        // order is also day order. Both bounds are inclusive, need the same form, and are left out
        // when empty.
        const QString day = sale.value(QStringLiteral("date")).toString().left(10);
        if ((!from.isEmpty() && day < from) || (!to.isEmpty() && day > to))
            continue;
        for (const QJsonValue &v : sale.value(QStringLiteral("line_items")).toArray()) {
            const QJsonObject line = v.toObject();
            QJsonObject product = line.value(QStringLiteral("product")).toObject();
            const QString productId = product.value(QStringLiteral("id")).toString();
            if (productId.isEmpty())
                continue;
            const QJsonObject item = catalogue.value(productId);
            for (const QString &key : {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("product_category")}) {
                // What the sale itself recorded wins; the catalogue just fills gaps. A renamed
                // product therefore keeps the name written in the sale that first created its row.
                if (product.value(key).isUndefined() || product.value(key).isNull())
                    product.insert(key, item.value(key));
            }
            // The unit is looked for on the line, then on the product. If it still has no name, it
            // is looked up by id among the stored units, and an unknown one is used as it is.
            QJsonObject unit = line.value(QStringLiteral("unit")).toObject();
            if (unit.isEmpty())
                unit = product.value(QStringLiteral("unit")).toObject();
            if (!unit.contains(QStringLiteral("name")))
                unit = office.find(slug, QStringLiteral("units"), unit.value(QStringLiteral("id")).toString()).value_or(unit);
            // The unit is part of the key because quantities in different units cannot be added: a
            // product sold by piece and by box gives two rows.
            const QString key = productId + QLatin1Char('|') + unit.value(QStringLiteral("id")).toString();
            const double quantity = line.value(QStringLiteral("quantity")).toDouble();
            const double price = line.value(QStringLiteral("unit_price")).toDouble();
            const QJsonObject discount = line.value(QStringLiteral("discount")).toObject();
            // 3 at 20000 make 60000. A rate of 10 leaves 54000, while a fixed discount of 5000
            // leaves 55000, taken once for the line and not per unit. Without a discount nothing
            // is taken off.
            double amount = quantity * price;
            if (discount.value(QStringLiteral("type")).toString() == u"rate")
                amount -= amount * discount.value(QStringLiteral("rate")).toDouble() / 100.0;
            else
                amount -= discount.value(QStringLiteral("amount")).toDouble();
            // The unit cost comes from the sale line's product and is not filled in from the
            // catalogue. Where it is missing the cost is 0, and the whole amount counts as profit.
            const double cost = quantity * product.value(QStringLiteral("unit_cogs")).toDouble();
            // The first line of a product and unit fixes the names and flags of the row; later
            // lines just add to its numbers.
            if (!index.contains(key)) {
                QJsonObject category = product.value(QStringLiteral("product_category")).toObject();
                if (category.isEmpty())
                    category = product.value(QStringLiteral("category")).toObject();
                index.insert(key, rows.size());
                rows.append(QJsonObject{
                    {"category", QJsonObject{{"id", category.value(QStringLiteral("id")).toString()},
                                             {"name", category.value(QStringLiteral("name")).toString()}}},
                    {"cost_amount", 0.0},
                    {"sales_amount", 0.0},
                    {"gross_profit", 0.0},
                    {"quantity", 0.0},
                    {"product", QJsonObject{{"code", product.value(QStringLiteral("code")).toString()},
                                            {"id", productId},
                                            {"name", product.value(QStringLiteral("name"))},
                                            {"is_active", product.value(QStringLiteral("is_active")).toBool(true)},
                                            {"is_purchasable", product.value(QStringLiteral("is_purchasable")).toBool()},
                                            {"is_salable", product.value(QStringLiteral("is_salable")).toBool(true)},
                                            {"is_tracked_as_inventory",
                                             product.value(QStringLiteral("is_tracked_as_inventory")).toBool()}}},
                    {"unit", QJsonObject{{"code", unit.value(QStringLiteral("code")).toString()},
                                         {"id", unit.value(QStringLiteral("id")).toString()},
                                         {"name", unit.value(QStringLiteral("name")).toString()}}}});
            }
            // Taken after the append above, which may move the list's contents; the reference must
            // not be kept for the next line.
            QJsonObject &row = rows[index.value(key)];
            const double sold = row.value(QStringLiteral("sales_amount")).toDouble() + amount;
            const double spent = row.value(QStringLiteral("cost_amount")).toDouble() + cost;
            row.insert(QStringLiteral("quantity"), row.value(QStringLiteral("quantity")).toDouble() + quantity);
            row.insert(QStringLiteral("sales_amount"), sold);
            row.insert(QStringLiteral("cost_amount"), spent);
            // Profit is worked out again from the two totals. A row at 54000 sales and 30000 cost
            // that gains a line of 20000 and 12000 shows 74000, 42000 and 32000.
            row.insert(QStringLiteral("gross_profit"), sold - spent);
        }
    }
    return rows;
}

// Orders rows by the query's sort[...] keys (1 ascending, -1 descending); texts ignore case.
void sortRows(QList<QJsonObject> &rows, const Request &r)
{
    QList<QPair<QStringList, bool>> keys;
    for (const auto &[key, value] : r.query) {
        // Cuts off "sort[" and "]" and splits the rest at the dots, so sort[product.name] becomes
        // the path product, name. A value other than -1 sorts ascending.
        if (key.startsWith(u"sort[") && key.endsWith(u']'))
            keys.append({key.mid(5, key.size() - 6).split(QLatin1Char('.')), value.trimmed() == u"-1"});
    }
    // Without a sort key the rows go by product name, ascending.
    if (keys.isEmpty())
        keys.append({{QStringLiteral("product"), QStringLiteral("name")}, false});
    // Rows that are equal in all keys keep the order they were built in, so the pages of one
    // report fit together.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        for (const auto &[path, descending] : keys) {
            const QJsonValue x = at(a, path), y = at(b, path);
            int order = 0;
            // One number is enough to compare as numbers, and a missing value on the other side
            // counts as 0.
            if (x.isDouble() || y.isDouble())
                order = x.toDouble() < y.toDouble() ? -1 : (x.toDouble() > y.toDouble() ? 1 : 0);
            else
                order = QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive);
            // A later key is looked at just when the earlier ones tie.
            if (order != 0)
                return descending ? order > 0 : order < 0;
        }
        return false;
    });
}
} // namespace

void addInventoryRoutes(BackOffice &office)
{
    // The formulas whose finished good is one item: "finish_goods" is a list, so the match is
    // made here and handed to the list as the ids it may show.
    office.route(QStringLiteral("GET"), QStringLiteral("/inventory_formulas"), [&office](const Request &request) {
        // The request is copied because the product filter has to come out of its query before
        // listPage reads it.
        Request r = request;
        std::optional<QString> productId;
        r.query.removeIf([&](const QPair<QString, QString> &item) {
            if (item.first != kFinishGoodsFilter)
                return false;
            // The optional tells a filter with an empty value from no filter at all. If the key is
            // repeated, the last value counts.
            productId = item.second;
            return true;
        });
        QList<QPair<QString, QString>> conditions;
        if (productId) {
            QStringList ids;
            for (const QJsonObject &formula : office.records(r.slug, kFormulas)) {
                if (madeOf(formula, *productId))
                    ids.append(formula.value(QStringLiteral("id")).toString());
            }
            // When no formula matches, a condition must still be passed on; leaving it out would
            // list every formula instead of none.
            conditions.append({QStringLiteral("id[$in]"), ids.isEmpty() ? QStringLiteral("~none") : ids.join(QLatin1Char(','))});
        }
        return office.listPage(r, r.slug, kFormulas, conditions);
    });
    office.route(QStringLiteral("POST"), QStringLiteral("/inventory_formulas"), [&office](const Request &r) {
        if (!r.json().isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        QJsonObject body = withLineIds(r.json().toObject());
        body.remove(QStringLiteral("reason"));
        if (body.value(QStringLiteral("finish_goods")).toArray().isEmpty())
            return Reply::error(422, QStringLiteral("The finish goods field is required."));
        // An id sent by the client is replaced, so creating a formula does not take over a chosen
        // id.
        body.insert(QStringLiteral("id"), newId());
        // A number the client sent is kept. Otherwise it follows the count: with 11 formulas
        // counted, the next is IF/0012.
        if (body.value(QStringLiteral("number")).toString().trimmed().isEmpty())
            body.insert(QStringLiteral("number"),
                        QStringLiteral("IF/%1").arg(office.count(r.slug, kFormulas, true) + 1, 4, 10, QLatin1Char('0')));
        if (!body.contains(QStringLiteral("is_recalculate")))
            body.insert(QStringLiteral("is_recalculate"), false);
        const auto stored = office.insert(r.slug, kFormulas, body, r.userEmail);
        return stored ? Reply::json(*stored) : Reply::error(409, QStringLiteral("A formula with this id already exists"));
    });
    // Edits carry the reason the client's interceptor adds.
    office.route(QStringLiteral("PATCH"), QStringLiteral("/inventory_formulas/([^/]+)"), [&office](const Request &r) {
        if (!r.json().isObject())
            return Reply::error(400, QStringLiteral("The body must be a JSON object"));
        QJsonObject body = withLineIds(r.json().toObject());
        if (body.value(QStringLiteral("reason")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The reason field is required."));
        body.remove(QStringLiteral("reason"));
        // The path alone decides which formula changes; an id in the body must not reach the
        // stored record.
        body.remove(QStringLiteral("id"));
        const auto stored = office.update(r.slug, kFormulas, r.captures.value(1), body);
        return stored ? Reply::json(*stored) : Reply::error(404, QStringLiteral("Formula not found"));
    });

    // The best products of an outlet and period, from the stored approved sales.
    office.route(QStringLiteral("GET"), QStringLiteral("/reports/product_best_seller"), [&office](const Request &r) {
        const QString outlet = r.value(QStringLiteral("department[id]"));
        QList<QJsonObject> rows = bestProducts(office, r.slug, outlet, r.value(QStringLiteral("date[$gte]")),
                                               r.value(QStringLiteral("date[$lte]")));
        // Sorting comes before paging, so the first page holds the top rows of the whole report
        // and not just of one page.
        sortRows(rows, r);
        return office.rowsPage(r, rows);
    });
}
