// The outlet choice against the stand-in back office: where it leaves the user, what it stores,
// when the local store is wiped and what the wipe guard does on the way.
#include "modules/outlet/outletchoice.h"

#include "backoffice.h"
#include "fakepushservice.h"
#include "localinvoices.h"
#include "signedin.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {
// The four routes share this one URL, because the checks read route names and arguments and not
// the page behind them.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
const QString kOwner = QStringLiteral("owner@toko.test");
const QString kSatu = QStringLiteral(R"({"id":"c-satu","slug":"satu.demo","email":"owner@toko.test","company":{"name":"Satu","slug":"satu.demo"}})");
const QString kAdmin = QStringLiteral(R"({"email":"owner@toko.test","role":{"name":"Owner","is_admin":true}})");
const QString kCashier = QStringLiteral(R"({"email":"owner@toko.test","role":{"name":"Kasir","is_admin":false}})");

// Neither outlet carries a "setting", so the choice test can expect the default one in the stored
// outlet. "out-2" alone has other_fields, one of them with a null value. The company slug has to
// match the one in kSatu, since the office keeps its data per slug.
QJsonObject fixture()
{
    const QJsonArray outlets{
        QJsonObject{{"id", "out-1"}, {"name", "Pusat"}, {"code", "P1"}},
        QJsonObject{{"id", "out-2"}, {"name", "Cabang"}, {"code", "C2"},
                    {"other_fields", QJsonArray{QJsonObject{{"key", "select_customer"}, {"value", "true"}},
                                                QJsonObject{{"key", "receipt_note"}, {"value", QJsonValue::Null}}}}}};
    return QJsonObject{
        {"companies", QJsonArray{QJsonObject{{"slug", "satu.demo"}, {"name", "Satu"}}}},
        {"users", QJsonArray{QJsonObject{{"email", kOwner}, {"password", "x"}, {"companies", QJsonArray{"satu.demo"}}}}},
        {"data", QJsonObject{{"satu.demo", QJsonObject{{"departments", outlets}, {"sales_invoices", QJsonArray{}},
                                                       {"orders", QJsonArray{}}}}}}};
}

// Read from the store again at each call, so it can be polled inside QTRY_ macros. Were a key
// stored twice, the later row would win.
QMap<QString, QString> settings()
{
    QMap<QString, QString> out;
    for (const TransactionSetting &s : DBProvider::db().settingTransactionGet())
        out.insert(s.key, s.value);
    return out;
}

// Carries the id alone; a test that needs more of the tapped entry fills it in itself, as
// settingsCopied does with otherFields.
Outlet tapped(const QString &id)
{
    Outlet o;
    o.id = id;
    return o;
}
} // namespace

