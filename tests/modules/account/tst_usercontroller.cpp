// The sign-in controller against the stand-in back office over real HTTP: the company step and its
// routes, the wipe rule, the failure messages, the environments, on-premise, reset, profile,
// sign-up and the users list.

#include "modules/account/controllers/usercontroller.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/account/repositories/userrepository.h"

#include "backoffice.h"
#include "localinvoices.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/start/splashcontroller.h"
#include "modules/outlet/outletsessionsteps.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUuid>

// Allows Environment as a test column, as setLoginType_data() needs. It stands at global scope
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Environment)

namespace {

// Given by user() to every fixture user it makes; the service account has a password of its own.
const QString kPassword = QStringLiteral("rahasia1");
const QString kService = QStringLiteral("service@nelto.test");
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));

QJsonObject role(const QString &id, const QString &email, const QJsonArray &restricted = {})
{
    return {{"id", id}, {"email", email}, {"name", email.section('@', 0, 0)}, {"mobile_phone", "+15551234"},
            {"role", QJsonObject{{"id", "kasir"}, {"name", "Kasir"}, {"is_admin", false}}},
            {"acl", QJsonObject{}}, {"restricted_departments", restricted}, {"attachments", QJsonArray{}}};
}

QJsonObject outlet(const QString &id, const QString &name)
{
    // The text field is what opening an outlet turns into a local transaction setting.
    // signInSequence() looks for it as "Terima kasih Pusat" under the key "receipt_note".
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}, {"is_active", true},
            {"other_fields", QJsonArray{QJsonObject{{"id", "f-" + id}, {"type", "text"}, {"key", "receipt_note"},
                                                    {"value", "Terima kasih " + name}}}}};
}

QJsonObject user(const QString &email, const QJsonArray &companies)
{
    // The companies are slugs and have to match the slugs and data keys in fixture().
    return {{"email", email}, {"password", kPassword}, {"first_name", email.section('@', 0, 0)},
            {"last_name", "Toko"}, {"companies", companies}};
}

// One company with one outlet, two companies, none, two outlets, a role limited to two of three
// outlets, a company without outlets; "satu.demo" has twelve users for the paging.
QJsonObject fixture()
{
    // Two named users and u1 to u10 make twelve. The users list takes ten to a page, so exactly
    // two are left for the second page.
    QJsonArray satuRoles{role("r-one", "one@toko.test"), role("r-two", "two@toko.test")};
    for (int i = 1; i <= 10; ++i)
        satuRoles.append(role(QStringLiteral("r-u%1").arg(i), QStringLiteral("u%1@toko.test").arg(i)));
    // The order is out-c before out-a on purpose for the comparison: the outlets request is
    // expected to list them in this same order.
    const QJsonArray limitedTo{QJsonObject{{"id", "out-c"}}, QJsonObject{{"id", "out-a"}}};
    // Three places have to agree for a user to get through: the slug under "companies", the same
    // slug in the user's own list, and a role with the user's e-mail in that company's data.
    return QJsonObject{
        {"companies", QJsonArray{QJsonObject{{"slug", "satu.demo"}, {"name", "Satu"}},
                                 QJsonObject{{"slug", "dua.demo"}, {"name", "Dua"}},
                                 QJsonObject{{"slug", "banyak.demo"}, {"name", "Banyak"}},
                                 QJsonObject{{"slug", "kosong.demo"}, {"name", "Kosong"}}}},
        {"users", QJsonArray{user("one@toko.test", {"satu.demo"}), user("two@toko.test", {"satu.demo", "dua.demo"}),
                             user("none@toko.test", {}), user("many@toko.test", {"banyak.demo"}),
                             user("limited@toko.test", {"banyak.demo"}), user("empty@toko.test", {"kosong.demo"}),
                             QJsonObject{{"email", kService}, {"password", "layanan"}, {"companies", QJsonArray{}}}}},
        {"data", QJsonObject{
                     {"satu.demo", QJsonObject{{"user_roles", satuRoles}, {"departments", QJsonArray{outlet("out-1", "Pusat")}}}},
                     {"dua.demo", QJsonObject{{"user_roles", QJsonArray{role("r-dua", "two@toko.test")}},
                                              {"departments", QJsonArray{outlet("out-d", "Dua")}}}},
                     {"banyak.demo", QJsonObject{{"user_roles", QJsonArray{role("r-many", "many@toko.test"),
                                                                          role("r-limited", "limited@toko.test", limitedTo)}},
                                                 {"departments", QJsonArray{outlet("out-a", "A"), outlet("out-b", "B"),
                                                                            outlet("out-c", "C")}}}},
                     {"kosong.demo", QJsonObject{{"user_roles", QJsonArray{role("r-empty", "empty@toko.test")}},
                                                 {"departments", QJsonArray{}}}}}}};
}

QString decoded(const QString &query)
{
    // Filters hold characters such as "[" and "$" that may travel percent-encoded; decoding lets
    // the tests compare them in readable form.
    return QUrl::fromPercentEncoding(query.toUtf8());
}

} // namespace

