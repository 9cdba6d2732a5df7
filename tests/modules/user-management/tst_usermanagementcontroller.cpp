// The users controller and its calls against the stand-in back office: the list query and its
// pages, the default cashier role, what an invitation and a change send, the delete guard, and the
// rights cache behind the access gates.
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "modules/user-management/repositories/usermanagementrepository.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/lang.h"
#include "core/notifier.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Must equal the e-mail of u-me in the collections and the one inside the company text below. That
// is what makes the signed-in user and the first listed user the same person.
const QString kMe = QStringLiteral("a@toko.test");
const QString kCompany = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");

// Outlets A, B, C; the signed-in admin, two more users to list and one the list leaves out;
// roles with or without one named "Cashier".
QJsonObject collections(bool withCashier)
{
    // The collection names do not match the request paths. Users are kept under "user_roles" but
    // asked for at /users, while the "roles" collection is what /user_roles serves. The e-mails
    // run from a to d so that the order of the list is known: ana, Andi, Budi. Budi is switched
    // off yet has an active status and so stays listed; Gone is left out for the inactive status.
    // Andi alone has an outlet and a photo, which the change test needs.
    QJsonObject c = parse(R"({
        "departments": [{"id": "o-a", "name": "Alpha", "code": "A"}, {"id": "o-b", "name": "Beta", "code": "B"},
                        {"id": "o-c", "name": "Cemara", "code": "C"}],
        "user_roles": [
            {"id": "u-me", "email": "a@toko.test", "name": "ana", "status": "active", "is_active": true,
             "role": {"id": "role-admin", "name": "Admin", "is_admin": true}, "acl": {"settings.users.invite": true}},
            {"id": "u-andi", "email": "b@toko.test", "name": "Andi", "status": "pending", "is_active": true,
             "role": {"id": "role-cashier", "name": "Cashier", "is_admin": false}, "acl": {"sales.invoices.list": true},
             "restricted_departments": [{"id": "o-b", "name": "Beta", "code": "B"}],
             "attachments": [{"id": "f-1", "url": "files/andi.png"}]},
            {"id": "u-budi", "email": "c@toko.test", "name": "Budi", "status": "active", "is_active": false,
             "role": {"id": "role-cashier", "name": "Cashier", "is_admin": false}},
            {"id": "u-gone", "email": "d@toko.test", "name": "Gone", "status": "inactive"}
        ],
        "roles": []
    })");
    // The role record spells its flag isAdmin, whereas the role nested in a user has is_admin. The
    // cashier test checks that a posted role keeps the first spelling.
    if (withCashier)
        c.insert("roles", QJsonArray{QJsonObject{{"id", "role-cashier"}, {"name", "Cashier"}, {"isAdmin", false},
                                                 {"acl", QJsonObject{{"sales.invoices.list", true}}}}});
    return c;
}

// Compares the path exactly and without the query, which a request holds separately. The order of
// the log is kept, so first() is the oldest match and last() the newest. Both need a list that is
// not empty, so callers check the size first or know that a request went out.
QList<LoggedRequest> sent(BackOffice &office, const QString &method, const QString &path)
{
    QList<LoggedRequest> out;
    for (const LoggedRequest &r : office.requests()) {
        if (r.method == method && r.path == path)
            out << r;
    }
    return out;
}

// Reads the rows through the controller's own model calls, so the result shows what is listed and
// in which order, not what the office sent.
QStringList names(const UserManagementController &c)
{
    QStringList out;
    for (int i = 0; i < c.rowCount(); ++i)
        out << c.userAt(i).value("name").toString();
    return out;
}

// Builds chosen outlets with more than an id, for example "o-a" named "O-A". The save tests expect
// the id alone in the request, so the name here proves that it is stripped.
QVariantList outlets(const QStringList &ids)
{
    QVariantList out;
    for (const QString &id : ids)
        out << QVariantMap{{"id", id}, {"name", id.toUpper()}};
    return out;
}

} // namespace

