/*
 * Answers three sales dashboards (totals, products sold, sales per day) from the stored invoices,
 * and can fill the demo company with invoices for them to show. Each dashboard reads the records
 * again on every request, through one shared filter on status, outlet and dates, so their figures
 * cover the same sales. The products report also joins the sold lines with the catalogue and the
 * units before it groups, sorts and pages them. The demo sales are built from outlets and
 * catalogue entries already in the office, so those must be stored first.
 */
#include "backoffice.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

const QString kSales = QStringLiteral("sales_invoices");

// The approved sales of the company that fall in the request's outlet and date range; a missing
// bound or outlet does not limit.
QList<QJsonObject> approvedSales(const BackOffice &office, const Request &request)
{
    // The brackets are part of the parameter names: the whole text "date[$gte]" is the key that is
    // looked up.
    const QString from = request.value(QStringLiteral("date[$gte]"));
    const QString to = request.value(QStringLiteral("date[$lte]"));
    const QString outlet = request.value(QStringLiteral("department[id]"));
    QList<QJsonObject> out;
    for (const QJsonObject &sale : office.records(request.slug, kSales)) {
        if (sale.value(QStringLiteral("status")).toString() != u"approved")
            continue;
        // Only the first ten characters, yyyy-MM-dd, are compared, so a time after the date does
        // not matter. In that form text order is date order ("2024-05-09" < "2024-05-10"), and
        // both bounds belong to the range.
        const QString day = sale.value(QStringLiteral("date")).toString().left(10);
        if ((!from.isEmpty() && day < from) || (!to.isEmpty() && day > to))
            continue;
        // A sale without a department yields an empty id here, so it drops out as soon as an
        // outlet is asked for.
        if (!outlet.isEmpty() && sale.value(QStringLiteral("department")).toObject().value(QStringLiteral("id")).toString() != outlet)
            continue;
        out.append(sale);
    }
    return out;
}

// Every sellable item of the company's catalogue by id, as a sold line names it: its code, its name
// (an item named by its variant alone, "Large", with its entry's name before it) and its entry's
// category.
QHash<QString, QJsonObject> soldItems(const BackOffice &office, const QString &slug)
{
    QHash<QString, QJsonObject> out;
    for (const QJsonObject &catalog : office.records(slug, QStringLiteral("vemo/product_catalogs"), true)) {
        const QString entry = catalog.value(QStringLiteral("name")).toString();
        // The key's presence decides, not its value: an entry with a null product_category keeps
        // the null, and category is read only when the key is absent.
        const QJsonValue category = catalog.contains(QStringLiteral("product_category"))
                                        ? catalog.value(QStringLiteral("product_category"))
                                        : catalog.value(QStringLiteral("category"));
        for (const QJsonValue &p : catalog.value(QStringLiteral("products")).toArray()) {
            QJsonObject product = p.toObject();
            product.insert(QStringLiteral("product_category"), category);
            const QString name = product.value(QStringLiteral("name")).toString();
            // An empty entry name is contained in any name, so such an item keeps its own name
            // without a leading space.
            if (!name.contains(entry))
                product.insert(QStringLiteral("name"), entry + u' ' + name);
            // When two entries hold the same item id, the one read last wins.
            out.insert(product.value(QStringLiteral("id")).toString(), product);
        }
    }
    return out;
}

// The discount amount is taken off once for the line, not per unit: 3 at 15000 with a discount of
// 5000 gives 40000. A missing number counts as 0, so a line without a discount gives its gross.
double lineAmount(const QJsonObject &line)
{
    const double gross = line.value(QStringLiteral("quantity")).toDouble() * line.value(QStringLiteral("unit_price")).toDouble();
    return gross - line.value(QStringLiteral("discount")).toObject().value(QStringLiteral("amount")).toDouble();
}

// Builds a paging link from the request's own query with only the page exchanged, so filters, sort
// and per_page carry over. "per_page=10&page=2" asked for page 3 becomes "page=3&per_page=10".
QString pageAddress(const BackOffice &office, const Request &request, int page)
{
    QStringList parts;
    // The parts stay encoded as they came and only a copy of the key is decoded for the test. The
    // key is compared whole, so per_page is not taken for page.
    for (const QString &part : request.rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        if (QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 0, 0).toUtf8()) != u"page")
            parts.append(part);
    }
    parts.prepend(QStringLiteral("page=%1").arg(page));
    return office.apiUrlAsAsked(request) + request.path + QLatin1Char('?') + parts.join(QLatin1Char('&'));
}

