// The company records (the preference "company", the user's companies page, the store profile) and
// the company calls against the stand-in back office.

#include "modules/company/repositories/companiesrepository.h"

#include "backoffice.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "signedin.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Text that does not parse, or whose root is not an object, gives an empty object and no error.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Lets the expected key lists below stand in any order, since both sides of a comparison pass
// through here.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// Keeps the page's order, so comparing the result checks the sorting as well as the selection.
QStringList slugsOf(const Companies &page)
{
    QStringList out;
    for (const Company &c : page.results)
        out << c.slug;
    return out;
}

// A JSON document needs an array or object at its root, so the value is wrapped in an array and
// the brackets are cut off again: true becomes [true] and then true.
QString compact(const QJsonValue &v)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The reason set here is not what updateCompany puts in its request; that test expects a reason
// naming the signed-in company.
CompaniesSettingItem item(const QString &key, const QString &type, const QJsonValue &value)
{
    CompaniesSettingItem i;
    i.key = key;
    i.type = type;
    i.value = value;
    i.reason = QStringLiteral("edited from VEMO f&b");
    return i;
}

// The device counts as online when the probe reaches the stand-in, offline when nothing answers.
void setReachable(const BackOffice &office, bool online)
{
    // The port is taken from the running office, so the office must be listening before this is
    // called.
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        address = unreachableAddress();
    }
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
    // init overwrites the probe address before each test but leaves this timeout as it is.
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
}
} // namespace
// Lets Fault be a column type in the data tables; the macro has to stand at global scope, outside
// the namespace above.
Q_DECLARE_METATYPE(Fault)