// Each test row gets a freshly started office and creates its own controller. The notifier,
// navigator and preferences are process-wide, so what a test relies on in them is set or cleared
// before use.
class TestUserManagementController : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    // Texts of the messages shown since the last start(), in order. The tests compare the whole
    // list, so an unexpected extra message fails them too.
    QStringList m_warnings;
    // Holds the picture file of the change test and is removed together with this object.
    QTemporaryDir m_dir;

    // Called before each row by init(), and a second time by the cashier test, which needs its own
    // set of roles. A failed QVERIFY in here returns from this helper only, not from the test that
    // called it.
    void start(bool withCashier = true)
    {
        SignedInOffice::User me;
        me.email = kMe;
        me.company = kCompany;
        QVERIFY(m_office.start(collections(withCashier), me));
        Navigator::instance().reset();
        // Cleared last, so that a message shown while the office starts is not counted against the
        // test.
        m_warnings.clear();
    }

    // Always the first page. With three users listed, a size of 2 leaves a second page to load and
    // a size of 10 holds them all.
    QueryParam page(int perPage, const QString &search = QString())
    {
        QueryParam p;
        p.page = 1;
        p.perPage = perPage;
        p.search = search;
        return p;
    }

private slots:
    void initTestCase()
    {
        // Connected once for the run. In start() a new connection would be added for every row,
        // and each message would then be recorded several times.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_warnings << s.text; });
        // The route is registered once as well, so the navigator's reset in start() has to leave
        // routes alone. The tests look only at the navigation stack and at the result a page
        // closes with.
        Navigator::instance().addRoute(QStringLiteral("/form"), QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void init() { start(); }

    // The list asks for active and pending users by e-mail; the search text is one encoded value.
    void listQuery_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("sentSearch");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("everyone") << "" << "" << QStringList{"ana", "Andi", "Budi"};
        QTest::newRow("by name") << "bu" << "bu" << QStringList{"Budi"};
        // Unencoded, the & would begin a new parameter and the # would cut off the rest as a
        // fragment. They become %26 and %23, so the office searches for the whole text and finds
        // nobody.
        QTest::newRow("a text with & and #") << "a&b#" << "a%26b%23" << QStringList{};
    }

    void listQuery()
    {
        QFETCH(QString, search);
        QFETCH(QString, sentSearch);
        QFETCH(QStringList, shown);
        UserManagementController c;
        waitTask(c.get(page(10, search)));
        QCOMPARE(names(c), shown);
        const LoggedRequest r = sent(*m_office, "GET", "/users").last();
        // The entire query is compared, order included, so a parameter that is added, dropped or
        // moved shows up here. Only the search value differs between the rows.
        QCOMPARE(r.query, "includes[restricted_departments,attachments]=true&page=1&per_page=10&search[name]=" + sentSearch
                              + "&status[$in]=active,pending&isort[email]=1");
    }

    // Pages are appended until the count is held; a search's failure leaves the cleared list empty.
    void pages()
    {
        UserManagementController c;
        // Two of the three users arrive, so the count the office reports is larger than the rows
        // held and more can be loaded. After loadmore() three are held and nothing is left.
        waitTask(c.get(page(2)));
        QCOMPARE(c.rowCount(), 2);
        QVERIFY(c.canLoadMore());
        waitTask(c.loadmore());
        QCOMPARE(names(c), (QStringList{"ana", "Andi", "Budi"}));
        QVERIFY(!c.canLoadMore());

        // This fault has no times value and answers a single request. The successful read further
        // down relies on it being used up by then.
        m_office->addFault("GET", "/users", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Sibuk"}})"});
        // Clearing first is what makes this the search case: with no rows to keep, the failed read
        // leaves no list and shows no message.
        c.clearList();
        waitTask(c.get(page(10)));
        QVERIFY(!c.list());
        QVERIFY(m_warnings.isEmpty());
        waitTask(c.get(page(10)));
        // The same failure again, now with rows on screen. Nothing was cleared, so the three rows
        // stay and the server's message is shown instead.
        m_office->addFault("GET", "/users", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Sibuk"}})"});
        waitTask(c.get(page(10)));
        QCOMPARE(m_warnings, QStringList{"Sibuk"});
        QCOMPARE(c.rowCount(), 3);
    }

    // Letter bands: the first letter, upper-cased, so "ana" and "Andi" share one band.
    void letterBands()
    {
        UserManagementController c;
        waitTask(c.get(page(10)));
        // Only the first row of a band carries the letter. Andi follows ana under the same A and
        // therefore gets an empty string, and Budi opens the next band.
        QCOMPARE((QStringList{c.groupLetter(0), c.groupLetter(1), c.groupLetter(2)}), (QStringList{"A", "", "B"}));
    }

    // A company without a role named "Cashier" gets the shipped one, once; with one, nothing.
    void cashierRole_data()
    {
        QTest::addColumn<bool>("withCashier");
        QTest::newRow("company without one") << false;
        QTest::newRow("company with one") << true;
    }

    void cashierRole()
    {
        QFETCH(bool, withCashier);
        // init() has already started the office with a cashier role. This second start puts the
        // row's own collections in place before the controller asks.
        start(withCashier);
        UserManagementController c;
        waitTask(c.onInit());
        // The repeat is the point of the test. Both calls look the role up, but the second must
        // find what the first one posted, so two lookups go with one post at most.
        waitTask(c.onInit());
        const QList<LoggedRequest> asked = sent(*m_office, "GET", "/user_roles");
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.first().query.startsWith("page=1&per_page=10&name=Cashier&search[name]="));
        const QList<LoggedRequest> posted = sent(*m_office, "POST", "/user_roles");
        QCOMPARE(posted.size(), withCashier ? 0 : 1);
        // Nothing was posted in this case, so the list is empty and first() below must not be
        // reached.
        if (withCashier)
            return;
        const QJsonObject role = posted.first().json().toObject();
        QCOMPARE(role.value("name"), QJsonValue("Cashier"));
        // The key has to be the role record's own spelling, as in the collections above.
        QVERIFY(role.contains("isAdmin") && !role.contains("is_admin"));
        // A cashier sells; settings and users stay closed to it.
        const QJsonObject acl = role.value("acl").toObject();
        // These rights must be present and true. A missing key gives an undefined value, which
        // does not equal true and fails.
        for (const char *right : {"sales.invoices.list", "sales.invoices.price.list", "dashboards.sales.daily_sales"})
            QCOMPARE(acl.value(QLatin1String(right)), QJsonValue(true));
        // Goes through the keys that were sent, so it refuses any settings right that is granted,
        // whatever its full name. A key that is absent is not looked at.
        for (auto it = acl.begin(); it != acl.end(); ++it) {
            if (it.key().startsWith(u"settings.") || it.key() == u"data_stores.departments.list")
                QCOMPARE(it.value(), QJsonValue(false));
        }
    }

    // What an invitation sends: the form's name, e-mail and role, one restriction per chosen
    // outlet and the switch's value; without an outlet nothing is sent.
    void invitation_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("active");
        QTest::newRow("three outlets, switched off") << QStringList{"o-a", "o-b", "o-c"} << false;
        QTest::newRow("one outlet, active") << QStringList{"o-b"} << true;
        QTest::newRow("no outlet") << QStringList{} << true;
    }

    void invitation()
    {
        QFETCH(QStringList, chosen);
        QFETCH(bool, active);
        // The address in the verification mail is built from this setting, with /auth appended.
        // The body check below expects exactly that.
        InstallSettings::instance().set("app", "WEB_BACKOFFICE_URL", "https://web.toko.test");
        UserManagementController c;
        c.onResetForm();
        c.setName("Dewi Lestari");
        c.setEmail("dewi@toko.test");
        // The rights are handed over inside the role but are sent beside it: the request's role
        // has only id and name, and acl is a field of its own.
        c.setSelectedRole({{"id", "role-cashier"}, {"name", "Cashier"}, {"acl", QVariantMap{{"sales.invoices.list", true}}}});
        c.setRestrictedDepartments(outlets(chosen));
        c.switchConditionIsActive(active);
        // Pushed before saving, so that there is a page for create() to close. The returned task
        // completes with the value the page was closed with.
        auto closed = Navigator::instance().push("/form");
        waitTask(c.create());
        QVERIFY(!c.isSaving());
        const QList<LoggedRequest> posts = sent(*m_office, "POST", "/users");
        // With no outlet the form stops before any request: one message about the required field,
        // and the page stays open for the user to correct it. The task from push() is not awaited
        // here, as it would never complete.
        if (chosen.isEmpty()) {
            QVERIFY(posts.isEmpty());
            QCOMPARE(m_warnings, QStringList{Lang::t("field_required")});
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/form"));
            return;
        }
        // Moved because the task is handed over to waitTask and awaited just once. The value tells
        // the page underneath what happened; a change closes with "updated" instead.
        QCOMPARE(waitTask(std::move(closed)), QVariant("created"));
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json().toObject();
        QCOMPARE(body.value("name"), QJsonValue("Dewi Lestari"));
        QCOMPARE(body.value("email"), QJsonValue("dewi@toko.test"));
        QCOMPARE(body.value("role"), QJsonValue(QJsonObject{{"id", "role-cashier"}, {"name", "Cashier"}}));
        QCOMPARE(body.value("acl"), QJsonValue(QJsonObject{{"sales.invoices.list", true}}));
        QCOMPARE(body.value("is_active"), QJsonValue(active));
        QCOMPARE(body.value("is_super_admin"), QJsonValue(false));
        QCOMPARE(body.value("redirect_verification_mail"), QJsonValue("https://web.toko.test/auth"));
        // The expected restrictions hold an id and nothing else, in the order in which the outlets
        // were chosen.
        QJsonArray ids;
        for (const QString &id : chosen)
            ids << QJsonObject{{"id", id}};
        QCOMPARE(body.value("restricted_departments"), QJsonValue(ids));
        // No picture was picked, so the key must be missing altogether, not sent as an empty list.
        QVERIFY(!body.contains("attachments"));
    }

    // A change of a user with a photo: without a new one no attachments go; a picked one is
    // uploaded once and sent by its id.
    void change_data()
    {
        QTest::addColumn<bool>("newPhoto");
        QTest::newRow("same photo") << false;
        QTest::newRow("new photo") << true;
    }

    void change()
    {
        QFETCH(bool, newPhoto);
        UserManagementController c;
        waitTask(c.get(page(10)));
        c.setFormData(c.userAt(1)); // Andi: outlet Beta, a photo, active
        // Loading an existing user into the form is what switches it to a change, so that saving
        // goes out as a PUT to that user's own address.
        QVERIFY(c.isEdit());
        QCOMPARE(c.storedPhoto(), QStringLiteral("files/andi.png"));
        QCOMPARE(c.outletName(), QStringLiteral("Beta"));
        // The file must be closed before it is handed over, or its buffered bytes might not be on
        // disk when the upload reads it. The content is no real picture.
        if (newPhoto) {
            const QString file = m_dir.filePath("face.png");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("png-bytes");
            f.close();
            c.onSelectImage(file);
        }
        // Andi starts out active, so a false value in the request can only come from the switch.
        c.switchConditionIsActive(false);
        auto closed = Navigator::instance().push("/form");
        waitTask(c.edit());
        QCOMPARE(waitTask(std::move(closed)), QVariant("updated"));
        const QList<LoggedRequest> puts = sent(*m_office, "PUT", "/users/u-andi");
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json().toObject();
        // The outlet was never touched in the form. It must still be sent, reduced to its id,
        // which shows that loading the user filled the selection.
        QCOMPARE(body.value("restricted_departments"), QJsonValue(QJsonArray{QJsonObject{{"id", "o-b"}}}));
        QCOMPARE(body.value("is_active"), QJsonValue(false));
        // Compared in both cases: a kept photo must cause no upload, and a new one exactly one.
        QCOMPARE(sent(*m_office, "POST", "/attachments").size(), newPhoto ? 1 : 0);
        QCOMPARE(body.contains("attachments"), newPhoto);
        // The attachment holds the id given by the upload and no url or file name.
        if (newPhoto)
            QCOMPARE(body.value("attachments").toArray().first().toObject().keys(), QStringList{"id"});
        // Looks into the office's own store, where users lie under "user_roles", to see that the
        // change was applied and not merely sent.
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "user_roles", "u-andi")->value("is_active"), QJsonValue(false));
    }

    // The settings form's choosers: a role from the first ten, one outlet from the first 500.
    void settingsChoosers()
    {
        UserManagementController c;
        waitTask(c.getUserRoles());
        // The stock collections have just the cashier role, so a single result is expected. The
        // selection that follows goes by name and position, here position 0.
        QCOMPARE(c.roleList().value("results").toList().size(), 1);
        c.onSelectRole("Cashier", 0);
        QCOMPARE(c.selectedRole().value("id").toString(), QStringLiteral("role-cashier"));
        // Choosing a role also brings its rights along, and those are what a save sends as acl.
        QCOMPARE(c.selectedRole().value("acl").toMap(), (QVariantMap{{"sales.invoices.list", true}}));
        waitTask(c.getOutlets());
        QVERIFY(sent(*m_office, "GET", "/departments").last().query.contains("per_page=500"));
        // Gives the chooser a page to close. Picking an outlet pops it, which brings the depth
        // back to 0.
        Navigator::instance().push("/form");
        c.onSelectOutlet({{"id", "o-c"}, {"name", "Cemara"}});
        QCOMPARE(Navigator::instance().depth(), 0);
        QCOMPARE(c.outletName(), QStringLiteral("Cemara"));
        // Built from the form without sending anything. The single choice takes the same list form
        // that several outlets would have.
        QCOMPARE(c.bodyRequest().value("restricted_departments"), QJsonValue(QJsonArray{QJsonObject{{"id", "o-c"}}}));
        QVERIFY(!c.isLoadingChoice());
    }

    void superAdmins()
    {
        // None of the stock users is a super admin, so the flag is set on one of them in the store
        // first. One result then shows that the others are filtered out.
        m_office->update(SignedInOffice::kSlug, "user_roles", "u-me", QJsonObject{{"is_super_admin", true}});
        UserManagementRepository repository;
        const UserManagements admins = waitTask(repository.getUserSuperAdmin());
        QCOMPARE(admins.results->size(), 1);
        QCOMPARE(admins.results->first().email.value_or(QString()), kMe);
    }

    // A refused save keeps the page and shows the server's message.
    void refusedSave()
    {
        m_office->addFault("POST", "/users", Fault{.status = 422, .body = R"({"error":{"code":422,"message":"Email tidak valid"}})"});
        UserManagementController c;
        // An outlet is required here. Without one, create() would stop before the request, the
        // fault would never be met and the message would be the one about the required field.
        c.setRestrictedDepartments(outlets({"o-a"}));
        Navigator::instance().push("/form");
        waitTask(c.create());
        // Unlike a successful save, a refused one must not close the page, or the user's entries
        // would be lost. The saving flag still has to drop so that another attempt is possible.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/form"));
        QVERIFY(!c.isSaving());
        QCOMPARE(m_warnings, QStringList{"Email tidak valid"});
    }

    // Deleting the signed-in user is refused without a request; another user is deleted and the
    // list read again.
    void deleteGuard()
    {
        // The guard learns who is signed in from this stored role, so its id has to match the user
        // to be deleted for the refusal to happen.
        Preferences::instance()->setString("userRole", R"({"id": "u-me", "acl": {}})");
        UserManagementController c;
        // The answer comes back at once: false means refused, with a message and no request.
        QVERIFY(!c.confirmDelete({{"id", "u-me"}, {"name", "ana"}}));
        QCOMPARE(m_warnings, QStringList{Lang::t("cant_delete_user")});
        QVERIFY(sent(*m_office, "DELETE", "/users/u-me").isEmpty());

        QVERIFY(c.confirmDelete({{"id", "u-budi"}, {"name", "Budi"}}));
        // confirmDelete() returns true before the deletion is finished, so the result is polled
        // for. This controller has not loaded a list before, so the names can only come from the
        // read that follows the deletion.
        QTRY_COMPARE(names(c), (QStringList{"ana", "Andi"}));
        QCOMPARE(sent(*m_office, "DELETE", "/users/u-budi").size(), 1);
        QVERIFY(!c.isDeleting());
    }

    // The rights cache: a key's stored value, null for a key the role lacks (whatever is_admin
    // says); a missing or unreadable role fails and leaves the cache as it was.
    void rights_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("entry"); // invalid: the refresh fails
        // A variant that holds nullptr is still valid, unlike a default-constructed QVariant. The
        // table uses the difference: this one means that the key is remembered as null, the
        // default one that the refresh fails.
        const QVariant null = QVariant::fromValue(nullptr);
        QTest::newRow("granted") << R"({"acl": {"k": true}})" << QVariant(true);
        QTest::newRow("refused") << R"({"acl": {"k": false}})" << QVariant(false);
        QTest::newRow("absent") << R"({"acl": {"other": true}})" << null;
        // Being an administrator gives no shortcut in this cache: the key is looked up in acl
        // alone, and a missing one is null here too.
        QTest::newRow("absent for an administrator") << R"({"role": {"is_admin": true}, "acl": {}})" << null;
        QTest::newRow("no stored role") << QString() << QVariant();
        QTest::newRow("not an object") << "[1, 2]" << QVariant();
        QTest::newRow("no acl") << R"({"role": {"is_admin": true}})" << QVariant();
    }

    void rights()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, entry);
        UserManagementController c;
        // Fills the cache with an earlier key before the role changes. Its entry, false for
        // "other", is the witness for both outcomes: untouched after a failure and still there
        // after a success.
        Preferences::instance()->setString("userRole", R"({"acl": {"k": true, "other": false}})");
        waitTask(c.isAuthorized("other"));
        // A null string stands for no stored role at all, so the preference is removed rather than
        // set to an empty text.
        if (stored.isNull())
            Preferences::instance()->remove("userRole");
        else
            Preferences::instance()->setString("userRole", stored);
        const QVariantMap before = c.aclCache();
        bool failed = false;
        try {
            // The call returns the whole cache and not just the right asked for, hence the
            // comparison with the controller's own copy.
            const QVariantMap cache = waitTask(c.isAuthorized("k"));
            QCOMPARE(cache, c.aclCache());
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, !entry.isValid());
        if (failed) {
            QCOMPARE(c.aclCache(), before);
            return;
        }
        const QVariant kept = c.aclCache().value("k");
        // The type is compared first because the JSON comparison below cannot tell a stored null
        // from a key that is not in the cache: value() gives an invalid variant for the latter,
        // and both turn into a JSON null. Only the type shows that the entry was really stored.
        QCOMPARE(kept.typeId(), entry.typeId());
        QCOMPARE(QJsonValue::fromVariant(kept), QJsonValue::fromVariant(entry));
        // The earlier key's entry stays beside the new one.
        QCOMPARE(c.aclCache().value("other"), QVariant(false));
    }
};

QTEST_MAIN(TestUserManagementController)
#include "tst_usermanagementcontroller.moc"