Reply totalSales(const BackOffice &office, const Request &request)
{
    double amount = 0;
    double balance = 0;
    // A set, so a customer with several sales counts once; a sale without a customer id still
    // counts as a transaction.
    QSet<QString> customers;
    const QList<QJsonObject> sales = approvedSales(office, request);
    for (const QJsonObject &sale : sales) {
        amount += sale.value(QStringLiteral("total_amount")).toDouble();
        balance += sale.value(QStringLiteral("balance")).toDouble();
        const QString customer = sale.value(QStringLiteral("customer")).toObject().value(QStringLiteral("id")).toString();
        if (!customer.isEmpty())
            customers.insert(customer);
    }
    return Reply::json(QJsonObject{{"total_amount", amount},
                                   {"total_balance", balance},
                                   {"total_customer", customers.size()},
                                   {"total_transaction", sales.size()}});
}

// Groups the sold lines by product and unit, then sorts all groups before cutting out the asked
// page. The order has to come first, since the best sellers may stand anywhere in the sales.
Reply productSolds(const BackOffice &office, const Request &request)
{
    struct Row
    {
        QJsonObject category, product, unit;
        double quantity = 0;
        double amount = 0;
    };
    QList<Row> rows;
    // Holds positions in rows, not pointers, because appending may move the rows in memory.
    QHash<QString, qsizetype> byKey;
    const QHash<QString, QJsonObject> catalogue = soldItems(office, request.slug);
    for (const QJsonObject &sale : approvedSales(office, request)) {
        for (const QJsonValue &v : sale.value(QStringLiteral("line_items")).toArray()) {
            const QJsonObject line = v.toObject();
            // A line the till sent names its item by id (and its unit inside it): the report names
            // them from the catalogue and the units.
            QJsonObject product = line.value(QStringLiteral("product")).toObject();
            // An id the catalogue does not know gives an empty object, and the line then keeps
            // just what it holds itself.
            const QJsonObject item = catalogue.value(product.value(QStringLiteral("id")).toString());
            // Only missing or null fields are filled, so a code, name or category stored with the
            // sale wins over the catalogue's.
            for (const QString &key : {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("product_category")}) {
                if (product.value(key).isUndefined() || product.value(key).isNull())
                    product.insert(key, item.value(key));
            }
            // The line's own unit comes first, then the one inside its product. This runs before
            // the key is built, which needs the unit's id.
            QJsonObject unit = line.value(QStringLiteral("unit")).toObject();
            if (unit.isEmpty())
                unit = product.value(QStringLiteral("unit")).toObject();
            // A unit without a name is looked up by its id; when the store has none, the unit
            // stays as it is.
            if (!unit.contains(QStringLiteral("name")))
                unit = office.find(request.slug, QStringLiteral("units"), unit.value(QStringLiteral("id")).toString()).value_or(unit);
            // One product sold in two units makes two rows, "p1|u1" and "p1|u2", as their
            // quantities cannot be added up.
            const QString key = product.value(QStringLiteral("id")).toString() + u'|' + unit.value(QStringLiteral("id")).toString();
            auto at = byKey.find(key);
            if (at == byKey.end()) {
                // The first line of a group supplies the names and codes shown; later lines add
                // only quantity and amount.
                const QJsonObject category = product.value(QStringLiteral("product_category")).toObject();
                Row row;
                row.category = QJsonObject{{"id", category.value("id")}, {"name", category.value("name")}};
                row.product = QJsonObject{{"id", product.value("id")}, {"code", product.value("code")},
                                          {"name", product.value("name")}, {"is_active", true},
                                          {"is_salable", true}, {"is_purchasable", false},
                                          {"is_tracked_as_inventory", true}};
                row.unit = QJsonObject{{"id", unit.value("id")}, {"code", unit.value("code")}, {"name", unit.value("name")}};
                // The index is taken before the append, so rows.size() is exactly the place the
                // new row gets.
                at = byKey.insert(key, rows.size());
                rows.append(row);
            }
            Row &row = rows[*at];
            row.quantity += line.value(QStringLiteral("quantity")).toDouble();
            row.amount += lineAmount(line);
        }
    }
    // Both orders run from highest to lowest, and amount is the default. The sort is stable, so
    // equal rows stay in the order they were first met and do not change places between pages.
    const bool byQuantity = request.hasValue(QStringLiteral("sort[quantity]"));
    std::stable_sort(rows.begin(), rows.end(), [byQuantity](const Row &a, const Row &b) {
        return byQuantity ? a.quantity > b.quantity : a.amount > b.amount;
    });

    // Text that is no number converts to 0 and is raised to 1, which also keeps the division below
    // from dividing by zero.
    const int perPage = qMax(1, request.value(QStringLiteral("per_page"), QStringLiteral("10")).toInt());
    const int page = qMax(1, request.value(QStringLiteral("page"), QStringLiteral("1")).toInt());
    const int total = int(rows.size());
    // Rounds up: 23 rows at 10 per page give (23 + 9) / 10 = 3 pages. No rows still count as one
    // page, so the last link points to page 1.
    const int totalPages = qMax(1, (total + perPage - 1) / perPage);
    QJsonArray results;
    // Page 3 of those 23 rows runs from index 20 to 22. A page past the end starts beyond the
    // total and gives empty results.
    for (int i = (page - 1) * perPage; i < qMin(total, page * perPage); ++i) {
        const Row &r = rows.at(i);
        results.append(QJsonObject{{"category", r.category}, {"product", r.product}, {"quantity", r.quantity},
                                   {"sales_amount", r.amount}, {"unit", r.unit}});
    }
    const QJsonValue null(QJsonValue::Null);
    return Reply::json(QJsonObject{
        {"count", total},
        {"links", QJsonObject{{"first", pageAddress(office, request, 1)},
                              {"last", pageAddress(office, request, totalPages)},
                              {"next", page < totalPages ? QJsonValue(pageAddress(office, request, page + 1)) : null},
                              {"previous", page > 1 ? QJsonValue(pageAddress(office, request, page - 1)) : null}}},
        {"page_context", QJsonObject{{"page", page}, {"per_page", perPage}, {"total_page", totalPages}}},
        {"results", results}});
}

