// The stand-in's account routes where they hold logic of their own: the user's companies with the
// platform-version filter, and registration, after which the new owner signs in and finds the
// new company.

#include "backoffice.h"
#include "testclient.h"

#include <QJsonArray>
#include <QTest>

namespace {

const QString OwnerEmail = QStringLiteral("owner@kopikita.test");

// Only warung-lama states a version; the tests expect the others to count as version 2. The second
// user exists to show that memberships do not leak between accounts.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [
            {"slug": "kopi-kita", "name": "Kopi Kita", "phone": "022-1"},
            {"slug": "warung-lama", "name": "Warung Lama", "version": 1},
            {"slug": "kopi-kita-cabang", "name": "Cabang Kopi Kita"},
            {"slug": "toko-lain", "name": "Toko Lain"}
        ],
        "users": [
            {"email": "owner@kopikita.test", "password": "x", "mobile_phone": "0812",
             "companies": ["kopi-kita", "warung-lama", "kopi-kita-cabang"]},
            {"email": "lain@tokolain.test", "password": "y", "companies": ["toko-lain"]}
        ],
        "data": {"kopi-kita": {"user_roles": []}}
    })").object();
}

// Keeps the order of the results, so comparing with a list checks sorting as well as content.
QStringList slugsOf(const QJsonObject &page)
{
    QStringList out;
    for (const QJsonValue &v : page.value("results").toArray())
        out.append(v.toObject().value("slug").toString());
    return out;
}

// A sign-up body as the app sends it; "client" is the plain credential of the given month.
QJsonObject registration(const BackOffice &office, const QString &email, const QString &company, const QString &month)
{
    return QJsonObject{
        {"user", QJsonObject{{"first_name", "Ana"},
                             {"last_name", "Maria"},
                             {"email", email},
                             {"password", "rahasia1"},
                             {"mobile_phone", "+628123"},
                             {"client", office.clientId() + ":" + month + office.clientSecret()}}},
        {"company", QJsonObject{{"name", company}, {"email", email}}},
        {"setup", QJsonObject{{"currency_code", "IDR"}}},
    };
}

} // namespace