class TestCompanies : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class. init does not call seed again, so the tests must allow for
    // what earlier ones have saved.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Two companies name no version, and the tests below expect both to count as version 2;
        // only warung.lama is set to 1, which makes it the one that the version filter leaves out.
        m_office.seed(parse(R"({
            "companies": [{"id": "co-toko", "slug": "toko.demo", "name": "Toko Demo", "slug_alias": "tokodemo"},
                          {"slug": "warung.lama", "name": "Warung Lama", "version": 1},
                          {"slug": "kedai.baru", "name": "Kedai Baru", "business_type": {"id": 3, "name": "Kafe"}}],
            "users": [{"email": "owner@toko.test", "password": "x", "companies": ["toko.demo", "warung.lama", "kedai.baru"]}],
            "data": {"toko.demo": {"company_settings": [
                {"key": "pos.is_allow_receivable", "type": "boolean", "value": true},
                {"key": "additional_safe_time_for_reservation_in_minutes_after", "type": "integer", "value": 15},
                {"key": "company.city", "type": "string", "value": "Bandung"},
                {"key": "image_url", "type": "string", "value": "/files/demo_logo.png"}]}}
        })"));
        QVERIFY(m_office.listen());
        // Collects the notices shown, so that tests can check their number, kind and text, or that
        // there were none.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }

    // Runs before every test and every data row. The request log is cleared after signing in, so
    // that requests made by the sign-in do not count in a test.
    void init()
    {
        // The counter gives each run its own preferences file, p1.ini, p2.ini and so on, so a
        // stored company or a removed token does not reach the next test.
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), "owner@toko.test",
                 R"({"id":"m-1","slug":"toko.demo","email":"owner@toko.test","company":{"id":"co-toko","name":"Toko Demo"}})");
        // Undoes the address that setReachable may have left behind.
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), QString());
        m_office.clearFaults();
        m_office.clearRequests();
        m_snacks.clear();
    }

    // Each case reads a company and looks at one key of what the writer puts out.
    void companyRecord_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");      // a key of "company" (the detail) unless it is the record's own
        QTest::addColumn<QJsonValue>("written");

        // The outer object is the user's membership and the inner "company" the detail; this one
        // has no version, alias or business type.
        const QByteArray stored = R"({"id":"c1","slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko","slug":"toko.demo"}})";
        QTest::newRow("stored before: name kept") << stored << "name" << QJsonValue("Toko");
        QTest::newRow("stored before: slug kept") << stored << "slug" << QJsonValue("toko.demo");
        // A version missing from the record reads as 0, unlike the 2 that the office gives for a
        // company seeded without one.
        QTest::newRow("stored before: version 0") << stored << "version" << QJsonValue(0);
        // With no "company" object at all, the writer must still put out a full detail made of
        // defaults.
        QTest::newRow("no detail: empty name") << QByteArray(R"({"slug": "x"})") << "name" << QJsonValue("");
        QTest::newRow("no detail: not active") << QByteArray(R"({"slug": "x"})") << "is_active" << QJsonValue(false);
        // The two defaults differ: a missing business type becomes an object with id 0 and an
        // empty name, a missing business an empty object.
        QTest::newRow("no detail: business type 0") << QByteArray(R"({"slug": "x"})") << "business_type"
                                                    << QJsonValue(QJsonObject{{"id", 0}, {"name", ""}});
        QTest::newRow("no detail: no business") << QByteArray(R"({"slug": "x"})") << "business" << QJsonValue(QJsonObject());
        // A number sent as text is converted, so "2" is written back as the number 2.
        QTest::newRow("version as a text") << QByteArray(R"({"company": {"version": "2"}})") << "version" << QJsonValue(2);
        // The nested "type" must come through too, so the business has to be carried whole and not
        // cut down to known fields.
        QTest::newRow("business kept as received")
            << QByteArray(R"({"company": {"business": {"id": "b1", "name": "Retail", "type": {"id": 1}}}})") << "business"
            << QJsonValue(parse(R"({"id": "b1", "name": "Retail", "type": {"id": 1}})"));
        QTest::newRow("alias") << QByteArray(R"({"company": {"slug_alias": "tokoku"}})") << "slug_alias" << QJsonValue("tokoku");
    }

    // Reads the input into a Company, writes it out again and compares one value of the nested
    // detail.
    void companyRecord()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QJsonValue, written);
        const QJsonObject out = Company::fromJson(parse(input)).toJson();
        // The full key sets are checked in every row, so a field added to the writer or dropped
        // from it fails here whatever the input held.
        QCOMPARE(sorted(out.keys()), sorted({"id", "slug", "email", "mobile_number", "created_at", "updated_at", "company"}));
        const QJsonObject detail = out.value("company").toObject();
        QCOMPARE(sorted(detail.keys()),
                 sorted({"id", "is_active", "name", "slug", "slug_alias", "version", "business", "business_type"}));
        QCOMPARE(detail.value(key), written);
    }

    void companiesPage()
    {
        const Companies page = Companies::fromJson(parse(R"({"count": 2, "page_context": {"page": 1, "total_page": 4},
            "results": [{"slug": "a"}, {"slug": "b"}]})"));
        // An absent total reads as 0 and fails the comparison, with no access to an empty
        // optional.
        QCOMPARE(page.pageContext.totalPages.value_or(0), qint64(4));
        // The input has no "links", which must read as no next page and not as an error.
        QVERIFY(!page.links.next);
        QCOMPARE(slugsOf(page), (QStringList{"a", "b"}));
        // The field is totalPages but the JSON key is the singular "total_page", in reading and in
        // writing.
        QVERIFY(page.toJson().value("page_context").toObject().contains("total_page"));
    }

    // The expected slugs follow the company names: Kedai Baru, Toko Demo, Warung Lama. The query
    // is compared as a whole, so the order of its parameters counts.
    void get_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("slugs");
        // The search parameter is sent even when there is no search text.
        QTest::newRow("first page, no search")
            << 1 << 10 << "" << "" << "page=1&per_page=10&search[company.name,slug]=&isort[company.name]=1"
            << QStringList{"kedai.baru", "toko.demo", "warung.lama"};
        // The filter carries its own leading "&" and goes in right after per_page, ahead of the
        // search.
        QTest::newRow("production asks for version 2")
            << 1 << 10 << "&company[version]=2" << ""
            << "page=1&per_page=10&company[version]=2&search[company.name,slug]=&isort[company.name]=1"
            << QStringList{"kedai.baru", "toko.demo"};
        // The space becomes %20, while the brackets and the comma in the parameter names stay as
        // they are.
        QTest::newRow("search text encoded") << 1 << 10 << "" << "warung lama"
                                             << "page=1&per_page=10&search[company.name,slug]=warung%20lama&isort[company.name]=1"
                                             << QStringList{"warung.lama"};
        // At two per page, the first page takes kedai.baru and toko.demo, which leaves one company
        // for the second.
        QTest::newRow("second page") << 2 << 2 << "" << "" << "page=2&per_page=2&search[company.name,slug]=&isort[company.name]=1"
                                     << QStringList{"warung.lama"};
    }

    void get()
    {
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QString, query);
        QFETCH(QStringList, slugs);
        CompaniesRepository repository;
        QueryParam param;
        param.page = page;
        param.perPage = perPage;
        param.filter = filter;
        param.search = search;
        const Companies companies = waitTask(repository.get(param));
        QCOMPARE(slugsOf(companies), slugs);

        // Taken right after the call, while the page request is still the last one logged.
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.path, QStringLiteral("/user_companies"));
        QCOMPARE(sent.query, query);
        // The list spans all of the user's companies, so it goes out without the header that ties
        // a request to one of them.
        QVERIFY(!sent.headers.contains("slug"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + Preferences::instance()->getString("access_token"));
        // The slug comparison above has already ended the test if the page came back empty, so
        // there is a first result here.
        const Company first = companies.results.first();
        QCOMPARE(first.email, QStringLiteral("owner@toko.test"));
        // The slug stands both on the membership and in the nested detail, and the two must agree.
        QCOMPARE(first.company.slug, first.slug);
    }

    void membershipDetail()
    {
        CompaniesRepository repository;
        QueryParam param;
        param.search = QStringLiteral("kedai");
        // value(0) gives a default Company when nothing matches, so a failed search shows up in
        // the comparisons and not as a read past the end.
        const Company kedai = waitTask(repository.get(param)).results.value(0);
        QCOMPARE(kedai.company.name, QStringLiteral("Kedai Baru"));
        // The seed gives neither a version nor an active flag for this company; the office answers
        // with 2 and active.
        QCOMPARE(kedai.company.version, qint64(2));
        QVERIFY(kedai.company.isActive);
        QCOMPARE(kedai.company.businessType.id, qint64(3));
        QCOMPARE(kedai.company.businessType.name, QStringLiteral("Kafe"));
    }

    // With an answer the HTTP failure passes on as it is, for the caller to read.
    void failuresPassOn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::newRow("an error answer") << Fault{.status = 403, .body = R"({"error":{"code":403,"message":"Nope"}})"} << 403;
        // A dropped connection leaves the failure without a response, which the test below turns
        // into status 0.
        QTest::newRow("connection lost") << Fault{.drop = Fault::DropBeforeHandling} << 0;
    }

    void failuresPassOn()
    {
        QFETCH(Fault, fault);
        QFETCH(int, status);
        // The fault has to be registered before the call that is to meet it.
        m_office.addFault("GET", "/user_companies", fault);
        CompaniesRepository repository;
        try {
            waitTask(repository.get(QueryParam()));
            // QFAIL leaves the test function, so a call that wrongly succeeds does not go on to
            // pass.
            QFAIL("the page must fail");
        } catch (const HttpFailure &f) {
            // hasResponse() is asked first, because a lost connection has no response to take a
            // status from.
            QCOMPARE(f.hasResponse() ? f.response()->status : 0, status);
        }
    }

    // Every key read is written back; absent nested records give their defaults.
    void profileRecord_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("written");
        const QByteArray bare = "{}";
        // The defaults are uneven: instagram gets three nulls, while facebook and twitter each get
        // an empty url text.
        QTest::newRow("no social media: defaults") << bare << "social_media"
                                                   << QJsonValue(parse(R"({"instagram": {"id": null, "url": null, "username": null},
                                                                           "facebook": {"url": ""}, "twitter": {"url": ""}})"));
        QTest::newRow("no domain: no values") << bare << "domain"
                                              << QJsonValue(parse(R"({"name": null, "provider": null, "status": null})"));
        // A profile that does not say is active, the opposite of the company detail above, where a
        // missing flag reads as false.
        QTest::newRow("active unless told") << bare << "is_active" << QJsonValue(true);
        QTest::newRow("no community: null") << bare << "community" << QJsonValue(QJsonValue::Null);
        QTest::newRow("community kept") << QByteArray(R"({"community": "kuliner"})") << "community" << QJsonValue("kuliner");
        QTest::newRow("rating kept") << QByteArray(R"({"order_rate_avg": 4.5})") << "order_rate_avg" << QJsonValue(4.5);
        // Only the username is given, so id and url are filled with null; the empty twitter object
        // and the missing facebook both end up with an empty url.
        QTest::newRow("instagram kept")
            << QByteArray(R"({"social_media": {"instagram": {"username": "tokodemo"}, "twitter": {}}})") << "social_media"
            << QJsonValue(parse(R"({"instagram": {"id": null, "url": null, "username": "tokodemo"},
                                    "facebook": {"url": ""}, "twitter": {"url": ""}})"));
        // The text "12" is read as a count and written back as the number 12.
        QTest::newRow("count as a text") << QByteArray(R"({"total_transaction": "12"})") << "total_transaction" << QJsonValue(12);
    }

    void profileRecord()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QJsonValue, written);
        const QJsonObject out = Profile::fromJson(parse(input)).toJson();
        // Even the input {} must give this full set of keys, so readers of the written profile can
        // count on each being there.
        QCOMPARE(sorted(out.keys()),
                 sorted({"id", "slug", "slug_alias", "name", "image_url", "mobile_phone", "email", "description", "officiated_at",
                         "is_active", "total_customer", "total_success_transaction", "total_transaction", "verification_status",
                         "community", "order_rate_avg", "social_media", "domain"}));
        QCOMPARE(out.value(key), written);
    }

    // The whole list comes as an array; each value keeps its JSON type; a second read appends.
    void settingsList()
    {
        CompaniesRepository repository;
        const QList<CompaniesSettingItem> first = waitTask(repository.getCompanySetting());
        // The whole target is compared, including the "&" straight after the question mark.
        QCOMPARE(m_office.requests().last().target, QStringLiteral("/api/v2/company_settings?&is_skip_pagination=true"));
        // Looked up by key, so the checks do not depend on the order in which the settings arrive.
        QHash<QString, QJsonValue> values;
        for (const CompaniesSettingItem &i : first)
            values.insert(i.key, i.value);
        QCOMPARE(values.value("pos.is_allow_receivable"), QJsonValue(true));
        QCOMPARE(values.value("additional_safe_time_for_reservation_in_minutes_after"), QJsonValue(15));
        QCOMPARE(values.value("company.city"), QJsonValue("Bandung"));
        // The office's own picture is given with its address.
        QCOMPARE(values.value("image_url"), QJsonValue(m_office.apiUrl() + "/files/demo_logo.png"));
        // The seed gives no creation time, so the one read here comes from the office.
        QVERIFY(first.first().createdTime.has_value());
        // The repository keeps its list between reads and answers with all of it: n settings after
        // one read are 2n after the second, with each key in it twice.
        QCOMPARE(waitTask(repository.getCompanySetting()).size(), 2 * first.size());
        // Clearing is the caller's step; without it a further read would go on adding to the list.
        repository.clearSettings();
        QVERIFY(repository.settings().isEmpty());
    }

    void settingByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: no setting
        QTest::newRow("stored") << "company.city" << QJsonValue("Bandung");
        // Undefined stands for "no setting at all", which keeps this case apart from a setting
        // stored with the value null.
        QTest::newRow("none stored") << "pos.is_use_cash_management" << QJsonValue(QJsonValue::Undefined);
    }

    void settingByKey()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        CompaniesRepository repository;
        const std::optional<QJsonObject> setting = waitTask(repository.getCompanySettingByKey(key));
        QCOMPARE(m_office.requests().last().query, "key=" + key);
        // A missing setting comes back as an empty optional, not as a failure.
        QCOMPARE(setting.has_value(), !value.isUndefined());
        // The optional is empty in the "none stored" row, so the value may only be read behind
        // this check.
        if (setting)
            QCOMPARE(setting->value("value"), value);
    }

    // PATCH by key with the session's headers and the request stamp; the answer is the stored setting.
    void updateCompany()
    {
        CompaniesRepository repository;
        // The key is given twice: the first argument makes the path, the item makes the body.
        const std::optional<QJsonObject> answer =
            waitTask(repository.updateCompany("inventory.is_allow_negative_stock",
                                              item("inventory.is_allow_negative_stock", "boolean", false)));
        QVERIFY(answer);
        QCOMPARE(answer->value("key").toString(), QStringLiteral("inventory.is_allow_negative_stock"));
        QCOMPARE(answer->value("value"), QJsonValue(false));
        const LoggedRequest sent = m_office.requests().last();
        QCOMPARE(sent.method, QStringLiteral("PATCH"));
        QCOMPARE(sent.path, QStringLiteral("/company_settings/inventory.is_allow_negative_stock"));
        QCOMPARE(sent.headers.value("slug"), QStringLiteral("toko.demo"));
        QCOMPARE(sent.headers.value("authorization"), "Bearer " + Preferences::instance()->getString("access_token"));
        const QJsonObject body = sent.json().toObject();
        QCOMPARE(body.value("type").toString(), QStringLiteral("boolean"));
        // The reason given by item() is replaced by one built with the name of the signed-in
        // company, "Toko Demo".
        QCOMPARE(body.value("reason").toString(), QStringLiteral("Edited by Toko Demo"));
        // A successful save stays silent; only the refusals in the next test show a notice.
        QVERIFY(m_snacks.isEmpty());
    }

    // A refusal shows one warning and gives nothing: the server's message, else a text by whether
    // the device is online.
    void updateCompanyRefused_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("warning");
        QTest::newRow("server's message")
            << Fault{.status = 422, .body = R"({"error":{"code":422,"message":"value is locked"}})"} << true << "value is locked";
        // The body is HTML and holds no message to show, so the general text for an online device
        // is expected.
        QTest::newRow("answer without a message, online")
            << Fault{.status = 502, .body = "<html>bad gateway</html>"} << true << "An error occurred. Please try again later";
        // Here the warning is a language key and not the text itself; the final check translates
        // it.
        QTest::newRow("connection lost, offline") << Fault{.drop = Fault::DropBeforeHandling} << false << "no_connection";
    }

    void updateCompanyRefused()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, online);
        QFETCH(QString, warning);
        // Must come before the update, because the repository chooses its text by whether the
        // device is online at the time of the failure.
        setReachable(m_office, online);
        // The online rows need a network interface that is up, so without one they are skipped and
        // not failed; the offline row runs either way.
        if (online && !waitTask(GFunction::checkConnectivity()))
            QSKIP("no network interface is up on this machine");
        // The path is a pattern, so it covers the setting's key at the end.
        m_office.addFault("PATCH", "/company_settings/.*", fault);
        CompaniesRepository repository;
        const std::optional<QJsonObject> answer =
            waitTask(repository.updateCompany("company.city", item("company.city", "string", "Bogor")));
        // The refusal comes back as an empty optional, without an exception, unlike the failures
        // of get.
        QVERIFY(!answer);
        QCOMPARE(m_snacks.size(), 1);
        QCOMPARE(m_snacks.first().kind, Notifier::Kind::Warning);
        // Only the offline row goes through the translation; the other two compare the literal
        // text.
        QCOMPARE(m_snacks.first().text, warning == u"no_connection" ? Lang::t(warning) : warning);
    }

    // The stand-in refuses a value of another type than the setting's; PUT carries the caller's headers.
    void updateCompanySetting()
    {
        CompaniesRepository repository;
        // This call takes its headers as an argument, so the test builds the authorization and
        // slug itself.
        const Headers headers{{"authorization", "Bearer " + Preferences::instance()->getString("access_token")},
                              {"slug", "toko.demo"}, {"withoutglobal", "true"}};
        const QJsonValue saved = waitTask(repository.updateCompanySetting(item("company.address", "string", "Jl. Baru 1"), headers));
        QCOMPARE(saved.toObject().value("value"), QJsonValue("Jl. Baru 1"));
        QCOMPARE(m_office.requests().last().method, QStringLiteral("PUT"));
        try {
            // The value is a text but its type says boolean, which the office answers with 422;
            // this call throws where updateCompany shows a warning.
            waitTask(repository.updateCompanySetting(item("company.address", "boolean", "x"), headers));
            QFAIL("a text is no truth value");
        } catch (const HttpFailure &f) {
            QCOMPARE(f.response()->status, 422);
        }
    }

    // The company read again by its membership id replaces the stored one; another user's is unknown.
    void companyData()
    {
        Preferences *prefs = Preferences::instance();
        // The seed does not set membership ids, so the id is read from the office's records; the
        // first one must be toko.demo's, as the alias below shows.
        const QString id = m_office.records(QString(), "user_companies").first().value("id").toString();
        CompaniesRepository repository;
        waitTask(repository.getCompanyData(id));
        // Read back from storage, not from the call's answer, because storing the company is the
        // effect under test.
        const Company stored = *Company::stored();
        QCOMPARE(stored.id, id);
        QCOMPARE(stored.company.slugAlias, QStringLiteral("tokodemo"));
        QCOMPARE(m_office.requests().last().headers.value("slug"), QStringLiteral("toko.demo"));
        // Remembered so that the check at the end can prove that a failed read leaves the stored
        // company untouched.
        const QString before = prefs->getString("company");
        try {
            waitTask(repository.getCompanyData("someone-else"));
            QFAIL("an unknown membership must fail");
        } catch (const ServerError &e) {
            // The failure arrives as a ServerError with the office's message, not as the
            // HttpFailure that get passes on.
            QCOMPARE(e.error().message, QStringLiteral("Company not found"));
        }
        QCOMPARE(prefs->getString("company"), before);
    }

    // Registration goes without the company slug; a refusal passes on as it is.
    void create()
    {
        // The test adds this route itself; needsSlug is false so that a registration without the
        // company header is accepted.
        m_office.route("POST", "/company_registrations", [](const Request &r) {
            if (r.json().toObject().value("company").toObject().value("name").toString().isEmpty())
                return Reply::error(422, "company.name is required");
            return Reply::json(QJsonObject{{"message", "created"}});
        }, RouteOptions{.needsSlug = false});
        CompaniesRepository repository;
        const QJsonValue answer = waitTask(repository.create(parse(R"({"company": {"name": "Kopi Kita"}})")));
        QCOMPARE(answer.toObject().value("message").toString(), QStringLiteral("created"));
        QVERIFY(!m_office.requests().last().headers.contains("slug"));
        try {
            // An empty company has no name, which reads as an empty text and takes the 422 branch
            // of the route above; this also shows that add posts to the same place as create.
            waitTask(repository.add(parse(R"({"company": {}})")));
            QFAIL("a company without a name must be refused");
        } catch (const HttpFailure &f) {
            QCOMPARE(f.response()->status, 422);
        }
    }

    // The store profile by the company detail's id, its alias saved; the server's refusal is its message.
    void storeProfile()
    {
        CompaniesRepository repository;
        // The id is that of the company detail in the seed, not the membership id that
        // getCompanyData takes.
        const Profile profile = waitTask(repository.getCompanyStore("co-toko"));
        QCOMPARE(profile.slugAlias, QStringLiteral("tokodemo"));
        QCOMPARE(m_office.requests().last().path, QStringLiteral("/store_profiles/co-toko"));

        const QJsonValue saved = waitTask(repository.saveDomainSlugAlias("toko-baru", "co-toko"));
        QCOMPARE(saved.toObject().value("slug_alias").toString(), QStringLiteral("toko-baru"));
        QCOMPARE(m_office.requests().last().json().toObject().value("slug_alias").toString(), QStringLiteral("toko-baru"));
        // Reading the profile again proves that the alias was saved and not just echoed in the
        // answer.
        QCOMPARE(waitTask(repository.getCompanyStore("co-toko")).slugAlias, QStringLiteral("toko-baru"));
        try {
            waitTask(repository.saveDomainSlugAlias("Toko Baru", "co-toko"));
            QFAIL("an alias with capitals and spaces must be refused");
        } catch (const ServerError &e) {
            // Only part of the message is compared, while the unknown profile below is matched in
            // full.
            QVERIFY(e.error().message.contains("slug alias"));
        }
        try {
            waitTask(repository.getCompanyStore("nobody"));
            QFAIL("an unknown profile must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("Store profile not found"));
        }
    }

    void currency()
    {
        CompaniesRepository repository;
        const Currency usd = waitTask(repository.getCurrency("840"));
        QCOMPARE(usd.code.value_or(QString()), QStringLiteral("USD"));
        // The repository also keeps the currency it last read, apart from returning it.
        QCOMPARE(repository.currency()->symbol.value_or(QString()), QStringLiteral("$"));
        try {
            waitTask(repository.getCurrency("999"));
            QFAIL("an unknown currency must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("Currency not found"));
        }
        // The failed lookup of "999" must leave the earlier currency in place, so USD is still
        // there.
        QCOMPARE(repository.currency()->code.value_or(QString()), QStringLiteral("USD"));
    }

    // The picture calls go out on a plain client: the upload as a form with the file's base name,
    // the delete with its own reason; each failure also shows its fixed text.
    void pictureCalls()
    {
        const QString file = m_dir.filePath(QStringLiteral("logo.png"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
        // Closing writes out what is buffered, so the file is complete before the upload reads it.
        out.close();
        CompaniesRepository repository;
        const QJsonValue uploaded = waitTask(repository.uploadImage(file));
        QVERIFY(uploaded.toArray().first().toObject().value("url").toString().endsWith("/logo.png"));
        const LoggedRequest upload = m_office.requests().last();
        QCOMPARE(upload.headers.value("slug"), QStringLiteral("toko.demo"));
        // The call is given a full path, but the form must name just "logo.png".
        QVERIFY(upload.body.contains("name=\"attachments[name]\"\r\n\r\nlogo.png"));

        waitTask(repository.deleteImage());
        const LoggedRequest deleted = m_office.requests().last();
        QCOMPARE(deleted.path, QStringLiteral("/company_settings/image_url"));
        // Compared as compact text, which checks the whole body at once: the keys come out in
        // alphabetical order and the value is an empty text.
        QCOMPARE(compact(deleted.json()), QStringLiteral(R"({"key":"image_url","reason":"hapus image profil","value":""})"));
        // Neither picture call shows a notice when it succeeds, so the texts collected below come
        // from the failures alone.
        QVERIFY(m_snacks.isEmpty());

        // The office's own message, "too large", must not reach the user; the fixed upload text is
        // expected in its place.
        m_office.addFault("POST", "/attachments", Fault{.status = 413, .body = R"({"error":{"code":413,"message":"too large"}})"});
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repository.uploadImage(file)));
        m_office.addFault("PATCH", "/company_settings/image_url", Fault{.drop = Fault::DropBeforeHandling});
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repository.deleteImage()));
        // Without a session nothing is sent.
        Preferences::instance()->remove("access_token");
        // Counted before the call, so an unchanged number proves that the upload stopped before
        // sending.
        const qsizetype sent = m_office.requests().size();
        // The missing session gives a FailureMessage and not an HttpFailure, since there was no
        // request to fail.
        QVERIFY_THROWS_EXCEPTION(FailureMessage, waitTask(repository.uploadImage(file)));
        QCOMPARE(m_office.requests().size(), sent);
        QStringList shown;
        for (const Notifier::Snack &s : std::as_const(m_snacks))
            shown << s.text;
        // One text for each failure, in the order of the calls: refused upload, lost delete,
        // upload without a session.
        QCOMPARE(shown, (QStringList{CompaniesRepository::uploadFailedText, CompaniesRepository::deleteFailedText,
                                     CompaniesRepository::uploadFailedText}));
    }

private:
    // Holds the preferences files and the test picture; declared first, so it is removed only
    // after the office and the notices are gone.
    QTemporaryDir m_dir;
    int m_run = 0;
    BackOffice m_office;
    QList<Notifier::Snack> m_snacks;
};

// The tests need an event loop for the network calls but no window, so they also run where there
// is no display.
QTEST_GUILESS_MAIN(TestCompanies)
#include "tst_companies.moc"
