// The account screens and the sub-classification picker (tests qml/tst_account*.qml), offscreen,
// with their real controllers against a stand-in back office started afresh by each case.
#include "modules/accounting/accountingroutes.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/container.h"
#include "core/preferences.h"
#include "records/account/account.h"
#include "store/dbprovider.h"
#include "ui/helpers/accessrights.h"
#include "grantedrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)

// What the cases drive outside QML: the back office, the device, the role and the local table.
class Office : public QObject
{
    Q_OBJECT
public:
    explicit Office(GrantedRights *rights) : m_rights(rights) {}

    // A fresh back office holding the accounts and sub-classifications, the user signed in with
    // the administrator flag and rights given, the device online, no route open, an empty local
    // table. deviceType "desktop" is a desktop system, "phone" is not.
    Q_INVOKABLE void reset(const QVariantList &accounts, const QVariantList &subClassifications,
                           const QString &deviceType, bool admin, const QVariantMap &rights)
    {
        releaseTime();
        Navigator::instance().reset();
        m_office.start(QJsonObject{{"accounts", QJsonArray::fromVariantList(accounts)},
                                   {"account_subclassifications", QJsonArray::fromVariantList(subClassifications)}});
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           admin ? QStringLiteral(R"({"role":{"is_admin":true}})")
                                                 : QStringLiteral(R"({"role":{"is_admin":false}})"));
        DBProvider::db().deleteAll(true);
        SnackbarQueue::instance()->reset();
        m_rights->set(rights);
        setOnline(true);
        Device *device = Device::instance();
        const bool desktop = deviceType == QLatin1String("desktop");
        device->setDesktopSystem(desktop);
        device->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        if (desktop)
            device->setWindowSize(1280, 800);
        else
            device->setWindowSize(390, 844);
    }

    // The reachability probe reaches the office, or a port where nothing listens.
    Q_INVOKABLE void setOnline(bool online)
    {
        quint16 port = m_office->port();
        if (!online) {
            port = unreachablePort();
        }
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(port));
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
    }

    // Rows of the local accounts table, as the download writes them.
    Q_INVOKABLE void storeLocal(const QVariantList &accounts)
    {
        for (const QVariant &a : accounts)
            DBProvider::db().accountAdd(Account::fromJson(QJsonObject::fromVariantMap(a.toMap())));
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }

    // The screens' timers (the searches' waits) run on a clock that only moves by advance()
    // until the next reset or releaseTime().
    Q_INVOKABLE void holdTime() { Clock::setInstance(&m_clock); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void releaseTime() { Clock::setInstance(nullptr); }

    // The requests of the method whose path starts with prefix: {path, query, body}.
    Q_INVOKABLE QVariantList requests(const QString &method, const QString &prefix) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(prefix))
                out << QVariantMap{{"path", r.path}, {"query", r.query}, {"body", r.json().toVariant()}};
        }
        return out;
    }

    // The transaction settings' account sheet, opened as that screen opens it; its answer is kept.
    Q_INVOKABLE void askForAnAccount()
    {
        m_answer = QVariant();
        m_answered = false;
        runDetached(ask(), QStringLiteral("account sheet"));
    }
    Q_INVOKABLE bool answered() const { return m_answered; }
    Q_INVOKABLE QVariant answer() const { return m_answer; }

    // The texts of the message bars shown first at the top (successes) and the bottom (warnings).
    Q_INVOKABLE QString topSnackbar() const { return SnackbarQueue::instance()->top().value("text").toString(); }
    Q_INVOKABLE QString bottomSnackbar() const { return SnackbarQueue::instance()->bottom().value("text").toString(); }

private:
    QCoro::Task<> ask()
    {
        const QUrl page(TransactionSettingController::accountSheetPage);
        const QVariantMap props{{QStringLiteral("title"), QStringLiteral("select_account")}};
        const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
        m_answer = chosen;
        m_answered = true;
    }

    SignedInOffice m_office;
    ManualClock m_clock;
    GrantedRights *m_rights;
    QVariant m_answer;
    bool m_answered = false;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    GrantedRights m_rights;
    Office m_office{&m_rights};
public slots:
    void applicationAvailable()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        AccessRights::install(&m_rights);
        registerAccountScreenRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // What the screens read of the cart comes from the cart itself, which installs that with its code.
        OrdersController::to();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
    }
    void cleanupTestCase()
    {
        m_office.releaseTime();
        AccessRights::install(nullptr);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(accountscreens, Setup)
#include "tst_accountscreens.moc"
