#pragma once
// The desktop order screen's tests: a small catalogue in a fresh local store, the one cart on a
// desktop system, and the warnings raised meanwhile.
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>

namespace DesktopFixture {

// The local store in the folder under the manual clock, texts in English: the test case's start.
inline void openStore(const QString &folder, ManualClock &clock)
{
    DBProvider::setDatabaseFolder(folder);
    Clock::setInstance(&clock);
    Lang::instance()->setLanguage(QStringLiteral("en"));
}

// Undoes openStore and what the cases left registered: the test case's end.
inline void closeStore()
{
    Container::instance().reset();
    PlatformType::setOsOverride(std::nullopt);
    Clock::setInstance(nullptr);
    DBProvider::db().close();
}

// A catalogue entry with one item of the given price; its code is the id upper-cased.
inline Product entry(const QString &id, double price, const QJsonArray &conversions = {})
{
    return Product::fromJson(QJsonObject{
        {"id", id}, {"code", id.toUpper()}, {"name", id}, {"status", "available"},
        {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"code", "C-" + id}, {"name", "Item " + id},
                                            {"unit_price", price}, {"is_salable", true}, {"is_active", true},
                                            {"unit_conversions", conversions},
                                            {"catalog", QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", id}}},
                                            {"unit", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}}}}}});
}

// A cart line of the entry's item; a child line when parent is given.
inline OrderItems line(qint64 number, const Product &e, double quantity, std::optional<qint64> parent = std::nullopt)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product = OrdersController::productReference(e.products.first(), e);
    l.quantity = quantity;
    l.unitPrice = e.products.first().unitPrice;
    l.unit = e.products.first().unit;
    l.discount.type = QStringLiteral("rate");
    return l;
}

// The local store holds the entries and no device setting.
inline void storeCatalogue(const QList<Product> &entries)
{
    DBProvider::db().deleteAll(true);
    QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_transactions"));
    for (const Product &p : entries)
        DBProvider::db().productAdd(p);
}

// Every warning raised while it lives.
class Warnings : public QObject
{
public:
    QStringList texts;
    Warnings()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                texts << s.text;
        });
    }
};

} // namespace DesktopFixture
