// The completed-sales list, the unposted page and the sale detail (qml/tst_invoice*.qml beside
// this file), offscreen, over the real sales controller, a local store and the stand-in back office.
#include "quicksetup.h"
#include "signedinoffice.h"
#include "unreachable.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/salesinvoiceroutes.h"
#include "platform/share.h"
#include "records/contact/contact.h"
#include "records/payment-methods/paymentmethodcore.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Statically linked QML modules need this import; without it the linker may leave the plugin out
// and the QML import fails at run time.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

// The delete right as a fixed answer.
class FixedRights : public AccessRightsProvider
{
public:
    bool granted = false;
    // Keys other than the delete right answer an invalid QVariant, which means "not known" rather
    // than "denied".
    QVariant cached(const QString &key) const override
    {
        return key == QLatin1String("sales.invoices.delete") ? QVariant(granted) : QVariant();
    }
    void refresh(const QString &) override {}
};

// What the QML tests hold of the C++ side: they prepare data, drive navigation, keys and time, and
// read back requests, messages and shares through it. One instance lives for the whole run, so a
// test calls reset() first to get a known state.
class Harness : public QObject
{
    Q_OBJECT
public:
    Harness()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            m_snacks << s.text;
            // A later message without an action leaves the stored id and label alone, so
            // runLastAction() acts on the latest message that had a button, not simply the latest
            // one.
            if (!s.actionLabel.isEmpty()) {
                m_lastActionId = s.id;
                m_lastActionLabel = s.actionLabel;
            }
        });
    }
    // Both were handed pointers to members of this object, so they are taken back before the
    // members are destroyed.
    ~Harness() override
    {
        AccessRights::install(nullptr);
        PlatformShare::setInstance(nullptr);
    }

    // A fresh office holding the server's sales, the store emptied, "/home" on the stack, Rupiah
    // figures, the device online or not.
    // Other collections of the office (contacts, payment methods, ...) may come beside the sales.
    Q_INVOKABLE bool reset(bool online, const QVariantList &serverSales = {}, const QVariantMap &collections = {})
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"o1\",\"name\":\"Pusat\"}");
        QJsonObject data = QJsonObject::fromVariantMap(collections);
        // Inserted after the other collections, so serverSales wins over a "sales_invoices" entry
        // among them, even when it is empty.
        data.insert("sales_invoices", QJsonArray::fromVariantList(serverSales));
        // On false the rest of the preparation is skipped, so the caller has to check the result
        // before going on.
        if (!m_office.start(data, user))
            return false;
        // The port is known only once the office runs, so the start has to come first. Offline,
        // the office still runs, but the reachability check is pointed at an address that cannot
        // be reached.
        const QString address = online ? QStringLiteral("127.0.0.1:%1").arg(m_office->port()) : unreachableAddress();
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", address);
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "30000");
        // The settings written above take effect through this reload, so it has to follow them.
        Config::reload();
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        // Called for its effect after the currency preference is written; the result is not used.
        GFunction::cmpc()->getCurrency();
        DBProvider::db().deleteAll(true);
        AccessRights::install(&m_rights);
        // Each test begins without the delete right and has to ask for it with grantDelete(true).
        m_rights.granted = false;
        ConnectivityController::to()->setConnected(online);
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        // Cleared at the end, so messages raised by the steps above are not taken for the test's
        // own.
        m_snacks.clear();
        m_lastActionLabel.clear();
        return true;
    }
    // A sale in the local store (approved), uploaded or not, with its error text.
    Q_INVOKABLE void addLocal(const QVariantMap &sale, bool synced, const QString &error = QString())
    {
        // The inserted keys replace any the test passed in the sale, so status, synced, isEdit and
        // the error text are decided by this method. isEdit follows synced: an uploaded sale gets
        // both, an unsent one neither.
        QJsonObject json = QJsonObject::fromVariantMap(sale);
        json.insert("status", "approved");
        json.insert("synced", synced);
        json.insert("isEdit", synced);
        json.insert("error_message", error);
        DBProvider::db().salesInvoiceAdd(SalesInvoice::fromJson(json));
    }
    // A held order paid on this device whose finishing write the server refused with `error`.
    Q_INVOKABLE void addRefusedPaidOrder(const QVariantMap &order, const QString &error)
    {
        // Unlike an unsent sale from addLocal(), this record has isEdit true while synced is
        // false, and it is stored as an order, not as a sales invoice.
        QJsonObject json = QJsonObject::fromVariantMap(order);
        json.insert("status", "finished");
        json.insert("synced", false);
        json.insert("isEdit", true);
        json.insert("error_message", error);
        DBProvider::db().orderInvoiceReplace(Order::fromJson(json));
    }
    // A sale the office holds from now on, as posted.
    Q_INVOKABLE void addServerSale(const QVariantMap &sale)
    {
        // Changes only the office's data. Nothing here tells the controller, so the sale can reach
        // a screen only through a later read.
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("sales_invoices"), QJsonObject::fromVariantMap(sale));
    }
    // The device's copies of a contact and of a payment method.
    Q_INVOKABLE void storeContact(const QVariantMap &contact)
    {
        DBProvider::db().contactAdd(Contact::fromJson(QJsonObject::fromVariantMap(contact)));
    }
    Q_INVOKABLE void storePaymentMethod(const QVariantMap &method)
    {
        DBProvider::db().addPaymentMethods(PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(method)));
    }
    // Shares go to a fake while on; what it was handed.
    Q_INVOKABLE void fakeShare(bool on)
    {
        // Starts a fresh record on every call, also when switching off, so lastShare() has to be
        // read before fakeShare(false). Assigning in place keeps the address handed to
        // PlatformShare valid.
        m_share = FakeShare();
        PlatformShare::setInstance(on ? &m_share : nullptr);
    }
    Q_INVOKABLE QVariantMap lastShare() const
    {
        return {{"count", m_share.count}, {"subject", m_share.lastSubject}, {"text", m_share.lastText},
                {"pictureBytes", m_share.lastPicture.size()}};
    }
    Q_INVOKABLE void grantDelete(bool on)
    {
        // FixedRights itself announces nothing when its flag changes, so the provider is installed
        // again once the new answer is set.
        m_rights.granted = on;
        AccessRights::install(&m_rights);
    }
    // Kept by C++: the engine must not collect the shared controller.
    Q_INVOKABLE QObject *sales() const
    {
        QObject *c = SalesInvoiceController::to();
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        return c;
    }
    Q_INVOKABLE QString lastActionLabel() const { return m_lastActionLabel; }
    // Check lastActionLabel() first: reset() clears the label but keeps the id of an earlier
    // message.
    Q_INVOKABLE void runLastAction() { Notifier::instance()->runAction(m_lastActionId); }
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {}) { Navigator::instance().go(route, argument); }
    Q_INVOKABLE void press(int key) const
    {
        // The release follows at once, so no key stays held for the next press.
        RawKeyboard::instance()->handleKey(true, key, false);
        RawKeyboard::instance()->handleKey(false, key, false);
    }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QVariant currentArgument() const { return Navigator::instance().currentArgument(); }
    Q_INVOKABLE QStringList snacks() const { return m_snacks; }
    // Counts by path prefix over the office's log; compare with a count taken earlier to see what
    // one step sent.
    Q_INVOKABLE int requests(const QString &method, const QString &prefix) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += (r.method == method && r.path.startsWith(prefix)) ? 1 : 0;
        return n;
    }
    // setNow() and advance() move the manual clock whether or not it is installed, so the time can
    // be set before switching it on.
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void setNow(const QString &iso) { m_clock.setNow(QDateTime::fromString(iso, Qt::ISODate)); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // reset() sets no APP_KEY of its own, so a test that changes the key should put the former one
    // back.
    Q_INVOKABLE void setAppKey(const QString &key)
    {
        InstallSettings::instance().set("app", "APP_KEY", key);
        Config::reload();
    }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
    FixedRights m_rights;
    FakeShare m_share;
    QStringList m_snacks;
    int m_lastActionId = 0;
    QString m_lastActionLabel;
};

// Qt Quick Test calls these slots by name: applicationAvailable once, qmlEngineAvailable for each
// QML test file, cleanupTestCase at the end. The files therefore share one harness, and state left
// by one is seen by the next until it calls reset().
class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after the folder and so destroyed before it: the office and its helpers are gone
    // when the temporary files are removed.
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        // These two pages need only a name on the navigation stack, so they get an address without
        // a real page. The invoice pages are registered with their own below.
        const QUrl none(QStringLiteral("qrc:/none.qml"));
        Navigator::instance().addRoute(QStringLiteral("/home"), none);
        Navigator::instance().addRoute(QStringLiteral("/printer_create_view"), none);
        registerInvoicePages(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    // The clock, rights and share pointers lead into the harness, so they are cleared while it
    // still exists. The clock is cleared only here, not in the harness's destructor. Navigator and
    // container are reset before QuickSetup lets go of its own things.
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        AccessRights::install(nullptr);
        PlatformShare::setInstance(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(invoicescreens, Setup)
#include "tst_invoicescreens.moc"