// One office, one navigator listener and one temporary folder serve the whole run, while init()
// brings store, preferences, route stack and switches back to a known start before each data row.
// A case then changes only what it needs: the recorded last session, m_online, m_answer or a
// fault.
class TestOutletChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the first DBProvider::db() call of the run, so that the database is opened in
        // the temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(fixture());
        QVERIFY(m_office.listen());
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/outlets", "/order", "/outlets_details"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Stands in for the user: each dialog's message is recorded and the dialog answered with
        // m_answer, while ordinary pages are left alone. Without it a choice that asks something
        // would wait for an answer that never comes.
        connect(&nav, &Navigator::pagePushed, this, [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
            if (!dialog)
                return;
            m_questions << props.value("message").toString();
            const QVariant answer = m_answer;
            // Answered from the event loop and not inside the signal, so the code that pushed the
            // dialog can first get to the point of waiting for it. The answer is copied
            // beforehand, so a later change of m_answer does not reach this dialog.
            QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
        });
        PushService::setInstance(&m_push);
        // m_online is read at each call, so a test goes offline just by changing the member.
        m_calls.setReachability([this]() -> QCoro::Task<bool> { co_return m_online; });
        Upload::setCalls(&m_calls);
    }

    void cleanupTestCase()
    {
        // Upload and PushService were handed pointers to members of this object; they are taken
        // back here, before those members are destroyed.
        Upload::setCalls(nullptr);
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void init()
    {
        PlatformType::setOsOverride(Os::linux);
        Navigator::instance().reset();
        // The counter gives each data row its own preferences file, p1.ini for the first. A last
        // company or stored outlet left by one row is thus not found by the next, which the
        // "nothing recorded" row and the contains("outlet") checks depend on.
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), kOwner, kSatu, QString());
        Preferences::instance()->setString("userRole", kAdmin);
        Preferences::instance()->setBool("isProductSyncComplete", true);
        DBProvider::db().deleteAll(true);
        // The marker for a wipe: still there afterwards means the store was kept. It counts as
        // already sent, so it gives the guard nothing to upload or ask about.
        DBProvider::db().salesInvoiceAdd(invoice("INV-SENT", true));
        DBProvider::db().settingTransactionSave(TransactionSetting{"kept_key", "kept"});
        Navigator::instance().replace("/outlets");
        OutletChoice::to().setMode(false);
        SnackbarQueue::instance()->reset();
        m_online = true;
        m_answer = QVariant();
        m_questions.clear();
        m_office.clearFaults();
        // Cleared at the end of the setup, so that requests logged up to here, such as those of
        // signing in, do not count in a case's checks.
        m_office.clearRequests();
    }

    void cleanup()
    {
        // A choice may leave a download or upload running after its task has ended. That work has
        // to finish before the container is reset, or it would run on into the next case.
        QTRY_VERIFY(!ConnectivityController::to()->isSync() && !Upload::isRunning());
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The store is kept only when both company and outlet equal the recorded ones. In the third
    // row the outlet is "out-1" both times, yet "dua.demo" against "satu.demo" still wipes.
    void choice_data()
    {
        QTest::addColumn<QString>("lastCompany"); // "-": not recorded
        QTest::addColumn<QString>("lastOutlet");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("wiped");
        QTest::addColumn<QVariant>("homeArgument");
        QTest::newRow("the outlet of the last session") << "satu.demo" << "out-1" << "out-1" << false << QVariant(false);
        QTest::newRow("another outlet") << "satu.demo" << "out-1" << "out-2" << true << QVariant(true);
        QTest::newRow("another company") << "dua.demo" << "out-1" << "out-1" << true << QVariant(true);
        QTest::newRow("nothing recorded (after the company list's Escape)") << "-" << "-" << "out-1" << true << QVariant(true);
    }

    void choice()
    {
        QFETCH(QString, lastCompany);
        QFETCH(QString, lastOutlet);
        QFETCH(QString, chosen);
        QFETCH(bool, wiped);
        QFETCH(QVariant, homeArgument);
        Preferences *prefs = Preferences::instance();
        // With "-" the key is not written at all, which is a different case from a key holding an
        // empty text.
        if (lastCompany != "-")
            prefs->setString("last_logged_in", lastCompany);
        if (lastOutlet != "-")
            prefs->setString("last_logged_in_dept", lastOutlet);

        waitTask(OutletChoice::to().handleChooseOutlet(tapped(chosen)));

        // init() put "/outlets" on the stack; a single "/home" shows that the list was replaced
        // and not covered. The argument tells home whether the store was wiped.
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QCOMPARE(Navigator::instance().currentArgument(), homeArgument);
        QCOMPARE(storedInvoices(), wiped ? QStringList{} : QStringList{"INV-SENT"});
        // init() set this flag to true, so false here can only come from the wipe, after which the
        // products have to be downloaded again.
        QCOMPARE(prefs->getBool("isProductSyncComplete"), !wiped);
        const Outlet stored = Outlet::fromJson(QJsonDocument::fromJson(prefs->getString("outlet").toUtf8()).object());
        QCOMPARE(stored.id, chosen);
        // Stored without a setting by the server: the default one.
        QVERIFY(stored.setting && stored.setting->dineIn && stored.setting->isAutoPrint && !stored.setting->takeAway);
        QVERIFY(!OutletsController::to().isLoadingChooseOutlet());
    }

    // The tapped outlet's other fields become the device's settings (a null value as ""), next to
    // the rows of keys it does not carry; after a wipe only its own remain.
    void settingsCopied()
    {
        // The recorded session is the same outlet, so nothing is wiped and "kept_key" from init()
        // can survive next to the copied rows.
        Preferences::instance()->setString("last_logged_in", "satu.demo");
        Preferences::instance()->setString("last_logged_in_dept", "out-2");
        Outlet entry = tapped("out-2");
        entry.otherFields = {OtherFields{QString(), QString(), "select_customer", QString("true")},
                             OtherFields{QString(), QString(), "receipt_note", std::nullopt}};
        waitTask(OutletChoice::to().handleChooseOutlet(entry));
        // The fallback "absent" tells a missing row from one stored with an empty value. Polled,
        // since the rows may be written after the task has ended.
        QTRY_COMPARE(settings().value("receipt_note", "absent"), QString());
        QCOMPARE(settings().value("select_customer"), QStringLiteral("true"));
        QCOMPARE(settings().value("kept_key"), QStringLiteral("kept"));
    }

    // A cashier on a desktop system: the invoice numbering switched off, the company's inventory
    // setting on, download and upload started, the order screen above the list.
    void desktopCashierGetsTheOrderScreen()
    {
        // Replaces the owner role that init() stored; the desktop half of the case is init()'s
        // Linux override.
        Preferences::instance()->setString("userRole", kCashier);
        Preferences::instance()->setString("last_logged_in", "satu.demo");
        Preferences::instance()->setString("last_logged_in_dept", "out-1");
        waitTask(OutletChoice::to().handleChooseOutlet(tapped("out-1")));
        QTRY_COMPARE(Navigator::instance().stackNames(), (QStringList{"/outlets", "/order"}));
        bool numbering = false;
        // The lambda runs anew at each poll, and the flag sits outside it so that a request once
        // seen stays seen.
        QTRY_VERIFY([&] {
            for (const LoggedRequest &r : m_office.requests())
                numbering = numbering || (r.method == "PATCH" && r.path == "/reference_numbers/sales_invoices");
            return numbering;
        }());
    }

    // Offline (or refused): a warning, nothing stored, the list usable for another try.
    void failedReadWarns()
    {
        // m_online stays true, so it is the read itself that fails. No last session is recorded,
        // so a successful choice would wipe; INV-SENT surviving below shows that the read comes
        // before the wipe.
        m_office.addFault("GET", "/departments/out-2", Fault{.drop = Fault::DropBeforeHandling});
        waitTask(OutletChoice::to().handleChooseOutlet(tapped("out-2")));
        QVERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty());
        QVERIFY(!Preferences::instance()->contains("outlet"));
        QCOMPARE(storedInvoices(), QStringList{"INV-SENT"});
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/outlets"});
        QVERIFY(!OutletsController::to().isLoadingChooseOutlet());
    }

    // An unsent sale: sent before the wipe when it can be; otherwise asked about, and a cancel
    // changes nothing.
    void guardBeforeTheWipe_data()
    {
        // A valid answer also means that exactly one question is expected; the invalid QVariant of
        // the first row stands for none.
        QTest::addColumn<bool>("online");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("switched");
        QTest::newRow("online: the sale goes up first") << true << QVariant() << true;
        QTest::newRow("offline: asked, cancelled") << false << QVariant(false) << false;
    }

    void guardBeforeTheWipe()
    {
        QFETCH(bool, online);
        QFETCH(QVariant, answer);
        QFETCH(bool, switched);
        Preferences *prefs = Preferences::instance();
        prefs->setString("last_logged_in", "satu.demo");
        prefs->setString("last_logged_in_dept", "out-1");
        // Gives the cancelled case something to keep: afterwards the stored outlet must still be
        // "out-1".
        prefs->setString("outlet", R"({"id":"out-1","name":"Pusat"})");
        // The one unsent sale. Going from "out-1" to "out-2" calls for a wipe, so the guard has to
        // deal with it first.
        DBProvider::db().salesInvoiceAdd(invoice("INV-WAIT", false));
        m_online = online;
        m_answer = answer;

        waitTask(OutletChoice::to().handleChooseOutlet(tapped("out-2")));

        bool sent = false;
        for (const LoggedRequest &r : m_office.requests())
            sent = sent || (r.method == "POST" && r.path == "/sales_invoices");
        // Holds both ways: online the sale must have been posted, offline no post may show up.
        QCOMPARE(sent, online);
        QCOMPARE(m_questions.size(), answer.isValid() ? 1 : 0);
        if (!switched) {
            QCOMPARE(storedInvoices(), (QStringList{"INV-SENT", "INV-WAIT"}));
            QVERIFY(prefs->getString("outlet").contains("out-1"));
            QCOMPARE(Navigator::instance().stackNames(), QStringList{"/outlets"});
            QVERIFY(!OutletsController::to().isLoadingChooseOutlet());
            return;
        }
        // Both sales are gone, the one just uploaded as well as the one sent earlier.
        QCOMPARE(storedInvoices(), QStringList{});
        QVERIFY(prefs->getString("outlet").contains("out-2"));
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
    }

    // In this mode a tap opens the outlet's detail and leaves the stored outlet alone. The mode
    // outlives the test, which is why init() switches it off again.
    void settingsModeOpensTheDetail()
    {
        OutletChoice::to().setMode(true);
        OutletChoice::to().chooseOutlet(QVariantMap{{"id", "out-2"}, {"name", "Cabang"}});
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/outlets_details"));
        QVERIFY(!Preferences::instance()->contains("outlet"));
    }

private:
    // Declared first and so destroyed last, after the members below; it holds the database and the
    // preferences files.
    QTemporaryDir m_dir;
    BackOffice m_office;
    FakePushService m_push;
    RepositoryUploadCalls m_calls;
    bool m_online = true;
    // Given to each dialog; invalid after init(), so a test that expects a question sets it before
    // the choice.
    QVariant m_answer;
    QStringList m_questions;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestOutletChoice)
#include "tst_outletchoice.moc"
