// The create-company form against the stand-in back office: the bodies of its two roads, the
// country choice, where a new company opens, and what a refused creation or the sign-out leave.

#include "modules/company/form/companiesformcontroller.h"
#include "modules/company/form/companyformroutes.h"
#include "modules/outlet/outletsessionsteps.h"

#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
// The tests compare route names and arguments, so the plain routes can share one page address that
// leads nowhere.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
const QString kOwner = QStringLiteral("owner@toko.test");
// The slug matches the company seeded in initTestCase(), and refusedCreationKeepsAll() expects it
// to stay the stored company.
const QString kCompany = QStringLiteral(R"({"id":"c1","slug":"toko.demo","email":"owner@toko.test","company":{"name":"Toko"}})");
// The nested type id is what ends up as setup.business_type, so createBody() expects 1 there.
const QVariantMap kRetail{{"name", "Retail"}, {"type", QVariantMap{{"id", 1}}}};

// Later matches overwrite earlier ones, so the newest request wins. With no match the result is a
// default LoggedRequest with an empty method, which the cases use to prove that nothing was sent.
LoggedRequest lastRequest(const BackOffice &office, const QString &method, const QString &path)
{
    LoggedRequest found;
    for (const LoggedRequest &r : office.requests()) {
        if (r.method == method && r.path == path)
            found = r;
    }
    return found;
}

// Reads one page of up to 100 invoices. That is ample here, as init() leaves exactly one,
// INV-SENT, in the store.
QStringList storedInvoices()
{
    QueryParam all;
    all.perPage = 100;
    QStringList out;
    for (const SalesInvoice &i : DBProvider::db().salesInvoiceList(all))
        out << i.number;
    return out;
}
} // namespace

class TestCompanyForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sign-in and the company choice open companies and outlets through the outlet feature, as in the app.
        OutletSessionSteps::install();
        QVERIFY(m_dir.isValid());
        // Set before init() first asks for the database, so that the store lives in the temporary
        // folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(QJsonDocument::fromJson(R"({
            "companies": [{"slug": "toko.demo", "name": "Toko"}],
            "users": [{"email": "owner@toko.test", "password": "x", "companies": ["toko.demo"]},
                      {"email": "service@nelto.test", "password": "layanan", "companies": []}],
            "data": {"toko.demo": {"sales_invoices": [], "orders": []}}
        })").object());
        QVERIFY(m_office.listen());
        Navigator &nav = Navigator::instance();
        registerCompanyFormRoutes(nav);
        for (const char *name : {"/companies", "/home", "/outlets", "/signin"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Where a case wants other outlets than the one a new company gets, it changes them as
        // soon as the form reads the new company.
        connect(&m_office, &BackOffice::requestReceived, this, [this](const LoggedRequest &r) {
            if (r.path != u"/user_companies" || m_outlets == 1)
                return;
            const QString slug = m_slug;
            if (m_outlets == 0) {
                for (const QJsonObject &d : m_office.records(slug, "departments"))
                    m_office.remove(slug, "departments", d.value("id").toString());
            } else {
                m_office.insert(slug, "departments", QJsonObject{{"name", "Cabang"}, {"is_active", true}});
            }
        });
    }

    // The database is closed here, while m_dir still exists. The temporary folder goes later, when
    // the test object is destroyed.
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        // Runs before each data row too. The counter gives each run its own preferences file,
        // p1.ini, p2.ini and so on, so no stored value carries over.
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), kOwner, kCompany, R"({"id":"d1"})");
        Preferences::instance()->setString("user", QStringLiteral(R"({"email":"owner@toko.test"})"));
        // Starts as true so that afterCreation() can see it turn false and
        // refusedCreationKeepsAll() can see it left alone.
        Preferences::instance()->setBool("isProductSyncComplete", true);
        // The store is emptied before the one invoice is added, so storedInvoices() gives exactly
        // INV-SENT until something clears it.
        DBProvider::db().deleteAll(true);
        SalesInvoice sent;
        sent.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sent.number = "INV-SENT";
        sent.synced = true;
        DBProvider::db().salesInvoiceAdd(sent);
        // The stack is emptied first, so "/companies" becomes its sole entry, the bottom that the
        // stacks in afterCreation_data() build on.
        Navigator::instance().reset();
        Navigator::instance().replace("/companies");
        m_outlets = 1;
        m_name = QStringLiteral("Kopi %1").arg(m_run);
        m_slug = QStringLiteral("kopi-%1.demo").arg(m_run);
        m_office.clearFaults();
        // Comes last, so that lastRequest() sees nothing logged by the setup or by an earlier
        // case.
        m_office.clearRequests();
    }

    // Navigator and container outlive a case. Both are emptied so that open() in the next case
    // does not pick up the form of this one.
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The body the create road posts.
    void createBody()
    {
        // A plain text argument leads to /company_registrations, as an empty one does. The map of
        // a person in signupBody() leads to /registrations instead.
        CompaniesFormController &form = open(QVariant("moreView"));
        fill(form);
        waitTask(form.handleSubmit());
        const QJsonObject body = lastRequest(m_office, "POST", "/company_registrations").json().toObject();
        const QJsonObject period = body.value("setup").toObject().value("period").toObject();
        QCOMPARE(body.value("number_format").toObject().value("round_digit"), QJsonValue(2));
        // QJsonValue compares type as well as value, so the text "12" would fail here.
        QCOMPARE(period.value("end"), QJsonValue(12));
        // On this road start and year travel as text while end is a number. The sign-up road sends
        // all three as numbers, so the two bodies cannot share one check.
        QVERIFY(period.value("start").isString());
        QVERIFY(period.value("year").isString());
        QCOMPARE(period.value("year").toString().size(), 4);
        QCOMPARE(body.value("company").toObject().value("name").toString(), m_name);
        QCOMPARE(body.value("company").toObject().value("email").toString(), kOwner);
        QCOMPARE(body.value("setup").toObject().value("business_type"), QJsonValue(1));
        // The company is created for the account already signed in, so the body carries no person.
        QVERIFY(!body.contains("user"));
    }

    // A country with rupiah sets Indonesian, any other English, whatever was chosen before.
    void countryChoice_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("rupiah") << "IDR" << "id" << "Bahasa Indonesia";
        QTest::newRow("ringgit") << "MYR" << "en" << "English";
    }

    void countryChoice()
    {
        QFETCH(QString, currency);
        QFETCH(QString, code);
        QFETCH(QString, text);
        CompaniesFormController &form = open(QVariant());
        // A language that neither row expects is chosen first, so the later checks can pass only
        // if the country overrides it.
        form.selectLanguage({{"name", "Other"}, {"language", "xx"}});
        form.selectCountry({{"name", "Somewhere"}, {"code", "SW"}, {"currency", currency},
                            {"thousand_separator", ","}, {"decimal_separator", "."}});
        const QJsonObject setup = form.body().value("setup").toObject();
        QCOMPARE(setup.value("language_code").toString(), code);
        QCOMPARE(setup.value("currency_code").toString(), currency);
        QCOMPARE(form.languageText(), text);
        QCOMPARE(form.currencyText(), currency);
        QCOMPARE(form.body().value("company").toObject().value("country_code").toString(), QStringLiteral("SW"));
        QCOMPARE(form.body().value("number_format").toObject().value("decimal_separator").toString(), QStringLiteral("."));
        // Choosing a currency by itself leaves the language alone: in the rupiah row the code
        // stays "id" although the currency is now USD.
        form.selectCurrency({{"code", "USD"}});
        QCOMPARE(form.body().value("setup").toObject().value("language_code").toString(), code);
    }

    // Where the new company opens, by how many outlets it has; the old store goes only then.
    void afterCreation_data()
    {
        QTest::addColumn<int>("outlets");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QVariant>("argument");
        // One outlet opens "/home" in place of the whole stack. Two outlets put "/outlets" on top
        // of the form, and none takes the form away and returns to the list. The argument is that
        // of the top route, and an invalid QVariant means it has none.
        QTest::newRow("one outlet") << 1 << QStringList{"/home"} << QVariant(true);
        QTest::newRow("two outlets") << 2 << QStringList{"/companies", "/create-form-view", "/outlets"} << QVariant(false);
        QTest::newRow("none") << 0 << QStringList{"/companies"} << QVariant();
    }

    void afterCreation()
    {
        QFETCH(int, outlets);
        QFETCH(QStringList, stack);
        QFETCH(QVariant, argument);
        // Must be set before the submit, because the handler connected in initTestCase() reads it
        // while the creation is running.
        m_outlets = outlets;
        QVariant result;
        // A QCoro task starts at once and runs up to its first real wait, so the form is already
        // in the container on the next line. The push itself stays pending while the form is open.
        auto opened = openAndWait(&result);
        CompaniesFormController &form = *Container::instance().find<CompaniesFormController>();
        fill(form);
        waitTask(form.handleSubmit());
        // Polled, so that navigation still under way can settle before the single checks below.
        QTRY_COMPARE(Navigator::instance().stackNames(), stack);
        QCOMPARE(Navigator::instance().currentArgument(), argument);
        QCOMPARE(storedInvoices(), QStringList{});
        // The default is true, so a missing key would fail as well: the flag has to be stored as
        // false.
        QCOMPARE(Preferences::instance()->getBool("isProductSyncComplete", true), false);
        QCOMPARE(Company::stored()->slug, m_slug);
        // The slug header shows which company the request was meant for. The setting must go to
        // the new company and not to toko.demo, and if no such request was sent the header is
        // empty and the check fails.
        QCOMPARE(lastRequest(m_office, "PUT", "/company_settings/inventory.is_allow_negative_stock").headers.value("slug"), m_slug);
        // In this row the form is popped, so the pending push ends and hands back the value the
        // form closed with.
        if (outlets == 0) {
            waitTask(std::move(opened));
            QCOMPARE(result.toString(), QStringLiteral("created"));
        }
    }

    // A refused creation keeps the form, its body and the store of the company still open.
    void refusedCreationKeepsAll()
    {
        CompaniesFormController &form = open(QVariant());
        fill(form);
        m_office.addFault("POST", "/company_registrations", Fault{1, 422, R"({"error":{"code":422,"message":"no"}})"});
        // Copied after fill(), so the comparison below covers the chosen business type and not
        // just the defaults.
        const QJsonObject before = form.body();
        waitTask(form.handleSubmit());
        QVERIFY(!form.isLoading());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/create-form-view"));
        QCOMPARE(form.body().value("setup"), before.value("setup"));
        QCOMPARE(storedInvoices(), QStringList{"INV-SENT"});
        QCOMPARE(Company::stored()->slug, QStringLiteral("toko.demo"));
        QVERIFY(Preferences::instance()->getBool("isProductSyncComplete"));
    }

    // An invalid form sends nothing and checks every change from then on.
    void invalidFormSendsNothing()
    {
        CompaniesFormController &form = open(QVariant());
        // The name alone is not enough: the business type is left out, so it must be the one field
        // reported.
        form.setCompanyName("Kopi Baru");
        waitTask(form.handleSubmit());
        QCOMPARE(form.invalidFields(), QStringList{"business_type"});
        QVERIFY(form.validateOnChange());
        // An empty method is what lastRequest() gives when nothing matched.
        QCOMPARE(lastRequest(m_office, "POST", "/company_registrations").method, QString());
    }

    // The sign-up road: the record of step 2 becomes the registration, with numbers and roundDigit.
    void signupBody()
    {
        InstallSettings &s = InstallSettings::instance();
        s.set("prod", "AUTH", m_office.apiUrl());
        s.set("prod", "CLIENT_ID", m_office.clientId());
        s.set("prod", "CLIENT_SECRET", m_office.clientSecret());
        Config::reload();
        const QVariantMap person{{"email", "baru@toko.test"}, {"first_name", "Ana"}, {"last_name", "Baru"},
                                 {"password", "rahasia1"}, {"mobile_phone", "+628123"}};
        CompaniesFormController &form = open(QVariant(person));
        // The person is given twice, as the route argument and under "user" in the initial values.
        form.initialValue(QVariantMap{{"user", person}});
        // On this road the form holds the camelCase key, where createBody() finds round_digit.
        QCOMPARE(form.body().value("number_format").toObject().value("roundDigit"), QJsonValue(2));
        fill(form);
        waitTask(form.handleSubmit());
        const QJsonObject body = lastRequest(m_office, "POST", "/registrations").json().toObject();
        // Stops here when nothing was sent. Otherwise the checks below would run on an empty
        // object and blame single fields.
        QVERIFY2(!body.isEmpty(), "no registration sent");
        const QJsonObject period = body.value("setup").toObject().value("period").toObject();
        QVERIFY(period.value("start").isDouble());
        QVERIFY(period.value("year").isDouble());
        QCOMPARE(period.value("end"), QJsonValue(12));
        const QJsonObject numbers = body.value("number_format").toObject();
        // Either spelling is accepted in the sent body, but the value must be 2.
        QCOMPARE(numbers.value(numbers.contains("roundDigit") ? "roundDigit" : "round_digit"), QJsonValue(2));
        // The address comes from the person signing up, not from the owner signed in by init().
        QCOMPARE(body.value("company").toObject().value("email").toString(), QStringLiteral("baru@toko.test"));
        QCOMPARE(lastRequest(m_office, "POST", "/company_registrations").method, QString());
    }

    // The form's sign-out signs out as the company list does: store, preferences, "/signin".
    void signOut()
    {
        CompaniesFormController &form = open(QVariant());
        form.signOut();
        // signOut() is not awaited, so the stack is polled until "/signin" stands alone. By then
        // the keys set in init() and INV-SENT must be gone.
        QTRY_COMPARE(Navigator::instance().stackNames(), QStringList{"/signin"});
        QCOMPARE(Preferences::instance()->keys(), QStringList{});
        QCOMPARE(storedInvoices(), QStringList{});
    }

