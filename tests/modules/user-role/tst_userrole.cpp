// The role list: its camelCase records, the calls against the stand-in back office and the pages
// the chooser's controller holds.
#include "modules/user-role/controllers/userrolecontroller.h"
#include "modules/user-role/repositories/userrolerepository.h"
#include "records/user/strictjson.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/notifier.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Twelve roles, "Role 01" to "Role 12", and a cashier.
QJsonObject collections()
{
    QJsonArray roles{QJsonObject{{"id", "r-cashier"}, {"name", "Cashier"}, {"isAdmin", false},
                                 {"acl", QJsonObject{{"sales.invoices.list", true}}}}};
    for (int i = 1; i <= 12; ++i)
        roles << QJsonObject{{"id", QStringLiteral("r-%1").arg(i)}, {"name", QStringLiteral("Role %1").arg(i, 2, 10, QChar('0'))}};
    return QJsonObject{{"roles", roles}};
}

} // namespace

class TestUserRole : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

    QList<LoggedRequest> rolesAsked() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/user_roles")
                out << r;
        }
        return out;
    }

private slots:
    void init() { QVERIFY(m_office.start(collections())); }

    // Only the camelCase keys are read; a snake_case one leaves its field null.
    void readsCamelCaseOnly_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("isAdmin") << QByteArray(R"({"name": "Admin", "isAdmin": true})") << "isAdmin" << QJsonValue(true);
        QTest::newRow("is_admin") << QByteArray(R"({"name": "Admin", "is_admin": true})") << "isAdmin" << QJsonValue(QJsonValue::Null);
        QTest::newRow("name beside is_admin") << QByteArray(R"({"name": "Admin", "is_admin": true})") << "name" << QJsonValue("Admin");
        QTest::newRow("restricted_reports") << QByteArray(R"({"restricted_reports": ["sales"]})") << "restrictedReports"
                                            << QJsonValue(QJsonValue::Null);
        QTest::newRow("restrictedReports") << QByteArray(R"({"restrictedReports": ["sales"]})") << "restrictedReports"
                                           << QJsonValue(QJsonArray{"sales"});
        QTest::newRow("an unknown name") << QByteArray(R"({"name": "Admin"})") << "colour" << QJsonValue(QJsonValue::Null);
    }

    void readsCamelCaseOnly()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QCOMPARE(Roles::fromJson(parse(input))[field], value);
    }

    // A right that is not a truth value refuses the role; the page keeps the others.
    void rightsMustBeTruthValues()
    {
        const QJsonObject odd = parse(R"({"name": "Odd", "acl": {"a": "true"}})");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Roles::fromJson(odd));
        const UserRoles page = UserRoles::fromJson(QJsonObject{{"count", 2}, {"results", QJsonArray{odd, parse(R"({"name": "Ok"})")}}});
        QCOMPARE(page.size(), 1);
        QCOMPARE(page.results->first().name.value_or(QString()), QString("Ok"));
    }

    // The query as the server reads it; the page's envelope is camelCase.
    void get()
    {
        UserRoleRepository repository;
        QueryParam param;
        param.page = 1;
        param.perPage = 5;
        param.filter = QStringLiteral("&name=Cashier");
        param.search = QStringLiteral("a&b#");
        waitTask(repository.get(param));
        QCOMPARE(rolesAsked().last().query, "page=1&per_page=5&name=Cashier&search[name]=a%26b%23"
                                            "&includes[restricted_reports]=true&isort[name]=1");
        param.filter.clear();
        param.search = QString();
        const UserRoles page = waitTask(repository.get(param));
        QCOMPARE(page.count, 13);
        QCOMPARE(page.pageContext->perPage, 5);
        QCOMPARE(page.pageContext->totalPages, 3);
        QCOMPARE(page.size(), 5);
        const UserRoles next = waitTask(repository.loadmore(*page.links->next));
        QCOMPARE(next.results->first().name.value_or(QString()), QString("Role 05"));
    }

    // A posted role carries the camelCase keys; created and updated stay the server's.
    void create()
    {
        UserRoleRepository repository;
        Roles role = Roles::fromJson(parse(R"({"name": "Gudang", "isAdmin": false, "isActive": true,
            "restrictedReports": [], "acl": {"data_stores.products.create": true}})"));
        role.created = Created{};
        const Roles stored = waitTask(repository.create(role));
        QVERIFY(stored.id && !stored.id->isEmpty());
        const QJsonObject body = rolesAsked().last().json().toObject();
        QStringList keys = body.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"acl", "id", "isActive", "isAdmin", "name", "restrictedReports"}));
    }

    // The chooser's first page holds 20, a search or a refresh 10; nothing more is asked once
    // the count is held, even with a next link.
    void chooserPages()
    {
        UserRoleController c;
        c.reload(20);
        QTRY_VERIFY(c.hasPage() && !c.isLoading());
        QCOMPARE(c.rowCount(), 13);
        QVERIFY(rolesAsked().last().query.startsWith("page=1&per_page=20&search[name]=&"));
        QVERIFY(!c.canLoadMore());

        c.reload(10, QStringLiteral("Role"));
        QVERIFY(!c.hasPage());
        QTRY_VERIFY(c.hasPage() && !c.isLoading());
        QCOMPARE(c.rowCount(), 10);
        QVERIFY(rolesAsked().last().query.startsWith("page=1&per_page=10&search[name]=Role&"));
        QVERIFY(c.canLoadMore());
        c.loadMore();
        QTRY_COMPARE(c.rowCount(), 12);
        QVERIFY(!c.canLoadMore());
        QCOMPARE(c.roleAt(11).value("name").toString(), QStringLiteral("Role 12"));
    }

    // The count decides, not the next link: a page holding count rows asks for nothing more.
    void countStopsPaging()
    {
        UserRoleController c;
        c.reload(10);
        QTRY_VERIFY(c.hasPage() && !c.isLoading());
        QVERIFY(c.canLoadMore());
        // The server says 10 in all while it still links a next page.
        m_office->addFault("GET", "/user_roles", Fault{.status = 200, .body = R"({"count": 10, "links": {"next": "x"},
            "pageContext": {"page": 1, "perPage": 10, "totalPages": 2}, "results": [{"name": "A"}, {"name": "B"}]})"});
        waitTask(c.get(QueryParam{}));
        QCOMPARE(c.rowCount(), 2);
        QVERIFY(c.canLoadMore());
        m_office->addFault("GET", "/user_roles", Fault{.status = 200, .body = R"({"count": 2, "links": {"next": "x"},
            "results": [{"name": "A"}, {"name": "B"}]})"});
        waitTask(c.get(QueryParam{}));
        QVERIFY(!c.canLoadMore());
    }

    // A failed first read shows nothing and leaves the empty list; a failed next page keeps the rows.
    void failures()
    {
        QStringList warnings;
        connect(Notifier::instance(), &Notifier::shown, this, [&](const Notifier::Snack &s) { warnings << s.text; });
        UserRoleController c;
        m_office->addFault("GET", "/user_roles", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Sibuk"}})"});
        waitTask(c.get(QueryParam{}));
        QVERIFY(!c.hasPage());
        QVERIFY(warnings.isEmpty());
        waitTask(c.get(QueryParam{}));
        m_office->addFault("GET", "/user_roles", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Sibuk"}})"});
        waitTask(c.loadmore());
        QCOMPARE(c.rowCount(), 10);
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(warnings, QStringList{"Sibuk"});
        disconnect(Notifier::instance(), nullptr, this, nullptr);
    }
};

QTEST_MAIN(TestUserRole)
#include "tst_userrole.moc"