class TestUserController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sign-in and the company choice open companies and outlets through the outlet feature, as in the app.
        OutletSessionSteps::install();
        // Database and preferences files both live in this folder, so the run stops here if it
        // could not be made.
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        // The platform is fixed so that results do not depend on the machine running the tests;
        // cleanupTestCase() lifts this again.
        PlatformType::setOsOverride(Os::linux);
        m_office.seed(fixture());
        addStartRoutes(m_office);
        addUserRoutes(m_office);
        QVERIFY(m_office.listen());
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/signin", "/home", "/companies", "/outlets", "/create-form-view"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Whole snacks are kept, not just their texts, because some tests need the kind, the
        // action label or the id. The connection lasts for the whole run, and init() empties the
        // list.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks.append(s); });
    }

    void init()
    {
        pointAt(m_office.apiUrl());
        // A new file for each data row, numbered by m_run, keeps stored sessions from passing
        // between rows.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        // Set after pointAt(), which reloads Config, so production is in force whatever
        // environment the last case chose.
        Config::setEnvironment(Environment::prod);
        Container::instance().reset();
        Navigator::instance().reset();
        // One sign-in page at the bottom of the stack is the starting point that the expected
        // stacks below are written against.
        Navigator::instance().replace(QStringLiteral("/signin"));
        // The database folder is shared by the whole run, unlike the preferences, so its contents
        // have to be emptied for each case.
        DBProvider::db().deleteAll(true);
        m_office.clearFaults();
        m_office.clearRequests();
        m_snacks.clear();
    }

    void cleanup()
    {
        // The navigator and the container are shared by all cases; pages and controllers left in
        // them would be found by the next one.
        Navigator::instance().reset();
        Container::instance().reset();
        // A sign-in puts the user's language in force.
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }

    void cleanupTestCase() { PlatformType::setOsOverride(std::nullopt); }

    // Where the company step leaves the user, what it stores, and whether the local store is wiped.
    void signInSequence_data()
    {
        // The rows fix the wipe rule: the local store goes when both the last company and the last
        // outlet differ from the new ones, and a first sign-in counts as both differing. If either
        // one matches, the store stays.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("lastCompany");   // "" : never signed out
        QTest::addColumn<QString>("lastOutlet");
        QTest::addColumn<QStringList>("stack");
        // In the rows that end at "/home", this argument has the same value as the wiped column.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("stored");   // of company, userRole, outlet
        QTest::addColumn<bool>("wiped");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("outletFilter"); // in the outlets request, decoded
        // The answer to the question about the unsent sale (asked before a wipe); none: not asked.
        QTest::addColumn<QVariant>("answer");

        const QStringList home{"/home"};
        const QStringList all{"company", "userRole", "outlet"};
        const QString none;
        QTest::newRow("first sign-in") << "one@toko.test" << "login" << none << none << home << QVariant(true) << all << true << none << none << QVariant(true);
        // Both ids match what the last sign-out left, so nothing is asked and nothing is deleted.
        QTest::newRow("same company and outlet") << "one@toko.test" << "login" << "satu.demo" << "out-1" << home << QVariant(false) << all << false << none << none << QVariant();
        // The company differs from "satu.demo" but the outlet id is the same "out-1"; one match is
        // enough to keep the store.
        QTest::newRow("other company, same outlet id") << "one@toko.test" << "login" << "lain.demo" << "out-1" << home << QVariant(false) << all << false << none << none << QVariant();
        QTest::newRow("same company, other outlet") << "one@toko.test" << "login" << "satu.demo" << "out-9" << home << QVariant(false) << all << false << none << none << QVariant();
        // "lain.demo" and "out-9" both differ from "satu.demo" and "out-1", so the question is
        // asked and, on yes, the store is wiped.
        QTest::newRow("both changed") << "one@toko.test" << "login" << "lain.demo" << "out-9" << home << QVariant(true) << all << true << none << none << QVariant(true);
        // The same change as above with the answer no: the user stays on the sign-in page, none of
        // the three keys is stored and both invoices remain.
        QTest::newRow("both changed, unsent sale kept") << "one@toko.test" << "login" << "lain.demo" << "out-9" << QStringList{"/signin"} << QVariant() << QStringList{} << false << none << none << QVariant(false);
        QTest::newRow("after sign-up") << "one@toko.test" << "register" << "satu.demo" << "out-1" << home << QVariant(false) << all << false << none << none << QVariant();
        // With more than one company the list opens above the sign-in page, and nothing is stored
        // until one is chosen.
        QTest::newRow("two companies") << "two@toko.test" << "login" << none << none << QStringList{"/signin", "/companies"} << QVariant() << QStringList{} << false << none << none << QVariant();
        // A single company is opened at once, so company and role are stored; the outlet is
        // missing because the user still has to choose it.
        QTest::newRow("two outlets") << "many@toko.test" << "login" << none << none << QStringList{"/signin", "/outlets"} << QVariant(false) << QStringList{"company", "userRole"} << false << none << none << QVariant();
        // Two of the three outlets remain, which is still a choice. The restriction shows up as a
        // filter in the request itself.
        QTest::newRow("role limited to two outlets") << "limited@toko.test" << "login" << none << none << QStringList{"/signin", "/outlets"} << QVariant(false) << QStringList{"company", "userRole"} << false << none << "id[$in]=[out-c,out-a]" << QVariant();
        // Company and role are already stored when the empty outlet list is found, so they stay
        // although the user gets no further.
        QTest::newRow("no outlet") << "empty@toko.test" << "login" << none << none << QStringList{"/signin"} << QVariant() << QStringList{"company", "userRole"} << false << UserController::noOutletMessage << none << QVariant();
    }

    void signInSequence()
    {
        QFETCH(QString, email);
        QFETCH(QString, origin);
        QFETCH(QString, lastCompany);
        QFETCH(QString, lastOutlet);
        QFETCH(QStringList, stack);
        QFETCH(QVariant, argument);
        QFETCH(QStringList, stored);
        QFETCH(bool, wiped);
        QFETCH(QString, warning);
        QFETCH(QString, outletFilter);
        QFETCH(QVariant, answer);

        // Filled by the handler below through a reference, so the handler has to be disconnected
        // before this list goes out of scope.
        QStringList questions;
        auto asked = connect(&Navigator::instance(), &Navigator::pagePushed, this,
                             [&questions, answer](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
                                 // Ordinary pages raise the same signal; only dialogs are
                                 // questions to be answered.
                                 if (!dialog)
                                     return;
                                 questions << props.value("message").toString();
                                 // The answer is given from the event loop and not inside the
                                 // signal, so that the code that opened the dialog can first
                                 // return and start waiting for it. The id and the answer are
                                 // copied, since the lambda runs later.
                                 QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
                             });
        Preferences *prefs = Preferences::instance();
        // An empty company leaves both keys unset, which is the state of a device nobody has
        // signed out of yet.
        if (!lastCompany.isEmpty()) {
            prefs->setString("last_logged_in", lastCompany);
            prefs->setString("last_logged_in_dept", lastOutlet);
        }
        // Set beforehand so that the wipe has something to clear: it must be false after a wipe
        // and still true without one.
        prefs->setBool("isProductSyncComplete", true);
        // One sent and one unsent sale. The unsent one is the reason for the question, whose text
        // expects the number "1".
        DBProvider::db().salesInvoiceAdd(invoice("INV-SENT", true));
        DBProvider::db().salesInvoiceAdd(invoice("INV-LOCAL", false));

        // Asked in the language before the sign-in: the session's is put in force only after it.
        const QStringList question = answer.isValid() ? QStringList{Lang::t("unsynced_documents_will_be_deleted", {"1", "0"})}
                                                      : QStringList{};
        UserController c;
        waitTask(c.loginWithEmail(LoginInput{email, kPassword}, origin));

        Navigator &nav = Navigator::instance();
        // Polled instead of compared once, as the page change may arrive a turn of the event loop
        // later.
        QTRY_COMPARE(nav.stackNames(), stack);
        QCOMPARE(nav.currentArgument(), argument);
        QVERIFY(!c.signingIn());
        // Comparing the two truth values tests both directions: a key the row names must be there,
        // and one it does not name must not.
        for (const char *key : {"company", "userRole", "outlet"})
            QVERIFY2(prefs->contains(QLatin1String(key)) == stored.contains(QLatin1String(key)), key);
        // Every row that stores an outlet ends in "satu.demo", whose single outlet is "out-1", so
        // the values below are the same for all of them.
        if (stored.contains("outlet")) {
            const QJsonObject chosen = QJsonDocument::fromJson(prefs->getString("outlet").toUtf8()).object();
            QCOMPARE(chosen.value("id").toString(), QStringLiteral("out-1"));
            const QList<TransactionSetting> settings = DBProvider::db().settingTransactionGet();
            // Exactly one setting, even in the rows that wipe: the outlet's settings are still
            // there once the sign-in has ended.
            QCOMPARE(settings.size(), 1);
            QCOMPARE(settings.first().key, QStringLiteral("receipt_note"));
            QCOMPARE(settings.first().value, QStringLiteral("Terima kasih Pusat"));
        }
        // From here on no question is expected, and the handler refers to a list local to this
        // slot.
        disconnect(asked);
        // The unsent sale goes only once the user let it go; sent ones go with every wipe.
        const QStringList kept = wiped ? QStringList{} : QStringList{"INV-LOCAL", "INV-SENT"};
        QCOMPARE(storedInvoices(), kept);
        QCOMPARE(prefs->getBool("isProductSyncComplete"), !wiped);
        // Checks the wording and the number of questions: an empty list means that the user was
        // not asked at all.
        QCOMPARE(questions, question);

        QStringList warnings;
        for (const Notifier::Snack &s : std::as_const(m_snacks))
            warnings << s.text;
        // Snacks of every kind are in this list, so any message beyond the expected warning fails
        // the row.
        QCOMPARE(warnings, warning.isEmpty() ? QStringList{} : QStringList{warning});

        // Keeps the query of the last "/departments" request; it stays empty if the row never got
        // that far, which passes as "no filter".
        QString outletsQuery;
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.path == u"/departments")
                outletsQuery = decoded(r.query);
        }
        // Without a restriction the filter has to be absent altogether, not sent with an empty
        // list.
        if (outletFilter.isEmpty())
            QVERIFY2(!outletsQuery.contains("id[$in]"), qPrintable(outletsQuery));
        else
            QVERIFY2(outletsQuery.contains("&" + outletFilter), qPrintable(outletsQuery));
        // After a sign-up the new company sells without stock: one update of that setting, on.
        const auto stockUpdates = [this] {
            // Collected anew from the request log at each call, because the polling check below
            // repeats the call until the update has arrived.
            QList<QJsonValue> values;
            for (const LoggedRequest &r : m_office.requests()) {
                if (r.method == u"PATCH" && r.path == u"/company_settings/inventory.is_allow_negative_stock")
                    values << r.json().toObject().value("value");
            }
            return values;
        };
        if (origin == u"register") {
            // The sign-in does not wait for this update, so both the request and the stored value
            // are polled for.
            QTRY_COMPARE(stockUpdates(), QList<QJsonValue>{QJsonValue(true)});
            QTRY_VERIFY(prefs->getBool("inventory.is_allow_negative_stock"));
            // The update ends by storing the company read again: let it end within this case.
            CompaniesController *companies = Container::instance().find<CompaniesController>();
            QVERIFY(companies);
            // Waiting here keeps the late write of the company out of the next row's preferences
            // file.
            QTRY_VERIFY(!companies->isSaving());
        } else {
            // A plain sign-in must leave the company's stock setting alone.
            QCOMPARE(stockUpdates(), QList<QJsonValue>{});
        }
    }

    // Production lists only the current platform's companies; an on-premise server has no such filter.
    void companyFilter_data()
    {
        QTest::addColumn<bool>("onPremise");
        QTest::addColumn<bool>("versioned");
        QTest::newRow("production") << false << true;
        QTest::newRow("on-premise") << true << false;
    }

    void companyFilter()
    {
        QFETCH(bool, onPremise);
        QFETCH(bool, versioned);
        UserController c;
        if (onPremise)
            c.selectOnPremise(m_office.baseUrl());
        waitTask(c.loginWithEmail(LoginInput{"one@toko.test", kPassword}, "login"));
        // Reaching home shows that the company step ran, so a missing filter is not simply a
        // missing request.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QString companiesQuery;
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.path == u"/user_companies")
                companiesQuery = decoded(r.query);
        }
        QCOMPARE(companiesQuery.contains("&company[version]=2"), versioned);
    }

    // Without a company the warning offers the create-company form; its "created" runs the step again.
    void noCompanyOffersTheCreateForm()
    {
        UserController c;
        waitTask(c.loginWithEmail(LoginInput{"none@toko.test", kPassword}, "login"));
        QCOMPARE(m_snacks.size(), 1);
        // Copied rather than referred to: a second snack is appended to the list later, and that
        // can move its elements.
        const Notifier::Snack offer = m_snacks.first();
        QCOMPARE(offer.kind, Notifier::Kind::Warning);
        QCOMPARE(offer.text, Lang::t("you_do_not_own_company_data"));
        QCOMPARE(offer.actionLabel, Lang::t("title_create_company"));
        QVERIFY(!Preferences::instance()->contains("company"));

        // Stands for the user pressing the button on the snack.
        Notifier::instance()->runAction(offer.id);
        Navigator &nav = Navigator::instance();
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/create-form-view"));
        // The form is told which page it was opened from.
        QCOMPARE(nav.currentArgument().toString(), QStringLiteral("/signin"));
        const auto companyCalls = [this] {
            int n = 0;
            for (const LoggedRequest &r : m_office.requests())
                n += r.path == u"/user_companies";
            return n;
        };
        // Opening the form must not ask for the companies again; that waits until the form reports
        // a result.
        QCOMPARE(companyCalls(), 1);
        nav.close(QStringLiteral("created"));
        QTRY_COMPARE(companyCalls(), 2);
        QTRY_COMPARE(m_snacks.size(), 2);
    }

    void failureMessages_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody answers
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("relogin");
        // The text comes from the failed connection, since there is no answer to take a message
        // from.
        QTest::newRow("no answer") << 0 << QByteArray() << "Connection refused" << false;
        QTest::newRow("error object") << 401 << QByteArray(R"({"error":{"code":401,"message":"Invalid credentials"}})")
                                      << "Invalid credentials" << false;
        // The same status 401 as the row before; it is the server's wording that makes this one a
        // request to sign in again.
        QTest::newRow("re-login asked") << 401 << QByteArray(R"({"error":{"code":401,"message":"Please Re-Login"}})")
                                        << "Please Re-Login" << true;
        // "oops" is not JSON, so there is no server message to show and the general failure text
        // takes its place.
        QTest::newRow("answer without an error object") << 500 << QByteArray("oops") << UserController::defaultFailure << false;
    }

    void failureMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, relogin);
        // Nothing is expected to listen on port 9 of the local machine, so the connection is
        // refused at once instead of timing out.
        if (status == 0)
            pointAt(QStringLiteral("http://127.0.0.1:9/api/v2"));
        else
            m_office.addFault(QString(), "/me", Fault{.status = status, .body = body});

        UserController c;
        c.changeEmail("one@toko.test");
        c.changePassword(kPassword);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.loginWithEmail(LoginInput{c.email(), c.password()}, "login")));
        QStringList warnings;
        for (const Notifier::Snack &s : std::as_const(m_snacks)) {
            if (s.kind == Notifier::Kind::Warning)
                warnings << s.text;
        }
        // The message has to be among the warnings; others may be shown beside it.
        QVERIFY2(warnings.contains(message), qPrintable(warnings.join(" | ")));
        QCOMPARE(c.reloginNeeded(), relogin);
        // After "Please Re-Login" the field is emptied, because the next thing typed there is a
        // token. After the other failures the password stays for another try.
        QCOMPARE(c.password(), relogin ? QString() : kPassword);
        QVERIFY(!c.signingIn());
        QVERIFY(!Preferences::instance()->contains("access_token"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/signin"));
    }

    // A second submit while the first waits for its answer sends nothing.
    void secondSubmitWhileSigningIn()
    {
        // The delay keeps the first sign-in waiting long enough for a second submit to fall into
        // it.
        m_office.addFault("", "/me", Fault{.delayMs = 300});
        UserController c;
        c.changeEmail("one@toko.test");
        c.changePassword(kPassword);
        // submit() returns without waiting, so the next line polls until the first sign-in is
        // really under way. Submitting again before that would not test the guard.
        c.submit();
        QTRY_VERIFY(c.signingIn());
        // This returns while the first sign-in is still waiting for "/me".
        waitTask(c.handleSubmit());
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QVERIFY(!c.signingIn());
        int me = 0;
        for (const LoggedRequest &r : m_office.requests())
            me += r.path == u"/me";
        // Counted at the end, when a request from the second submit would be in the log as well.
        QCOMPARE(me, 1);
    }

    // "PROD Token": the typed e-mail and token are the session; after "Please Re-Login" the typed
    // token is a refresh token that "/me" exchanges.
    void prodToken_data()
    {
        QTest::addColumn<bool>("relogin");
        QTest::newRow("access token") << false;
        QTest::newRow("refresh token after re-login") << true;
    }

    void prodToken()
    {
        QFETCH(bool, relogin);
        const QString email = QStringLiteral("one@toko.test");
        UserController c;
        // Replaced below in the re-login row; in the other row this token is typed as it is and
        // becomes the session.
        QString token = m_office.issueToken(email);
        if (relogin) {
            UserRepository repository;
            waitTask(repository.loginWithEmail(LoginInput{email, kPassword}));
            token = Preferences::instance()->getString("refresh_token");
            // This fault has to be used up by the failed sign-in just below, because the later
            // "/me" request that exchanges the refresh token must succeed.
            m_office.addFault("", "/me", Fault{.status = 401, .body = R"({"error":{"message":"Please Re-Login"}})"});
            try {
                waitTask(c.loginWithEmail(LoginInput{email, "x"}, "login"));
            } catch (...) {
            }
            QVERIFY(c.reloginNeeded());
            // Removes the two sign-ins of the preparation from the log, so that the count below
            // covers the token submit alone.
            m_office.clearRequests();
        }
        c.chooseProdToken();
        QCOMPARE(c.label(), UserController::prodTokenLabel);
        c.changeEmail(email);
        c.changePassword(token);
        waitTask(c.handleSubmit());

        QList<LoggedRequest> me;
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.path == u"/me")
                me << r;
        }
        // A typed access token needs no exchange and sends no "/me"; a refresh token is exchanged
        // exactly once.
        QCOMPARE(me.size(), relogin ? 1 : 0);
        // The credential is the text "refresh_token:" followed by the token, in Base64, where an
        // ordinary sign-in would put e-mail and password.
        if (relogin)
            QCOMPARE(me.first().headers.value("authorization"), "Bearer " + ("refresh_token:" + token).toUtf8().toBase64());
        Preferences *prefs = Preferences::instance();
        QCOMPARE(prefs->getString("email"), email);
        // In the re-login row the typed text is a refresh token and "/me" supplies the access
        // token, so the two are compared only in the other row.
        if (!relogin)
            QCOMPARE(prefs->getString("access_token"), token);
        QVERIFY(!c.reloginNeeded());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
    }

    void setLoginType_data()
    {
        QTest::addColumn<QVariant>("env");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("onPremise");
        const QString server = QStringLiteral("http://10.0.0.5:8080");
        // An invalid QVariant means that the preference is not written at all, which differs from
        // storing an empty text.
        QTest::newRow("never chosen") << QVariant() << Environment::prod << "" << "";
        QTest::newRow("dev") << QVariant("dev") << Environment::dev << "DEV" << "";
        // "local" runs in the dev environment but keeps its own label, and it is the one row in
        // which the stored server address is put to use.
        QTest::newRow("local") << QVariant("local") << Environment::dev << "LOCAL" << server;
        QTest::newRow("kora") << QVariant("kora") << Environment::kora << "KORA" << "";
        QTest::newRow("prod") << QVariant("prod") << Environment::prod << "" << "";
        // An unknown name falls back to production, yet the label still shows what was stored, in
        // capitals.
        QTest::newRow("unknown") << QVariant("staging") << Environment::prod << "STAGING" << "";
    }

    void setLoginType()
    {
        QFETCH(QVariant, env);
        QFETCH(Environment, environment);
        QFETCH(QString, label);
        QFETCH(QString, onPremise);
        Preferences *prefs = Preferences::instance();
        // Stored in every row, so an empty expected address shows that it was passed over and not
        // that there was none.
        prefs->setString("localUrl", "http://10.0.0.5:8080");
        if (env.isValid())
            prefs->setString("env", env.toString());
        Config::reload();
        UserController c;
        c.setLoginType();
        QCOMPARE(toString(Config::environment()), toString(environment));
        QCOMPARE(c.label(), label);
        QCOMPARE(Config::onPremiseAddress(), onPremise);
    }

    // Back to production from the developer chooser survives a restart.
    void developerChoiceSurvivesRestart()
    {
        {
            // The inner block ends this controller before the restart, so the second one can learn
            // of the choice only from what was stored.
            UserController c;
            c.setLoginType();
            c.setEnv("dev");
            QCOMPARE(c.label(), QStringLiteral("DEV"));
            QCOMPARE(toString(Config::environment()), toString(Environment::dev));
            c.setEnv("prod");
        }
        // Together with a new controller, reading Config again stands for the next start of the
        // app.
        Config::reload();
        UserController restarted;
        restarted.setLoginType();
        // "prod" is stored by name, while the label stays empty, as it does when nothing was ever
        // chosen.
        QCOMPARE(Preferences::instance()->getString("env"), QStringLiteral("prod"));
        QCOMPARE(restarted.label(), QString());
        QCOMPARE(toString(Config::environment()), toString(Environment::prod));
    }

    // The on-premise choice is the next start's environment; leaving it is production again.
    void onPremiseChoiceAndNextStart()
    {
        const QString server = m_office.baseUrl();
        UserController c;
        c.selectOnPremise(server);
        QCOMPARE(Preferences::instance()->getString("localUrl"), server);
        QCOMPARE(toString(Config::environment()), toString(Environment::local));
        // These two calls repeat what a start does: Config forgets its state and the splash step
        // sets the environment from the preferences.
        Config::reload();
        SplashController::applyEnvironment();
        QCOMPARE(toString(Config::environment()), toString(Environment::local));
        QCOMPARE(Config::onPremiseAddress(), server);

        Navigator::instance().push(QStringLiteral("/signin"), {}, true);
        c.leaveOnPremise();
        // The key stays and its value is emptied. Checking both tells this apart from a key that
        // was removed.
        QVERIFY(Preferences::instance()->contains("localUrl"));
        QCOMPARE(Preferences::instance()->getString("localUrl"), QString());
        QCOMPARE(toString(Config::environment()), toString(Environment::prod));
        Config::reload();
        SplashController::applyEnvironment();
        QCOMPARE(toString(Config::environment()), toString(Environment::prod));
    }

    // The demo cashier signs in on a server of its own address and reaches home.
    void demoCashierOnPremise()
    {
        BackOffice demo;
        demo.setClientId(m_office.clientId());
        demo.setClientSecret(m_office.clientSecret());
        QVERIFY(demo.loadDemoData());
        addStartRoutes(demo);
        addUserRoutes(demo);
        QVERIFY(demo.listen());
        // With production out of reach, a request that ignores the on-premise address fails
        // instead of passing unnoticed.
        pointAt(QStringLiteral("http://127.0.0.1:9/api/v2")); // production is unreachable here
        UserController c;
        c.selectOnPremise(demo.baseUrl());
        c.changeEmailOnPremise("cashier@demo.test");
        c.changePasswordOnPremise("kasir1234");
        waitTask(c.handleSubmitOnPremise());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QVERIFY(!demo.requests().isEmpty());
        QVERIFY(m_office.requests().isEmpty());
    }

    // Under "DEV" the token switch changes only the field: the sign-in still sends the e-mail and
    // password to "/me", on the server the developer typed.
    void devTokenModeSignsInByEmail()
    {
        Preferences::instance()->setString("env", "dev");
        UserController c;
        c.setLoginType();
        QCOMPARE(c.label(), QStringLiteral("DEV"));
        // The switch changes the input field; under "DEV" it must not lead to the token sign-in
        // that "PROD Token" has.
        c.enableToken(true);
        // The typed address is both used for the requests and stored, as the later check of
        // "localUrl" shows.
        c.changeLocalUrl(m_office.baseUrl());
        c.changeEmail("one@toko.test");
        c.changePassword(kPassword);
        waitTask(c.handleSubmit());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QCOMPARE(Preferences::instance()->getString("localUrl"), m_office.baseUrl());
        QList<LoggedRequest> me;
        for (const LoggedRequest &r : m_office.requests())
            if (r.path == u"/me")
                me << r;
        QCOMPARE(me.size(), 1);
        // "Bearer " is seven characters long; what follows is Base64 and decodes to the e-mail, a
        // colon and the password.
        const QString credentials = QString::fromUtf8(QByteArray::fromBase64(me.at(0).headers.value("authorization").mid(7).toUtf8()));
        QCOMPARE(credentials, "one@toko.test:" + kPassword);
        // Takes the typed server out of Config again, so that it does not stay as the address for
        // later cases.
        Config::setOnPremiseAddress(QString());
    }

    // The reset answers its outcome, and the service account's session goes either way.
    void reset_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("ok");
        QTest::newRow("registered") << "one@toko.test" << true;
        QTest::newRow("unknown") << "siapa@toko.test" << false;
    }

    void reset()
    {
        QFETCH(QString, email);
        QFETCH(bool, ok);
        Preferences *prefs = Preferences::instance();
        // These two keys do not belong to the service account's session and have to survive its
        // removal.
        prefs->setString("env", "prod");
        prefs->setString("last_logged_in", "satu.demo");
        UserController c;
        // requestReset() returns no result to wait for; the outcome arrives as the argument of
        // this signal, so the spy is set up before the call.
        QSignalSpy finished(&c, &UserController::resetFinished);
        c.requestReset(email);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), ok);
        QVERIFY(!c.resetting());
        const QStringList left = prefs->keys();
        // The keys that the service account's sign-in stores; leaving any of them would keep that
        // account signed in on the device.
        for (const char *key : {"user", "is_global", "access_token", "refresh_token", "expired_at", "email"})
            QVERIFY2(!left.contains(QLatin1String(key)), key);
        QCOMPARE(prefs->getString("env"), QStringLiteral("prod"));
        QCOMPARE(prefs->getString("last_logged_in"), QStringLiteral("satu.demo"));
        // Success is reported through the signal alone, so no success snack may appear in either
        // row.
        for (const Notifier::Snack &s : std::as_const(m_snacks))
            QVERIFY(s.kind != Notifier::Kind::Success);
    }

    void profilePhone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");
        QTest::newRow("international") << "+15551234" << "+15551234";
        QTest::newRow("with +62") << "+62812345678" << "+62812345678";
        // A leading 0 marks a national number and is replaced by "+62": 0812345678 becomes
        // +62812345678.
        QTest::newRow("national") << "0812345678" << "+62812345678";
        // A missing number is held as a dash, and the next row shows that the dash is left as it
        // is.
        QTest::newRow("empty") << "" << "-";
        QTest::newRow("dash") << "-" << "-";
    }

    void profilePhone()
    {
        QFETCH(QString, stored);
        QTEST(UserController::profilePhone(stored), "held");
    }

    // An unparsable number shows as stored, without a number record, and the profile still loads.
    void profileWithUnparsablePhone()
    {
        // The session has to exist before getUsers(), which loads the profile of the signed-in
        // user.
        signInAs("one@toko.test");
        // "12ab" has letters in it and cannot be read as a phone number. It is changed on the
        // server, so it arrives by the same way as real data.
        m_office.update("satu.demo", "user_roles", "r-one", QJsonObject{{"mobile_phone", "12ab"}});
        UserController c;
        waitTask(c.getUsers());
        QVERIFY(!c.loadingProfile());
        QCOMPARE(c.profileId(), QStringLiteral("r-one"));
        QCOMPARE(c.phoneShown(), QStringLiteral("12ab"));
        QVERIFY(c.phoneRecord().isEmpty());
        QCOMPARE(c.profileEmail(), QStringLiteral("one@toko.test"));
    }

    void updateProfile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("saved") << "Satu Baru" << false;
        QTest::newRow("empty name refused") << "" << true;
    }

    // A refused save reaches the caller; the current photo again uploads nothing and is kept.
    void updateProfile()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        signInAs("one@toko.test");
        // A new id for each run; the same id links the stored file, its URL and the role's
        // attachment entry below.
        const QString fileId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_office.insert(QString(), "attachments",
                        QJsonObject{{"id", fileId}, {"name", "me.png"}, {"content_type", "image/png"},
                                    {"content", QString::fromLatin1(QByteArray("png-bytes").toBase64())}});
        const QString url = m_office.apiUrl() + "/files/attachments/" + fileId + "/me.png";
        m_office.update("satu.demo", "user_roles", "r-one",
                        QJsonObject{{"attachments", QJsonArray{QJsonObject{{"id", fileId}, {"url", url}}}}});
        UserController c;
        waitTask(c.getUsers());
        // Without a photo loaded here, passing profileImage() back would not be the "same photo
        // again" case.
        QVERIFY(!c.profileImage().isEmpty());
        // Leaves only the requests of the save itself in the log.
        m_office.clearRequests();

        bool threw = false;
        try {
            waitTask(c.updateUserProfile("one@toko.test", c.profileImage(), "+15551234", name));
        } catch (const std::exception &) {
            threw = true;
        }
        // The failure has to come out of the task, so that the page can tell a refused save from a
        // finished one.
        QCOMPARE(threw, refused);
        QVERIFY(!c.savingProfile());
        const QList<LoggedRequest> sent = m_office.requests();
        // An unchanged photo is recognised as the one already stored, so no upload is sent.
        QVERIFY(std::none_of(sent.begin(), sent.end(), [](const LoggedRequest &r) { return r.path == u"/attachments"; }));
        const auto put = std::find_if(sent.begin(), sent.end(), [](const LoggedRequest &r) { return r.method == u"PUT"; });
        QVERIFY(put != sent.end());
        QCOMPARE(put->path, QStringLiteral("/users/r-one"));
        // The record's own photo goes back with it: an empty list would remove it.
        QCOMPARE(put->json().toObject().value("attachments"), QJsonValue(QJsonArray{QJsonObject{{"id", fileId}, {"url", url}}}));
        // The request went out in both rows: the empty name is turned down by the server with 400,
        // and not beforehand by the controller.
        QCOMPARE(put->status, refused ? 400 : 200);
    }

    // The e-mail check through the controller, busy while it asks.
    void checkIsExistEmail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("exists");
        QTest::newRow("registered") << "one@toko.test" << true;
        QTest::newRow("new") << "baru@toko.test" << false;
    }

    void checkIsExistEmail()
    {
        QFETCH(QString, email);
        QFETCH(bool, exists);
        UserController c;
        // Records the busy state at every change signal. The expected list means exactly two
        // signals: one when the check starts, one when it ends.
        QList<bool> busy;
        connect(&c, &UserController::changed, this, [&] { busy << c.checkingEmail(); });
        QCOMPARE(waitTask(c.checkIsExistEmail(email)), exists);
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

    // Registration (on the service session that step 1's e-mail check stored) makes the account
    // on the back office and signs the new owner in.
    void registerSignsTheOwnerIn()
    {
        UserController c;
        // Answers false because the address is free, and it leaves the service session behind that
        // the registration below needs.
        QVERIFY(!waitTask(c.checkIsExistEmail("ana@baru.test")));
        const QJsonObject person = UserRegister::fromSignup("Ana Maria Lopez", "ana@baru.test", "rahasia1", "+628123").toJson();
        // The person's part travels as JSON from step 2, and step 3 adds the company's part to it.
        const Register body = UserController::step3Body(person, {{"companyName", "Kedai Ana"}});
        QStringList written;
        // Connected before the registration starts, so that no write is missed; the order of the
        // keys in the list is the order of writing.
        connect(Preferences::instance(), &Preferences::changed, this, [&written](const QString &key) { written << key; });
        waitTask(c.registerWithEmail(body));
        // The new company's negative-stock switch is saved on its own, and the company read again
        // after it: both land in this case, not in the next one's session.
        QTRY_VERIFY(written.contains("inventory.is_allow_negative_stock")
                    && written.lastIndexOf("company") > written.indexOf("inventory.is_allow_negative_stock"));
        // The handler writes to a list local to this slot, so it must not outlive it.
        disconnect(Preferences::instance(), &Preferences::changed, this, nullptr);
        QVERIFY(!c.registering());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        Preferences *prefs = Preferences::instance();
        // Presence is checked as well as the value, so that a missing key is not mistaken for a
        // stored false.
        QVERIFY(prefs->contains("is_global"));
        QCOMPARE(prefs->getBool("is_global"), false);
        // The stored user is the new owner and no longer the service account that sent the
        // registration.
        QCOMPARE(QJsonDocument::fromJson(prefs->getString("user").toUtf8()).object().value("email").toString(),
                 QStringLiteral("ana@baru.test"));
        const auto registration = std::find_if(m_office.requests().cbegin(), m_office.requests().cend(),
                                               [](const LoggedRequest &r) { return r.path == u"/registrations"; });
        QVERIFY(registration != m_office.requests().cend());
        QCOMPARE(registration->status, 200);
    }

    // Step 3's values change only what they name.
    void step3Body_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QJsonObject>("changed"); // the keys of "company" and "number_format" that differ
        // The country name and code and the two separators change; currency, language, tax code
        // and date formats must stay as they were, or they would turn up as additional
        // differences.
        QTest::newRow("another country") << QVariantMap{{"companyName", "Kedai"}, {"countryName", "Singapore"}, {"countryCode", "SG"},
                                                        {"thousandSeparator", ","}, {"decimalSeparator", "."}}
                                         << QJsonObject{{"country_name", "Singapore"}, {"country_code", "SG"},
                                                        {"thousand_separator", ","}, {"decimal_separator", "."}};
        QTest::newRow("empty company name") << QVariantMap{{"companyName", ""}} << QJsonObject{{"name", ""}};
    }

    void step3Body()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QJsonObject, changed);
        const QJsonObject person = UserRegister::fromSignup("Ana", "ana@baru.test", "rahasia1", "+628123").toJson();
        // The baseline names nothing but the company, so it carries the defaults of step 3 that
        // the row's body is held against.
        const QJsonObject base = UserController::step3Body(person, {{"companyName", "Kedai"}}).toJson();
        const QJsonObject body = UserController::step3Body(person, values).toJson();
        // The differences of all sections are gathered in one flat object, which is why the rows
        // list inner keys without their section.
        QJsonObject differing;
        QStringList sections;
        for (auto section = body.begin(); section != body.end(); ++section) {
            const QJsonObject now = section.value().toObject();
            const QJsonObject before = base.value(section.key()).toObject();
            for (auto it = now.begin(); it != now.end(); ++it) {
                // Just values that differ from the baseline are kept; the loops go over every
                // section and key of the row's body.
                if (before.value(it.key()) != it.value())
                    differing.insert(it.key(), it.value());
            }
        }
        QCOMPARE(differing, changed);
        // The key has to be written even when the name is empty.
        QVERIFY(body.value("company").toObject().contains("name"));
    }

    // The users list pages on by its next link; a refused next page shows the server's word.
    void usersPaging_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("next page") << false;
        QTest::newRow("next page refused") << true;
    }

    void usersPaging()
    {
        QFETCH(bool, refused);
        signInAs("one@toko.test");
        UserController c;
        // An empty argument asks for the first page: ten of the twelve users.
        waitTask(c.getUsersAPI(QString()));
        QCOMPARE(c.users().size(), 10);
        QVERIFY(c.hasMoreUsers());
        // Remembered so that the check after paging can show that the second page was added behind
        // the first and did not replace it.
        const QString first = c.users().first().toMap().value("email").toString();
        // The pattern limits the fault to the second page, so the answer to any other page is left
        // alone.
        if (refused)
            m_office.addFault("GET", "/users", Fault{.status = 400, .body = R"({"error":{"code":400,"message":"Halaman tidak ada"}})",
                                                     .queryPattern = "page=2"});
        try {
            waitTask(c.loadmoreUsers());
        } catch (...) {
            // A failure is acceptable only in the refused row; in the other one it ends the test
            // here.
            QVERIFY(!refused);
        }
        QVERIFY(!c.loadingMoreUsers());
        // Ten and two make twelve; a refused page leaves the ten already loaded in place.
        QCOMPARE(c.users().size(), refused ? 10 : 12);
        QCOMPARE(c.users().first().toMap().value("email").toString(), first);
        QStringList texts;
        for (const Notifier::Snack &s : std::as_const(m_snacks))
            texts << s.text;
        QCOMPARE(texts.contains("Halaman tidak ada"), refused);
        // The second page is the last, so it brings no further next link.
        if (!refused)
            QVERIFY(!c.hasMoreUsers());
    }

