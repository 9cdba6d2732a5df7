#pragma once
// What the sales and best-selling report tests share: approved sales of the stand-in back office,
// one product per line, and the outlet the client has chosen.
#include "signedinoffice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace ReportFixture {

inline const QString kOutletId = QStringLiteral("out-1");
inline const QString kOutlet = QStringLiteral("{\"id\":\"out-1\",\"name\":\"Toko Pusat\"}");
inline const QString kDay = QStringLiteral("2026-03-10");

inline SignedInUser user()
{
    SignedInUser u;
    u.outlet = kOutlet;
    return u;
}

inline QJsonObject line(const QString &product, double quantity, double price, const QString &unit = QStringLiteral("pcs"))
{
    return QJsonObject{{"product", QJsonObject{{"id", product}, {"name", "Item " + product},
                                               {"product_category", QJsonObject{{"id", "c1"}, {"name", "Food"}}}}},
                       {"unit", QJsonObject{{"id", unit}, {"name", unit}}},
                       {"quantity", quantity},
                       {"unit_price", price}};
}

inline QJsonObject sale(const QString &id, double total, const QJsonArray &lines, const QString &day = kDay,
                        const QString &status = QStringLiteral("approved"), const QString &outlet = kOutletId)
{
    return QJsonObject{{"id", id}, {"status", status}, {"date", day}, {"total_amount", total},
                       {"department", QJsonObject{{"id", outlet}}}, {"line_items", lines}};
}

// n sales of one line each, product i sold n - i times, so the rows come in product order.
inline void products(SignedInOffice &office, int n)
{
    for (int i = 0; i < n; ++i) {
        const QString id = QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0'));
        office->insert(SignedInOffice::kSlug, "sales_invoices", sale("s" + id, 1000, QJsonArray{line(id, n - i, 1000)}));
    }
}

} // namespace ReportFixture