// Each test gets a fresh office and client from init, so companies registered in one row are
// unknown to the next.
class TestBackOfficeAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bo = std::make_unique<BackOffice>();
        // A fixed clock makes the month codes in the registration rows predictable. The last day
        // of January puts the next month less than a day away and the previous one in another
        // year.
        m_bo->setClock([] { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); });
        m_bo->seed(fixture());
        QVERIFY(m_bo->listen());
        m_client = std::make_unique<TestClient>(m_bo.get());
        m_client->token = m_bo->issueToken(OwnerEmail);
    }

    void cleanup()
    {
        // The client holds a bare pointer to the office, so it goes first.
        m_client.reset();
        m_bo.reset();
    }

    void userCompanies_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("slugs");
        QTest::addColumn<bool>("hasNext");

        // Sorting is by name, not slug: "Cabang Kopi Kita" comes before "Kopi Kita", which puts
        // kopi-kita-cabang ahead of kopi-kita.
        const QString sorted = "&isort[company.name]=1";
        QTest::newRow("every company of the user, by name")
            << "page=1&per_page=10" + sorted << QStringList{"kopi-kita-cabang", "kopi-kita", "warung-lama"} << false;
        QTest::newRow("version 2 only") << "page=1&per_page=10&company[version]=2" + sorted
                                        << QStringList{"kopi-kita-cabang", "kopi-kita"} << false;
        QTest::newRow("search by name") << "page=1&per_page=10&search[company.name,slug]=lama" + sorted
                                        << QStringList{"warung-lama"} << false;
        // The text occurs in a slug but in no name, so this row fails if the second search field
        // is ignored.
        QTest::newRow("search by slug") << "page=1&per_page=10&search[company.name,slug]=kopi-kita-c" + sorted
                                        << QStringList{"kopi-kita-cabang"} << false;
        QTest::newRow("a version 1 company is not offered with the filter")
            << "page=1&per_page=10&company[version]=2&search[company.name,slug]=lama" + sorted << QStringList{} << false;
        // A search without text filters nothing out.
        QTest::newRow("empty search") << "page=1&per_page=10&search[company.name,slug]=" + sorted
                                      << QStringList{"kopi-kita-cabang", "kopi-kita", "warung-lama"} << false;
        // Three companies at two per page make two pages, hence a next link on the first.
        QTest::newRow("paged") << "page=1&per_page=2" + sorted << QStringList{"kopi-kita-cabang", "kopi-kita"} << true;
    }

    void userCompanies()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, slugs);
        QFETCH(bool, hasNext);
        const HttpResult r = m_client->get("/user_companies?" + query);
        QCOMPARE(r.status, 200);
        const QJsonObject page = r.object();
        QCOMPARE(slugsOf(page), slugs);
        // The link is a string when there is a further page and something else, such as null, when
        // there is none.
        QCOMPARE(page.value("links").toObject().value("next").isString(), hasNext);
        // A result without any company still reports one page, as the row with the empty list
        // shows.
        QCOMPARE(page.value("page_context").toObject().value("total_page").toInt(), hasNext ? 2 : 1);
    }

    void userCompanyRecord()
    {
        // The search matches two names, "Cabang Kopi Kita" and "Kopi Kita"; ascending order puts
        // the wanted one last.
        const QJsonArray results = m_client->get("/user_companies?search[company.name,slug]=Kopi%20Kita&isort[company.name]=1")
                                       .object()
                                       .value("results")
                                       .toArray();
        const QJsonObject membership = results.last().toObject();
        QCOMPARE(membership.value("slug").toString(), QStringLiteral("kopi-kita"));
        QCOMPARE(membership.value("email").toString(), OwnerEmail);
        // This is the company's phone from the fixture, not the user's mobile_phone 0812.
        QCOMPARE(membership.value("mobile_number").toString(), QStringLiteral("022-1"));
        const QJsonObject detail = membership.value("company").toObject();
        QCOMPARE(detail.value("name").toString(), QStringLiteral("Kopi Kita"));
        QCOMPARE(detail.value("slug").toString(), QStringLiteral("kopi-kita"));
        // The fixture gives this company no version, so 2 is the default being checked.
        QCOMPARE(detail.value("version").toInt(), 2);
        QCOMPARE(detail.value("is_active"), QJsonValue(true));
        QVERIFY(detail.value("business_type").toObject().contains("id"));

        // Another user sees only its own membership.
        m_client->token = m_bo->issueToken("lain@tokolain.test");
        QCOMPARE(slugsOf(m_client->get("/user_companies?page=1&per_page=10").object()), QStringList{"toko-lain"});
    }

    void registration_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("status");

        // The company name repeats that of a seeded company and is still accepted.
        QTest::newRow("new owner, this month's client") << "ana@baru.test" << "Kopi Kita" << "0126" << 200;
        // One month back from January crosses the year: 1225.
        QTest::newRow("last month's client still passes") << "ana@baru.test" << "Toko Ana" << "1225" << 200;
        QTest::newRow("next month's client is refused") << "ana@baru.test" << "Toko Ana" << "0226" << 401;
        // The credential is valid here, so the refusal comes from the address alone.
        QTest::newRow("a taken e-mail") << OwnerEmail << "Toko Ana" << "0126" << 400;
        // A single blank counts as no name.
        QTest::newRow("no company name") << "ana@baru.test" << " " << "0126" << 422;
    }

    void registration()
    {
        QFETCH(QString, email);
        QFETCH(QString, company);
        QFETCH(QString, month);
        QFETCH(int, status);

        // The leading :: picks the helper above; inside the class the plain name would find this
        // slot.
        const HttpResult r = m_client->post("/registrations", ::registration(*m_bo, email, company, month));
        QCOMPARE(r.status, status);
        if (status != 200) {
            // After a refusal no account may be left behind. The rows with the new address prove
            // it by signing in with the very password that was sent.
            QCOMPARE(m_client->signIn("ana@baru.test", "rahasia1").status, 401);
            return;
        }
        const QString slug = r.object().value("company").toObject().value("slug").toString();
        QVERIFY(!slug.isEmpty());

        const HttpResult signedIn = m_client->signIn(email, "rahasia1");
        QCOMPARE(signedIn.status, 200);
        // From here on requests run as the new owner; until now the client carried the seeded
        // owner's token.
        m_client->token = signedIn.object().value("access_token").toString();
        QCOMPARE(slugsOf(m_client->get("/user_companies?page=1&per_page=10").object()), QStringList{slug});
        // The requests below are answered per company, so the slug has to be set before them.
        m_client->slug = slug;
        const QJsonObject role = m_client->get("/users/" + email).object();
        // Whoever registers a company becomes its administrator.
        QCOMPARE(role.value("role").toObject().value("is_admin"), QJsonValue(true));
        QCOMPARE(role.value("name").toString(), QStringLiteral("Ana Maria"));
        // A new company starts with one department already in place.
        QCOMPARE(m_client->get("/departments").object().value("results").toArray().size(), 1);
        // The fixture never mentions sales_invoices, yet the new company can list it.
        QCOMPARE(m_client->get("/sales_invoices").status, 200);
    }

    // Two owners choose the same company name. Both succeed, and the second slug gets a number:
    // "Kopi Baru" becomes kopi-baru-2.demo.
    void registeredSlugsStayApart()
    {
        QCOMPARE(m_client->post("/registrations", ::registration(*m_bo, "a@baru.test", "Kopi Baru", "0126")).status, 200);
        const HttpResult second = m_client->post("/registrations", ::registration(*m_bo, "b@baru.test", "Kopi Baru", "0126"));
        QCOMPARE(second.status, 200);
        QCOMPARE(second.object().value("company").toObject().value("slug").toString(), QStringLiteral("kopi-baru-2.demo"));
    }

private:
    // Declared before the client and therefore destroyed after it, the same order as in cleanup.
    std::unique_ptr<BackOffice> m_bo;
    std::unique_ptr<TestClient> m_client;
};

QTEST_GUILESS_MAIN(TestBackOfficeAccounts)
#include "tst_backoffice_accounts.moc"
