// The administrator's check that unlocks checkout's final discount, over the stand-in back
// office: "/me" with the typed credentials, then the role record of that e-mail address.
#include "modules/payment/controllers/paymentcontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

const QString kAdmin = QStringLiteral("super@toko.test");
const QString kAdminPassword = QStringLiteral("super123");
const QString kCashier = QStringLiteral("kasir@toko.test");
const QString kCashierPassword = QStringLiteral("kasir123");

// File-level state, because Qt takes the message handler and the category filter as plain function
// pointers that cannot carry a test object.
QStringList g_log;
QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The request log on, whatever the environment's rules say.
void requestLogOn(QLoggingCategory *category)
{
    // The earlier filter runs first so its rules still hold for the other categories. The pointer
    // is null while installFilter applies this function to the categories already registered,
    // since it is assigned only from that call's return value.
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "pos.http") == 0)
        category->setEnabled(QtDebugMsg, true);
}

// Records the bare message text, then passes it on so the test's normal output is not swallowed.
void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << message;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// Each test gets a freshly started office and empty singletons from init(). The controller is
// built on the stack and its coroutine is run to the end with waitTask(); results are read from
// the controller, the navigator depth, the office's request log and the collected snack texts.
class TestCheckoutAdmin : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Texts of the snacks shown since init(), in order. The connection is made once for the whole
    // run, so the list has to be cleared for each test.
    QStringList m_warnings;

    // Counts the sign-in checks that reached the office's log. Tests compare it with absolute
    // numbers, so starting the office must not add a GET of "/me" itself.
    int meRequests() const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += (r.path == u"/me" && r.method == u"GET") ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before any test starts the office, so that the databases land in the
        // temporary folder, which is deleted together with m_dir.
        DBProvider::setDatabaseFolder(m_dir.path());
        connect(Notifier::instance(), &Notifier::shown, this,
                [this](const Notifier::Snack &s) { m_warnings << s.text; });
    }

    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        PlatformType::setOsOverride(Os::linux);
        QVERIFY(m_office.start(QJsonObject{}));
        // The accounts go in after start(), for every test, because the office is started with an
        // empty object.
        m_office.addAdministratorAndCashier(kAdmin, kAdminPassword, kCashier, kCashierPassword);
        m_warnings.clear();
    }

    void cleanup()
    {
        // The override is process-wide, so it is taken back even when a test has failed.
        PlatformType::setOsOverride(std::nullopt);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The form's rules: a valid address, and 6 characters where an emoji counts once.
    void fieldRules_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        // An empty expected string means the field is accepted. Each refused row spoils one field
        // only, which also shows that the other field's rule stays quiet.
        QTest::newRow("valid") << kAdmin << "123456" << "" << "";
        QTest::newRow("not an address") << "super.toko.test" << "123456" << "invalid_type_email" << "";
        QTest::newRow("no host dot") << "super@toko" << "123456" << "invalid_type_email" << "";
        QTest::newRow("five characters") << kAdmin << "12345" << "" << "invalid_length_password";
        // Twelve UTF-16 units, six characters.
        QTest::newRow("six emoji") << kAdmin << QString::fromUtf8("😀😁😂🤣😃😄") << "" << "";
        // Ten UTF-16 units, so a check on QString::size() would let it through; counted as
        // characters it is one short of six.
        QTest::newRow("five emoji") << kAdmin << QString::fromUtf8("😀😁😂🤣😃") << "" << "invalid_length_password";
    }
    void fieldRules()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        QCOMPARE(PaymentController::validateAdminEmail(email), emailError);
        QCOMPARE(PaymentController::validateAdminPassword(password), passwordError);
    }

    // An invalid form sends nothing and changes nothing.
    void invalidFormSendsNothing()
    {
        PaymentController checkout;
        // Locked beforehand, so that the last check can tell an untouched lock from one that was
        // opened.
        checkout.isDiscountLocked = true;
        // One bad field at a time: each must stop the check on its own, even though the other is
        // valid.
        QVERIFY(!waitTask(checkout.verifyAdministrator(QStringLiteral("super"), kAdminPassword)));
        QVERIFY(!waitTask(checkout.verifyAdministrator(kAdmin, QStringLiteral("12345"))));
        QCOMPARE(meRequests(), 0);
        QVERIFY(checkout.isDiscountLocked);
    }

    // Alert, sign-in dialog over it, the check: an administrator closes both and unlocks; anyone
    // else closes the dialog only, leaves the alert and the lock, and is told why. No connection
    // also ends the waiting state.
    void check_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("warning");
        QTest::newRow("administrator") << kAdmin << kAdminPassword << false << true << "";
        // The credentials are right here, so "/me" accepts them and the refusal comes from the
        // role record.
        QTest::newRow("cashier") << kCashier << kCashierPassword << false << false << "Akses tidak valid";
        // Eight characters, long enough for the form's rule, so the request is sent and the office
        // does the refusing.
        QTest::newRow("wrong password") << kAdmin << "salah123" << false << false << "Invalid email or password";
        // An empty warning on a row that stays locked means that some message must appear, without
        // fixing its text.
        QTest::newRow("no connection") << kAdmin << kAdminPassword << true << false << "";
    }
    void check()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, dropped);
        QFETCH(bool, unlocked);
        QFETCH(QString, warning);
        // The fault hits one request, and the anchored pattern limits it to "/me" itself.
        if (dropped) {
            Fault f;
            f.times = 1;
            f.drop = Fault::DropBeforeHandling;
            m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/me$"), f);
        }
        PaymentController checkout;
        checkout.isDiscountLocked = true;
        // Depths are compared relative to this one: the alert makes it one more, the dialog two
        // more. A refusal must end at one more, an unlock back at the start.
        const int before = Navigator::instance().depth();
        checkout.handleUpdateForbidden();
        QCOMPARE(Navigator::instance().depth(), before + 1);
        checkout.temporaryLogin();
        QCOMPARE(Navigator::instance().depth(), before + 2);

        // Attached before the check starts, so that no emission is missed; every outcome must emit
        // exactly once.
        QSignalSpy finished(&checkout, &PaymentController::adminVerificationFinished);
        QCOMPARE(waitTask(checkout.verifyAdministrator(email, password)), unlocked);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!checkout.isVerifyingAdmin);
        QCOMPARE(checkout.isDiscountLocked, !unlocked);
        // Unlocked: dialog and alert gone; otherwise the alert stays for another try.
        QCOMPARE(Navigator::instance().depth(), unlocked ? before : before + 1);
        // (The request layer may show a refusal of its own before the check's warning.)
        if (unlocked)
            QVERIFY(m_warnings.isEmpty());
        else if (!warning.isEmpty())
            QCOMPARE(m_warnings.last(), warning);
        else
            QVERIFY(!m_warnings.isEmpty());
        // The refusal for lack of rights belongs to the cashier row alone; a wrong password or a
        // lost connection must not be reported that way.
        QCOMPARE(m_warnings.contains(QStringLiteral("Akses tidak valid")), warning == u"Akses tidak valid");
    }

    // A second press while the check runs sends nothing more.
    void secondPressWhileChecking()
    {
        Fault slow;
        slow.times = 1;
        // Holds the answer back long enough for the second call to arrive while the first is still
        // waiting.
        slow.delayMs = 300;
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/me$"), slow);
        PaymentController checkout;
        checkout.isDiscountLocked = true;
        // A QCoro task starts at once and runs to its first suspension, so the flag can be checked
        // before anything waits for the task.
        QCoro::Task<bool> first = checkout.verifyAdministrator(kAdmin, kAdminPassword);
        QVERIFY(checkout.isVerifyingAdmin);
        // Returns false without disturbing the first check, which still unlocks afterwards.
        QVERIFY(!waitTask(checkout.verifyAdministrator(kAdmin, kAdminPassword)));
        QVERIFY(waitTask(std::move(first)));
        QCOMPARE(meRequests(), 1);
    }

    // The typed e-mail and password reach no log line (with the request log on) and no preference.
    void credentialsKeptNowhere()
    {
        const QString password = QStringLiteral("Rahasia!77");
        const QString email = QStringLiteral("boss@toko.test");
        // The account needs both parts: the user entry lets "/me" accept the password, and the
        // role record with the same e-mail and is_admin set makes the check succeed.
        m_office->seed(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"email", email}, {"password", password}, {"companies", QJsonArray{"toko.demo"}}}}},
            {"data", QJsonObject{{"toko.demo", QJsonObject{{"user_roles", QJsonArray{QJsonObject{
                {"id", "r-boss"}, {"email", email}, {"role", QJsonObject{{"id", "admin"}, {"is_admin", true}}}}}}}}}}});
        g_previousFilter = QLoggingCategory::installFilter(requestLogOn);
        g_log.clear();
        g_previous = qInstallMessageHandler(keepLine);
        PaymentController checkout;
        checkout.isDiscountLocked = true;
        const bool unlockedFirst = waitTask(checkout.verifyAdministrator(email, password));
        // Also long enough for the form's rule, so a refused sign-in goes through the log as well
        // as an accepted one.
        const bool unlockedWrong = waitTask(checkout.verifyAdministrator(email, QStringLiteral("Salah!7788")));
        // Handler and filter are put back before the first QVERIFY, because a failing QVERIFY
        // returns from the function and would leave them installed for later tests.
        qInstallMessageHandler(g_previous);
        QLoggingCategory::installFilter(g_previousFilter);
        QVERIFY(unlockedFirst);
        QVERIFY(!unlockedWrong);
        QVERIFY(!g_log.isEmpty()); // the request log was on
        // The "email:password" pair in Base64, the form an HTTP Basic header carries; a search for
        // the plain text would not find it.
        const QByteArray basic = (email + u':' + password).toUtf8().toBase64();
        for (const QString &line : std::as_const(g_log)) {
            QVERIFY2(!line.contains(password), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("Salah!7788")), qPrintable(line));
            QVERIFY2(!line.contains(email, Qt::CaseInsensitive), qPrintable(line));
            // In a URL the "@" becomes "%40", giving "boss%40toko.test", which the plain search
            // above does not match.
            QVERIFY2(!line.contains(QString::fromLatin1(QUrl::toPercentEncoding(email))), qPrintable(line));
            QVERIFY2(!line.contains(QString::fromLatin1(basic)), qPrintable(line));
        }
        // Searches the raw bytes of the file on disk, so a stored credential is found under
        // whatever key it was written.
        QFile stored(Preferences::instance()->filePath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray prefs = stored.readAll();
        QVERIFY(!prefs.contains(password.toUtf8()));
        QVERIFY(!prefs.contains(email.toUtf8()));
        QVERIFY(!prefs.contains(basic));
    }
};

// Runs on a QCoreApplication, which gives the coroutines an event loop without needing a display.
QTEST_GUILESS_MAIN(TestCheckoutAdmin)
#include "tst_checkoutadmin.moc"