// Each day of the range to {"total_amount"}: every day between two given bounds (a day without
// sales with 0), else only the days that have sales.
Reply dailySales(const BackOffice &office, const Request &request)
{
    // Keyed by the ISO day, the same text the sales' dates are cut to, so a sale adds to the day
    // filled in beforehand.
    QMap<QString, double> days;
    const QDate from = QDate::fromString(request.value(QStringLiteral("date[$gte]")), Qt::ISODate);
    const QDate to = QDate::fromString(request.value(QStringLiteral("date[$lte]")), Qt::ISODate);
    // Zero days are filled in only while the bounds lie at most 366 days apart, which limits the
    // answer's size; a longer range lists just the days with sales.
    if (from.isValid() && to.isValid() && from.daysTo(to) <= 366) {
        for (QDate d = from; d <= to; d = d.addDays(1))
            days.insert(d.toString(Qt::ISODate), 0);
    }
    for (const QJsonObject &sale : approvedSales(office, request))
        days[sale.value(QStringLiteral("date")).toString().left(10)] += sale.value(QStringLiteral("total_amount")).toDouble();
    QJsonObject out;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        out.insert(it.key(), QJsonObject{{"total_amount", it.value()}});
    return Reply::json(out);
}

} // namespace

// The handlers keep a reference to the office, so it must outlive its routes.
void addReportSalesRoutes(BackOffice &office)
{
    office.route(QStringLiteral("GET"), QStringLiteral("/dashboards/total_sales_invoices"),
                 [&office](const Request &request) { return totalSales(office, request); });
    office.route(QStringLiteral("GET"), QStringLiteral("/dashboards/product_solds"),
                 [&office](const Request &request) { return productSolds(office, request); });
    office.route(QStringLiteral("GET"), QStringLiteral("/dashboards/daily_sales"),
                 [&office](const Request &request) { return dailySales(office, request); });
}