private:
    void pointAt(const QString &api)
    {
        InstallSettings &s = InstallSettings::instance();
        s.set("prod", "API", api);
        s.set("prod", "AUTH", api);
        s.set("prod", "CLIENT_ID", m_office.clientId());
        s.set("prod", "CLIENT_SECRET", m_office.clientSecret());
        s.set("account", "EMAIL", kService);
        s.set("account", "PASSWORD", "layanan");
        // Config takes the new settings over here. A caller that needs a certain environment sets
        // it afterwards, as init() does.
        Config::reload();
    }

    // A session on "satu.demo" without the sign-in screens.
    void signInAs(const QString &email)
    {
        // Writes just a token and a company, which is enough for the profile and users requests;
        // no role or outlet is stored.
        Preferences *prefs = Preferences::instance();
        prefs->setString("access_token", m_office.issueToken(email));
        prefs->setString("company", QStringLiteral(R"({"slug":"satu.demo","email":"%1"})").arg(email));
    }

    // Declared first and so destroyed last, after the server; the folder and the files in it are
    // deleted with it.
    QTemporaryDir m_dir;
    BackOffice m_office;
    QList<Notifier::Snack> m_snacks;
    int m_run = 0;
};

// The guiless main supplies an event loop without a display, which the network calls and timers
// need. The moc file follows because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUserController)
#include "tst_usercontroller.moc"
