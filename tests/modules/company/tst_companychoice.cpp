// The company choice against the stand-in back office: where it leaves the user, what it stores,
// when the local store is wiped and what the wipe guard does on the way; and the list half it
// reads from (keyboard highlight, next page).

#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"

#include "backoffice.h"
#include "fakepushservice.h"
#include "localinvoices.h"
#include "signedin.h"
#include "wait.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/outlet/outletsessionsteps.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "sync/wipeguard.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <functional>

// Drives the company choice without a window: a case stores what the device last used, awaits
// handleChooseCompany() and then compares the navigator's stack, the preferences, the local store
// and the requests logged by an office running in the test. init() signs the owner in to one
// company with one sent invoice in the store, whose presence afterwards tells whether the choice
// wiped it. Warnings, questions and the online state pass through members that the handlers set up
// in initTestCase() read or fill. Background work started by a choice must end before the shared
// container and navigator are reset, which cleanup() waits for. The last cases use a companies
// controller of their own.
Q_DECLARE_METATYPE(Os)

namespace {
// The routes here all point to this one address, as the cases compare names on the stack and load
// no page.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
const QString kOwner = QStringLiteral("owner@toko.test");
// The company in force when a case starts; a choice that fails has to put back exactly this text.
const QString kSatu = QStringLiteral(R"({"id":"c-satu","slug":"satu.demo","email":"owner@toko.test","company":{"name":"Satu"}})");
const QString kOutletSatu = QStringLiteral(R"({"id":"out-1","name":"Pusat"})");
// Differs from what the office would send, so a role that was put back can be told from one that
// was read anew.
const QString kOldRole = QStringLiteral(R"({"email":"owner@toko.test","role":{"name":"Owner","is_admin":true}})");

QJsonObject role(const QString &email, bool admin, const QJsonArray &restricted = {})
{
    return {{"email", email}, {"name", email.section('@', 0, 0)},
            {"role", QJsonObject{{"id", admin ? "owner" : "kasir"}, {"name", admin ? "Owner" : "Kasir"}, {"is_admin", admin}}},
            {"acl", QJsonObject{}}, {"restricted_departments", restricted}};
}

// The receipt note carries the outlet's id, so the stored setting tells which outlet it came from:
// "out-1" gives "Terima kasih out-1".
QJsonObject outlet(const QString &id)
{
    return {{"id", id}, {"code", id.toUpper()}, {"name", "Outlet " + id}, {"is_active", true},
            {"other_fields", QJsonArray{QJsonObject{{"key", "receipt_note"}, {"value", "Terima kasih " + id}}}}};
}

// Each company stands for one way a choice can go: satu and dua have a single outlet with the same
// id, banyak has three, kosong has none. The other 25 belong to the pager user alone and serve the
// paging case.
QJsonObject fixture()
{
    const QJsonArray ownerAndCashier{role(kOwner, true), role("kasir@toko.test", false)};
    // Two of banyak's three outlets, so the limit leaves one out and still leaves more than one to
    // pick from.
    const QJsonArray limitedToAB{QJsonObject{{"id", "out-a"}}, QJsonObject{{"id", "out-b"}}};
    QJsonArray companies{QJsonObject{{"slug", "satu.demo"}, {"name", "Satu"}}, QJsonObject{{"slug", "dua.demo"}, {"name", "Dua"}},
                         QJsonObject{{"slug", "banyak.demo"}, {"name", "Banyak"}},
                         QJsonObject{{"slug", "kosong.demo"}, {"name", "Kosong"}}};
    QJsonArray paged;
    for (int i = 1; i <= 25; ++i) {
        const QString slug = QStringLiteral("toko%1.demo").arg(i, 2, 10, QLatin1Char('0'));
        companies.append(QJsonObject{{"slug", slug}, {"name", slug}});
        paged.append(slug);
    }
    const QJsonObject documents{{"sales_invoices", QJsonArray{}}, {"orders", QJsonArray{}}};
    // Starts from a copy of the empty documents, so the companies share no state, and adds the
    // roles and outlets.
    auto company = [&documents](const QJsonArray &roles, const QJsonArray &outlets) {
        QJsonObject c = documents;
        c.insert("user_roles", roles);
        c.insert("departments", outlets);
        return c;
    };
    return QJsonObject{
        {"companies", companies},
        {"users", QJsonArray{QJsonObject{{"email", kOwner}, {"password", "x"},
                                         {"companies", QJsonArray{"satu.demo", "dua.demo", "banyak.demo", "kosong.demo"}}},
                             QJsonObject{{"email", "pager@toko.test"}, {"password", "x"}, {"companies", paged}}}},
        {"data", QJsonObject{
                     {"satu.demo", company(ownerAndCashier, {outlet("out-1")})},
                     {"dua.demo", company(ownerAndCashier, {outlet("out-1")})},
                     {"banyak.demo", company(QJsonArray{role(kOwner, true), role("limited@toko.test", true, limitedToAB)},
                                             {outlet("out-a"), outlet("out-b"), outlet("out-c")})},
                     {"kosong.demo", company(ownerAndCashier, {})}}}};
}

Company companyOf(const QString &slug, const QString &roleEmail)
{
    Company c;
    c.id = "c-" + slug.section('.', 0, 0);
    c.slug = slug;
    c.email = roleEmail;
    c.company.name = slug.section('.', 0, 0);
    c.company.slug = slug;
    return c;
}

// Gives an empty string for an empty or unreadable text, so a removed company compares as ""
// instead of failing.
QString slugOf(const QString &companyJson)
{
    return QJsonDocument::fromJson(companyJson.toUtf8()).object().value("slug").toString();
}
} // namespace

class TestCompanyChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sign-in and the company choice open companies and outlets through the outlet feature, as in the app.
        OutletSessionSteps::install();
        QVERIFY(m_dir.isValid());
        // Comes before anything opens the store, which keeps the run inside the temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(fixture());
        QVERIFY(m_office.listen());
        Navigator &nav = Navigator::instance();
        // The order screen and the outlet list are not built yet: placeholders here.
        for (const char *name : {"/home", "/companies", "/outlets", "/order"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Keeps warnings and drops the other kinds of notice, so a case can compare the complete
        // list of warnings.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
        connect(&nav, &Navigator::pagePushed, this, [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
            if (!dialog)
                return;
            m_questions << props.value("message").toString();
            // Taken when the question opens and delivered on a later turn of the event loop, once
            // the code that asked is waiting. A case must therefore set m_answer before it starts
            // the choice.
            const QVariant answer = m_answer;
            QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
        });
        PushService::setInstance(&m_push);
        // Reads m_online at each probe, so a case goes offline by changing the flag, without
        // replacing the calls object.
        m_calls.setReachability([this]() -> QCoro::Task<bool> { co_return m_online; });
        Upload::setCalls(&m_calls);
    }

    // Withdraws the pointers to members of this object before it is destroyed, and closes the
    // store while its folder exists.
    void cleanupTestCase()
    {
        Upload::setCalls(nullptr);
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    // Sets the same starting point for each data row. The role and the sync flag are written after
    // the sign-in, so they hold whatever the sign-in stored, and the request log is cleared at the
    // end so that it holds the case's own requests.
    void init()
    {
        PlatformType::setOsOverride(Os::linux);
        Navigator::instance().reset();
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), kOwner, kSatu, kOutletSatu);
        Preferences::instance()->setString("userRole", kOldRole);
        Preferences::instance()->setBool("isProductSyncComplete", true);
        // The store file is shared by the whole run, so earlier rows are removed before the one
        // sent invoice is added.
        DBProvider::db().deleteAll(true);
        DBProvider::db().salesInvoiceAdd(invoice("INV-SENT", true));
        // Puts the company list on the stack, as a choice is made from there.
        Navigator::instance().replace("/companies");
        m_push.tags.clear();
        m_online = true;
        m_answer = QVariant();
        m_warnings.clear();
        m_questions.clear();
        m_office.clearFaults();
        m_office.clearRequests();
    }

    void cleanup()
    {
        // The order screen's download and upload run on their own: they end before the next case.
        QTRY_VERIFY(!ConnectivityController::to()->isSync() && !Upload::isRunning());
        Navigator::instance().reset();
        Container::instance().reset();
        // A choice puts the user's language in force.
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }

    void choice_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("roleEmail");  // the e-mail the role is read by
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("lastCompany"); // "": a fresh device
        QTest::addColumn<QString>("lastOutlet");
        QTest::addColumn<QStringList>("stack");
        // For "/home" this is the same flag as the wiped column: true after a wipe, false when the
        // store was kept.
        QTest::addColumn<QVariant>("argument");    // of the route on top
        QTest::addColumn<QString>("outlet");      // id stored as "outlet" afterwards
        QTest::addColumn<bool>("wiped");
        QTest::addColumn<QString>("filter");      // in the outlets request, decoded; "": none
        QTest::addColumn<QString>("warning");

        const QStringList home{"/home"};
        const QStringList outlets{"/companies", "/outlets"};
        const QString none;
        // The company and the outlet both match what the device used last, so the store and the
        // finished product sync are kept.
        QTest::newRow("company and outlet used last") << "satu.demo" << kOwner << Os::linux << "satu.demo" << "out-1" << home << QVariant(false) << "out-1" << false << none << none;
        // Both companies have an outlet called "out-1". The equal id must not save the store,
        // because the company is another one.
        QTest::newRow("another company, same single outlet id") << "dua.demo" << kOwner << Os::linux << "satu.demo" << "out-1" << home << QVariant(true) << "out-1" << true << none << none;
        // Without a record of the last company the stored data cannot be tied to this choice, so
        // it is wiped even though the company is the one signed in to.
        QTest::newRow("fresh device") << "satu.demo" << kOwner << Os::linux << none << none << home << QVariant(true) << "out-1" << true << none << none;
        // The owner sees all three outlets of banyak and has to pick one. The choice stops at the
        // outlet list with the old outlet stored and the store untouched, although the company is
        // already another.
        QTest::newRow("two outlets") << "banyak.demo" << kOwner << Os::linux << "satu.demo" << "out-1" << outlets << QVariant(false) << "out-1" << false << none << none;
        // The role's two outlets become the request's filter, "id[$in]=[out-a,out-b]". Two are
        // left, so the outlet list still opens.
        QTest::newRow("role restricted to a and b") << "banyak.demo" << "limited@toko.test" << Os::linux << "satu.demo" << "out-1" << outlets << QVariant(false) << "out-1" << false << "id[$in]=[out-a,out-b]" << none;
        // The same role on Windows and on Android: the desktop opens the order screen on top of
        // the company list, the phone goes home.
        QTest::newRow("desktop cashier") << "satu.demo" << "kasir@toko.test" << Os::windows << "satu.demo" << "out-1" << QStringList{"/companies", "/order"} << QVariant() << "out-1" << false << none << none;
        QTest::newRow("phone cashier") << "satu.demo" << "kasir@toko.test" << Os::android << "satu.demo" << "out-1" << home << QVariant(false) << "out-1" << false << none << none;
        // Another company was chosen, yet nothing is wiped, because a choice that finds no outlet
        // must leave the device as it was.
        QTest::newRow("no outlet") << "kosong.demo" << kOwner << Os::linux << "satu.demo" << "out-1" << QStringList{"/companies"} << QVariant() << "out-1" << false << none << CompanyChoice::noOutletMessage;
    }

    void choice()
    {
        QFETCH(QString, slug);
        QFETCH(QString, roleEmail);
        QFETCH(Os, os);
        QFETCH(QString, lastCompany);
        QFETCH(QString, lastOutlet);
        QFETCH(QStringList, stack);
        QFETCH(QVariant, argument);
        QFETCH(QString, outlet);
        QFETCH(bool, wiped);
        QFETCH(QString, filter);
        QFETCH(QString, warning);

        PlatformType::setOsOverride(os);
        Preferences *prefs = Preferences::instance();
        // For a fresh device the two keys are left out altogether rather than stored as empty
        // text.
        if (!lastCompany.isEmpty()) {
            prefs->setString("last_logged_in", lastCompany);
            prefs->setString("last_logged_in_dept", lastOutlet);
        }
        CompaniesController &companies = CompaniesController::to();
        // Left in the search box on purpose, so that the empty text checked further down shows the
        // choice cleared it.
        companies.setSearchText("kopi");
        // Starts from false, so a true found at the outlet list comes from the choice.
        OutletsController::to().setKeepMarks(false);
        // Created before the choice so that its loads can be counted from a known number.
        DashboardsController *dashboards = Container::instance().findOrPut<DashboardsController>();
        const int loadsBefore = dashboards->loads();

        waitTask(CompanyChoice::to().handleChooseCompany(companyOf(slug, roleEmail)));

        Navigator &nav = Navigator::instance();
        QTRY_COMPARE(nav.stackNames(), stack);
        QCOMPARE(nav.currentArgument(), argument);
        QVERIFY(!companies.isChoosing());
        QCOMPARE(m_warnings, warning.isEmpty() ? QStringList{} : QStringList{warning});
        // The stored invoice has already been sent, so not even a wipe may ask a question.
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(prefs->getString("outlet").toUtf8()).object().value("id").toString(), outlet);
        QCOMPARE(storedInvoices(), wiped ? QStringList{} : QStringList{"INV-SENT"});
        // A wipe also takes back the finished product sync, since the products have to be
        // downloaded again.
        QCOMPARE(prefs->getBool("isProductSyncComplete"), !wiped);

        if (!warning.isEmpty()) {
            // A choice that fails after storing the company puts the company and role back.
            QCOMPARE(prefs->getString("company"), kSatu);
            QCOMPARE(prefs->getString("userRole"), kOldRole);
            return;
        }
        QCOMPARE(slugOf(prefs->getString("company")), slug);
        QCOMPARE(companies.searchText(), QString());
        const QJsonObject storedRole = QJsonDocument::fromJson(prefs->getString("userRole").toUtf8()).object();
        QCOMPARE(storedRole.value("email").toString(), roleEmail);

        QString outletsQuery;
        // The last outlets request in the log wins; its query is decoded so it can be compared
        // with the readable filter.
        for (const LoggedRequest &r : m_office.requests()) {
            if (r.path == u"/departments")
                outletsQuery = QUrl::fromPercentEncoding(r.query.toUtf8());
        }
        if (filter.isEmpty())
            QVERIFY2(!outletsQuery.contains("id[$in]"), qPrintable(outletsQuery));
        else
            QVERIFY2(outletsQuery.contains("&" + filter), qPrintable(outletsQuery));

        // At the outlet list no outlet has been opened yet, so the old one is still stored. In the
        // other rows the outlet was opened, and its receipt note has become the one transaction
        // setting.
        if (stack.last() == u"/outlets") {
            QVERIFY(OutletsController::to().keepMarks());
            QCOMPARE(prefs->getString("outlet"), kOutletSatu);
        } else {
            const QList<TransactionSetting> settings = DBProvider::db().settingTransactionGet();
            QCOMPARE(settings.size(), 1);
            QCOMPARE(settings.first().value, QStringLiteral("Terima kasih out-1"));
        }
        // The tags are sent to the push service on the phone and must stay empty on the desktop
        // systems.
        if (os == Os::android)
            QCOMPARE(m_push.tags.value("slug").toString(), slug);
        else
            QVERIFY(m_push.tags.isEmpty());
        if (stack.last() == u"/order") {
            // The figures are refreshed once the order screen is left, not before.
            QCOMPARE(dashboards->loads(), loadsBefore);
            // Leaves the order screen, which is what sets off the single load expected next: the
            // first page, ten rows.
            nav.close();
            QTRY_COMPARE(dashboards->loads(), loadsBefore + 1);
            QCOMPARE(dashboards->lastQuery().page, 1);
            QCOMPARE(dashboards->lastQuery().perPage, 10);
            QCOMPARE(nav.stackNames(), QStringList{"/companies"});
        }
    }

    // Leaving company A (stored, an unsent sale made in it) for company B.
    void guardOnTheRoad_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("drawerConfirmed"); // the drawer's switch: warning confirmed, company removed
        QTest::addColumn<QVariant>("answer");      // to the question; none: not asked
        QTest::addColumn<bool>("sentToA");
        QTest::addColumn<bool>("switched");
        // The sale must be sent while A is still in force, and in this row no question is asked.
        QTest::newRow("online: the sale reaches A first") << true << false << QVariant() << true << true;
        QTest::newRow("offline: warning, cancelled") << false << false << QVariant(false) << false << false;
        QTest::newRow("offline: warning, confirmed") << false << false << QVariant(true) << false << true;
        // The drawer has already asked and taken the company away. The sale is given up without a
        // second question, and it is not sent although it was waiting.
        QTest::newRow("after the drawer's confirmed warning") << false << true << QVariant() << false << true;
    }

    void guardOnTheRoad()
    {
        QFETCH(bool, online);
        QFETCH(bool, drawerConfirmed);
        QFETCH(QVariant, answer);
        QFETCH(bool, sentToA);
        QFETCH(bool, switched);

        Preferences *prefs = Preferences::instance();
        prefs->setString("last_logged_in", "satu.demo");
        prefs->setString("last_logged_in_dept", "out-1");
        DBProvider::db().salesInvoiceAdd(invoice("INV-A", false));
        // A printer belongs to the device and not to a company, so the list must still hold it
        // after a wipe.
        PrinterSetting printer;
        printer.id = "p1";
        printer.type = "cashier";
        DBProvider::db().settingPrintersAdd(printer);
        // Repeats what the drawer leaves behind: the discard confirmed, and no company or outlet
        // stored.
        if (drawerConfirmed) {
            WipeGuard::confirmDiscard();
            prefs->remove("company");
            prefs->remove("outlet");
        }
        m_online = online;
        m_answer = answer;
        // What was stored as "company" when the sale reached the stand-in.
        QStringList storedWhenSent;
        // Notes the stored company and the request's slug header at the moment the sale arrives.
        // Both must name A, "satu.demo/satu.demo"; a switch made too early would show B on either
        // side.
        auto seen = connect(&m_office, &BackOffice::requestReceived, this, [&storedWhenSent](const LoggedRequest &r) {
            if (r.method == u"POST" && r.path == u"/sales_invoices")
                storedWhenSent << slugOf(Preferences::instance()->getString("company")) + "/" + r.headers.value("slug");
        });
        // Taken after the case has stored its own preferences, so any difference later comes from
        // the choice.
        const auto before = snapshot();
        const QStringList rowsBefore = storedInvoices();
        // Asked in the language before the choice: the choice puts the user's in force only after it.
        const QStringList asked = answer.isValid() ? QStringList{Lang::t("unsynced_documents_will_be_deleted", {"1", "0"})}
                                                   : QStringList{};

        waitTask(CompanyChoice::to().handleChooseCompany(companyOf("dua.demo", kOwner)));
        disconnect(seen);

        QCOMPARE(storedWhenSent, sentToA ? QStringList{"satu.demo/satu.demo"} : QStringList{});
        QCOMPARE(m_questions, asked);
        QVERIFY(!CompaniesController::to().isChoosing());
        QCOMPARE(DBProvider::db().settingPrinterList().size(), 1);
        // Removed by hand, because the wipe leaves printers in place and the next case should not
        // find this one.
        DBProvider::db().settingPrinterDelete("p1");
        // A cancelled switch must change nothing: the preferences, the stored invoices and the
        // stack are all as before.
        if (!switched) {
            QCOMPARE(snapshot(), before);
            QCOMPARE(storedInvoices(), rowsBefore);
            QCOMPARE(Navigator::instance().stackNames(), QStringList{"/companies"});
            return;
        }
        QTRY_COMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QCOMPARE(Navigator::instance().currentArgument(), QVariant(true));
        QCOMPARE(slugOf(prefs->getString("company")), QStringLiteral("dua.demo"));
        QCOMPARE(storedInvoices(), QStringList{});
        // After the switch no sale of A may still count as waiting, whether it was sent or given
        // up.
        QCOMPARE(WipeGuard::waitingSales(), 0);
    }

    // Taps and Enter alike: a second choice while one runs does nothing.
    // The first screen a choice opens already speaks the user's language (the company's when the
    // user has none) and writes money in the company's format, and the next start keeps both.
    void firstScreenSpeaksTheSession_data()
    {
        QTest::addColumn<QString>("roleEmail");
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("userLanguage");    // the user's setting; "": it names none
        QTest::addColumn<QString>("companyLanguage");
        QTest::addColumn<QString>("before");          // the language in force before the choice
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("money");
        // The language before the choice differs from the expected one in each row, so a match
        // cannot be a leftover. The separators follow the expected language: "8.000,00" for "id",
        // "8,000.00" for "en".
        QTest::newRow("desktop cashier, Indonesian") << "kasir@toko.test" << Os::windows << "id" << "en" << "en" << "/order"
                                                     << "id" << "Rp 8.000,00";
        QTest::newRow("desktop cashier without a language of his own") << "kasir@toko.test" << Os::windows << "" << "id" << "en"
                                                                       << "/order" << "id" << "Rp 8.000,00";
        // Last: the order screen's own start-up calls go on after its case, home's do not.
        QTest::newRow("owner, English over an Indonesian company") << kOwner << Os::linux << "us" << "id" << "id" << "/home"
                                                                   << "en" << "Rp 8,000.00";
    }
    void firstScreenSpeaksTheSession()
    {
        QFETCH(QString, roleEmail);
        QFETCH(Os, os);
        QFETCH(QString, userLanguage);
        QFETCH(QString, companyLanguage);
        QFETCH(QString, before);
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(QString, money);
        const QString slug = QStringLiteral("satu.demo");
        // Records of this case only: a removed record keeps its id.
        const QString run = QString::number(m_run);
        const QStringList settingIds{"fmt-round-" + run, "fmt-currency-" + run, "fmt-language-" + run};
        m_office.insert(slug, "company_settings", {{"id", settingIds[0]}, {"key", "format.number.round_digit"}, {"value", "2"}});
        m_office.insert(slug, "company_settings", {{"id", settingIds[1]}, {"key", "base.currency.id"}, {"value", "360"}});
        m_office.insert(slug, "company_settings", {{"id", settingIds[2]}, {"key", "language"}, {"value", companyLanguage}});
        // Changes the user's language record if there is one and inserts it if not, so it can be
        // called again to put the value back.
        const auto userSetting = [this, slug](const QString &value) {
            const QJsonObject fields{{"key", "language"}, {"value", value}};
            if (!m_office.update(slug, "user_settings", "language", fields)) {
                QJsonObject doc = fields;
                doc.insert("id", "language");
                m_office.insert(slug, "user_settings", doc);
            }
        };
        userSetting(userLanguage);
        // Undone in a destructor because a failed comparison returns from the method at once. The
        // office, the language and the format source are shared, and values left behind would
        // change later cases.
        struct Undo
        {
            BackOffice &office;
            QStringList ids;
            std::function<void(const QString &)> userSetting;
            ~Undo()
            {
                for (const QString &id : ids)
                    office.remove(QStringLiteral("satu.demo"), QStringLiteral("company_settings"), id);
                userSetting(QStringLiteral("id")); // what the stand-in answers for a user who chose none
                Lang::instance()->setLanguage(QStringLiteral("en"));
                CompanyFormat::setSource(nullptr);
            }
        } undo{m_office, settingIds, userSetting};
        // The money helpers read the companies controller's loads, as in the app.
        CompaniesController::installAsFormat();
        PlatformType::setOsOverride(os);
        Lang::instance()->setLanguage(before);
        Preferences *prefs = Preferences::instance();
        prefs->setString("last_logged_in", slug);
        prefs->setString("last_logged_in_dept", "out-1");
        OutletsController::to().setKeepMarks(false);

        // What the first screen would draw, read as it is opened.
        QString shownLanguage;
        QString shownMoney;
        Navigator &nav = Navigator::instance();
        // Takes the language and the money text at the first moment the expected screen is on top.
        // Later changes are ignored, so a screen that was put right only after opening still
        // fails.
        const auto opened = connect(&nav, &Navigator::changed, this, [&] {
            if (shownLanguage.isEmpty() && !nav.stackNames().isEmpty() && nav.stackNames().constLast() == screen) {
                shownLanguage = Lang::instance()->language();
                shownMoney = GFunction::moneyText(8000);
            }
        });
        waitTask(CompanyChoice::to().handleChooseCompany(companyOf(slug, roleEmail)));
        QTRY_COMPARE(nav.stackNames().constLast(), screen);
        // The handler holds references to local variables, so it is disconnected once the screen
        // has been seen.
        disconnect(opened);
        QCOMPARE(shownLanguage, language);
        QCOMPARE(shownMoney, money);

        // The next start, before any screen: what was kept is in force again.
        Lang::instance()->setLanguage(language == u"id" ? "en" : "id");
        // Drops the controllers with the settings they loaded, so the language and the format
        // below can come only from what was stored.
        Container::instance().reset();
        Lang::instance()->applyStored();
        CompanyFormat::current()->loadStored();
        QCOMPARE(Lang::instance()->language(), language);
        QCOMPARE(GFunction::moneyText(8000), money);
    }

    void secondChoiceWhileChoosingDoesNothing()
    {
        // Registered beforehand: the dashboard's start-up would read the role for its outlet list too.
        Container::instance().findOrPut<DashboardsController>();
        CompaniesController &companies = CompaniesController::to();
        // Started but not awaited: it runs up to its first wait and by then must have raised the
        // choosing flag, which the next line checks.
        auto first = CompanyChoice::to().handleChooseCompany(companyOf("dua.demo", kOwner));
        QVERIFY(companies.isChoosing());
        // Asks for the other company while the first choice is still open. It must finish without
        // effect, so dua ends up stored.
        waitTask(CompanyChoice::to().handleChooseCompany(companyOf("satu.demo", kOwner)));
        waitTask(std::move(first));
        QTRY_COMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QCOMPARE(slugOf(Preferences::instance()->getString("company")), QStringLiteral("dua.demo"));
        int roleReads = 0;
        for (const LoggedRequest &r : m_office.requests())
            roleReads += r.path.startsWith(u"/users/");
        // One role read in the whole log shows that the second choice did not even ask the office.
        QCOMPARE(roleReads, 1);
    }

    // The highlight starts at row 0 and stays within the rows: 12 steps down in 10 rows end on 9,
    // 3 down and 5 up end on 0, and 4 down and 1 up end on 3.
    void highlight_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("index");
        QTest::newRow("down to the last of 10 rows") << 12 << 0 << 9;
        QTest::newRow("up stops at 0") << 3 << 5 << 0;
        QTest::newRow("down and up") << 4 << 1 << 3;
    }

    void highlight()
    {
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(int, index);
        // A controller of its own, outside the container, so no earlier highlight or page can
        // reach it.
        CompaniesController c;
        for (int i = 0; i < downs; ++i)
            c.highlightNextItem(10);
        for (int i = 0; i < ups; ++i)
            c.highlightPreviousItem();
        QCOMPARE(c.highlightedIndex(), index);
    }

    void loadmoreMergesTheSecondPage()
    {
        // The owner has four companies, too few for a second page, so this case signs in as the
        // user with 25.
        signInTo(m_office, m_dir.filePath(QStringLiteral("pager%1.ini").arg(m_run)), "pager@toko.test", kSatu);
        CompaniesController c;
        QueryParam first;
        first.page = 1;
        first.perPage = 10;
        waitTask(c.get(first));
        QCOMPARE(c.companyPage()->results.size(), 10);
        waitTask(c.loadmore());
        // The merged page holds the rows of both reads, 10 + 10, while the count stays at the
        // total of 25. The page number and the next link come from the newer answer, so a further
        // call would go on with page 3.
        const Companies &page = *c.companyPage();
        QCOMPARE(page.results.size(), 20);
        QCOMPARE(page.count, 25);
        QCOMPARE(page.pageContext.page.value_or(0), 2);
        QVERIFY2(page.links.next.value_or(QString()).contains("page=3"), qPrintable(page.links.next.value_or("none")));
        // Index 10 is the first row of the second page, which shows that new rows are added behind
        // the old ones in order.
        QCOMPARE(page.results.at(10).slug, QStringLiteral("toko11.demo"));
        QVERIFY(!c.isLoadingMore());
    }

private:
    // The preferences a choice may change ("conection" is the reachability probe's own, which the
    // controllers' start writes whenever it answers).
    static QMap<QString, QString> snapshot()
    {
        QMap<QString, QString> out;
        Preferences *prefs = Preferences::instance();
        // Goes through the stored keys rather than a fixed list, so a key that was added or
        // removed also makes two snapshots differ.
        for (const QString &key : prefs->keys()) {
            if (key != u"conection")
                out.insert(key, prefs->getString(key));
        }
        return out;
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    FakePushService m_push;
    RepositoryUploadCalls m_calls;
    // What the reachability probe answers; init() sets it back to true.
    bool m_online = true;
    QVariant m_answer;
    QStringList m_warnings;
    QStringList m_questions;
    int m_run = 0;
};

// The variant without a GUI application is enough, as no window is opened here.
QTEST_GUILESS_MAIN(TestCompanyChoice)
#include "tst_companychoice.moc"