private:
    // The push ends when the form closes, so waiting for it here would never return. It runs
    // detached, and the controller is read right after it, which relies on the push having created
    // it before its first wait.
    CompaniesFormController &open(const QVariant &argument)
    {
        runDetached(Navigator::instance().push("/create-form-view", argument), QStringLiteral("form"));
        return *Container::instance().find<CompaniesFormController>();
    }

    // The target is written when the form closes. Until then it keeps the value the caller gave
    // it.
    QCoro::Task<> openAndWait(QVariant *result)
    {
        *result = co_await Navigator::instance().push("/create-form-view");
    }

    // Sets the two fields the form needs to be valid. Leaving out the business type is what
    // invalidFormSendsNothing() relies on.
    void fill(CompaniesFormController &form) const
    {
        form.setCompanyName(m_name);
        form.selectBusinessType(kRetail);
    }

    template<class T>
    static void runDetached(QCoro::Task<T> task, const QString &)
    {
        // The task is passed as a parameter, so it is moved into the coroutine's own frame and
        // lives as long as the coroutine. A capture would belong to the lambda, which is gone once
        // this function returns. Dropping the returned task does not stop the coroutine.
        auto run = [](QCoro::Task<T> t) -> QCoro::Task<> { co_await std::move(t); };
        run(std::move(task));
    }

    QTemporaryDir m_dir;
    BackOffice m_office;
    // 0, 1 or 2; set back to 1 by init().
    int m_outlets = 1;
    QString m_name; // of the company a case creates
    QString m_slug; // the one the stand-in gives it
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestCompanyForm)
#include "tst_companyform.moc"
