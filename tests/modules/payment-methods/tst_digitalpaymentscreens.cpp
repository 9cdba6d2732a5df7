// The registration, history, history detail and withdrawal screens (qml/tst_*.qml beside this
// file), offscreen, on the shared payment-method controller against the stand-in back office.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "modules/payment-methods/paymentmethodsroutes.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <ctime>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentMethodsPlugin)

// What the cases drive outside QML: the back office and its collections, the route stack, the
// requests sent and the message bars.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office holding these collections ({"digital_payments": [...], ...}), signed in as the
    // company "Toko"; an empty route stack, container and message queue.
    Q_INVOKABLE bool reset(const QVariantMap &collections)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        QJsonObject all{{"digital_payments", QJsonArray()},
                        {"digital_payment_mutations", QJsonArray()},
                        {"digital_payment_mutation_summary", QJsonArray()},
                        {"user_roles", QJsonArray()},
                        {"departments", QJsonArray()}};
        const QJsonObject given = QJsonObject::fromVariantMap(collections);
        for (auto it = given.begin(); it != given.end(); ++it)
            all.insert(it.key(), it.value());
        if (!m_office.start(all))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        return true;
    }
    // The server's bank list, shared by every company.
    Q_INVOKABLE void seedBanks(const QVariantList &banks)
    {
        m_office->seed(QJsonObject{{"data", QJsonObject{{"~public", QJsonObject{{"global_banks", QJsonArray::fromVariantList(banks)}}}}}});
    }
    // Reads the account records as the payment-method list does when it opens.
    Q_INVOKABLE void loadAccount() { PaymentMethodController::to()->startInitialDigitalPayment(); }
    Q_INVOKABLE void open(const QString &route) { Navigator::instance().clearAndPush(route); }
    Q_INVOKABLE void push(const QString &route) { Navigator::instance().go(route); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE void closeTop() { Navigator::instance().close(); }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The bodies sent to a path (null for a request without one), in order.
    Q_INVOKABLE QVariantList sent(const QString &method, const QString &path) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == path)
                out << r.json().toVariant();
        return out;
    }
    // Requests of a method to paths matching the pattern answer status (0: handled) after delayMs.
    Q_INVOKABLE void fault(const QString &method, const QString &pathPattern, int status, int delayMs)
    {
        Fault f;
        f.status = status;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        f.delayMs = delayMs;
        m_office->addFault(method, pathPattern, f);
    }
    Q_INVOKABLE QVariantMap topBar() const { return SnackbarQueue::instance()->top(); }
    Q_INVOKABLE QVariantMap warningBar() const { return SnackbarQueue::instance()->bottom(); }

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Movement times are written in UTC and shown in local time.
        qputenv("TZ", "UTC");
        tzset();
        QuickSetup::useFolder(m_dir);
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentMethodRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        QuickSetup::release();
    }

private:
    QTemporaryDir m_dir;
    Harness m_harness;
};

QUICK_TEST_MAIN_WITH_SETUP(digitalpaymentscreens, Setup)
#include "tst_digitalpaymentscreens.moc"
