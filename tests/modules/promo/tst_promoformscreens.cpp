// The promotion form screen, its fields and its pickers (qml/tst_*.qml beside this file),
// offscreen, on the real form controller against the stand-in back office; the catalogue sheet
// reads a local store of its own.
#include "promoscreensetup.h"
#include "signedinoffice.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/promo/promoroutes.h"
#include "records/product/product.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PromoPlugin)

// What the cases drive outside QML: the back office and its outlets, the local catalogue, the
// stored tour flags, the messages shown and the route stack.
class Harness : public QObject
{
    Q_OBJECT
public:
    Harness()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            m_messages.append(s.text);
        });
    }

    // A fresh office holding these outlets ([{id, name}]) and promotions, signed in; an empty
    // route stack and container, no tour flag stored, an empty catalogue.
    Q_INVOKABLE bool reset(const QVariantList &outlets, const QVariantList &promos = {})
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QJsonArray departments;
        for (const QVariant &o : outlets) {
            QJsonObject outlet = QJsonObject::fromVariantMap(o.toMap());
            outlet.insert(QStringLiteral("is_active"), true);
            departments.append(outlet);
        }
        if (!m_office.start(QJsonObject{{"departments", departments}, {"promos", QJsonArray::fromVariantList(promos)}}))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        // The company's format is read on the next turn of the event loop, as after a sign-in.
        QCoreApplication::processEvents();
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM product_catalogs"));
        m_messages.clear();
        return true;
    }
    // The next promotion request of the method is answered only after ms.
    Q_INVOKABLE void holdNext(const QString &method, int ms)
    {
        Fault hold;
        hold.delayMs = ms;
        m_office->addFault(method, QStringLiteral("/promos.*"), hold);
    }
    // Requests of the method whose path starts with the prefix and whose query holds the text.
    Q_INVOKABLE int requests(const QString &method, const QString &pathPrefix, const QString &inQuery = QString()) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == method && r.path.startsWith(pathPrefix) && r.query.contains(inQuery) ? 1 : 0;
        return n;
    }
    // Opens the form as the list does, its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &kind, const QString &title)
    {
        Navigator::instance().clearAndPush(QStringLiteral("/promo_data_form_view"),
                                           QVariantMap{{QStringLiteral("type"), kind}, {QStringLiteral("title"), title}});
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE bool flag(const QString &key) const { return Preferences::instance()->getBool(key); }
    Q_INVOKABLE bool hasFlag(const QString &key) const { return Preferences::instance()->contains(key); }
    Q_INVOKABLE QStringList messages() const { return m_messages; }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The device the layouts follow (the pictures at each size).
    Q_INVOKABLE void setDevice(double width, double height, bool desktop) const
    {
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        Device::instance()->setWindowSize(width, height);
    }

    // Catalogue entries in the local store: each {id, name, is_package, items: [{id, name, price}]}.
    Q_INVOKABLE void storeEntries(const QVariantList &entries) const
    {
        for (const QVariant &e : entries) {
            const QVariantMap m = e.toMap();
            QJsonArray items;
            for (const QVariant &i : m.value(QStringLiteral("items")).toList()) {
                const QVariantMap item = i.toMap();
                items.append(QJsonObject{{"id", item.value("id").toString()}, {"code", item.value("id").toString()},
                                         {"name", item.value("name").toString()},
                                         {"unit_price", item.value("price").toDouble()}, {"is_active", true},
                                         {"status", "available"}, {"quantity", QJsonObject{{"on_hand", 5}}},
                                         {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "pcs"}, {"code", "pcs"}}}});
            }
            const QJsonObject entry{{"id", m.value("id").toString()}, {"code", m.value("id").toString()},
                                    {"name", m.value("name").toString()}, {"status", "available"},
                                    {"is_package", m.value("is_package").toBool()}, {"products", items}};
            DBProvider::db().productAdd(Product::fromJson(entry));
        }
    }
    // n entries "Produk 01", ... with one item each.
    Q_INVOKABLE void seedEntries(int n) const
    {
        QVariantList entries;
        for (int i = 1; i <= n; ++i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            entries.append(QVariantMap{{"id", "e-" + two}, {"name", "Produk " + two},
                                       {"items", QVariantList{QVariantMap{{"id", "i-" + two}, {"name", "Produk " + two},
                                                                          {"price", 1000.0 * i}}}}});
        }
        storeEntries(entries);
    }

private:
    SignedInOffice m_office;
    QStringList m_messages;
};

class Setup : public PromoScreenSetup
{
    Harness m_harness;

public:
    Setup()
        : PromoScreenSetup(&m_harness, false)
    {
    }
};

QUICK_TEST_MAIN_WITH_SETUP(promoformscreens, Setup)
#include "tst_promoformscreens.moc"