// Stores approved, fully paid invoices for each outlet over 46 days, today included. Without
// outlets or priced items it stores nothing.
void addDemoSales(BackOffice &office)
{
    const QString slug = QStringLiteral("toko-demo.demo");
    const QList<QJsonObject> outlets = office.records(slug, QStringLiteral("departments"));
    QList<QJsonObject> items;
    for (const QJsonObject &catalog : office.records(slug, QStringLiteral("vemo/product_catalogs"))) {
        for (const QJsonValue &p : catalog.value(QStringLiteral("products")).toArray()) {
            QJsonObject product = p.toObject();
            product.insert(QStringLiteral("product_category"), catalog.value(QStringLiteral("product_category")));
            // A variant's item is named by its variant alone ("10 kg"): the row names the catalogue entry too.
            const QString entry = catalog.value(QStringLiteral("name")).toString();
            const QString name = product.value(QStringLiteral("name")).toString();
            if (!name.contains(entry))
                product.insert(QStringLiteral("name"), entry + u' ' + name);
            // Items without a positive price are left out, so no demo line has an amount of 0.
            if (product.value(QStringLiteral("unit_price")).toDouble() > 0)
                items.append(product);
        }
    }
    if (outlets.isEmpty() || items.isEmpty())
        return;
    // Fixed seed: the demo shows the same figures every run, relative to the office's day.
    QRandomGenerator random(4104);
    const QDate today = office.now().toLocalTime().date();
    int number = 0;
    // Runs from the oldest day to today, so the invoice numbers rise with the date.
    for (int back = 45; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        for (const QJsonObject &outlet : outlets) {
            // Gives 3 to 7 sales. Every draw comes from one generator in sequence, so an added,
            // removed or moved draw changes all figures after it.
            const int count = 3 + int(random.bounded(5));
            for (int s = 0; s < count; ++s) {
                QJsonArray lines;
                double total = 0;
                const int lineCount = 1 + int(random.bounded(3));
                for (int l = 0; l < lineCount; ++l) {
                    // Low indices come more often, so some products clearly sell best.
                    const int pick = int(std::floor(std::pow(random.generateDouble(), 2.0) * items.size()));
                    // With 20 items a draw of 0.5 gives 0.25 * 20 = 5, so half the draws land on
                    // the first five items. The qMin keeps the index inside the list.
                    const QJsonObject &product = items.at(qMin(pick, int(items.size()) - 1));
                    const double quantity = 1 + int(random.bounded(4));
                    const double price = product.value(QStringLiteral("unit_price")).toDouble();
                    total += quantity * price;
                    lines.append(QJsonObject{
                        {"line_number", l + 1},
                        {"product", QJsonObject{{"id", product.value("id")}, {"code", product.value("code")},
                                                {"name", product.value("name")},
                                                {"product_category", product.value("product_category")}}},
                        {"unit", product.value("unit")},
                        {"quantity", quantity},
                        {"unit_price", price},
                        {"discount", QJsonObject{{"amount", 0}, {"rate", 0}, {"type", "amount"}}}});
                }
                // Counts on across days and outlets, which keeps the ids unique; the first sale is
                // demo-sale-1 with number DEMO-00001.
                ++number;
                // The hour follows the sale's place in the day, 08 to 14 for at most seven sales,
                // and only the minute is drawn. Subtotal and total agree because the lines carry
                // no discount.
                office.insert(slug, kSales,
                              QJsonObject{{"id", QStringLiteral("demo-sale-%1").arg(number)},
                                          {"type", "sales_invoices"},
                                          {"number", QStringLiteral("DEMO-%1").arg(number, 5, 10, QLatin1Char('0'))},
                                          {"status", "approved"},
                                          {"payment_status", "paid"},
                                          {"date", day.toString(Qt::ISODate)},
                                          {"time", QStringLiteral("%1:%2:00").arg(8 + s, 2, 10, QLatin1Char('0')).arg(int(random.bounded(60)), 2, 10, QLatin1Char('0'))},
                                          {"department", QJsonObject{{"id", outlet.value("id")}, {"name", outlet.value("name")}}},
                                          {"line_items", lines},
                                          {"subtotal", total},
                                          {"total_amount", total},
                                          {"total_paid", total},
                                          {"balance", 0}});
            }
        }
    }
}
