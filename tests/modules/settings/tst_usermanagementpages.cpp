// The user-management pages, the role descriptions, the employee list and the employee form,
// offscreen against a stand-in back office started afresh for each case.
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/cashiercontroller.h"
#include "modules/settings/settingsroutes.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "modules/user-management/usermanagementroutes.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserRolePlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserManagementPlugin)

namespace {

const QString kSettings = QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/");
const QString kUsers = QStringLiteral("qrc:/qt/qml/NeltoPos/UserManagement/");

// One employee as the office stores it: active flag set, role Cashier, outlet "Pusat". Only the
// id, e-mail, status and last sign-in differ between users.
QJsonObject user(const QString &id, const QString &email, const QString &status, const QString &lastLogin = {})
{
    QJsonObject u{{"id", id},
                  {"name", "User " + id},
                  {"email", email},
                  {"status", status},
                  {"is_active", true},
                  {"role", QJsonObject{{"id", "role-cashier"}, {"name", "Cashier"}}},
                  {"acl", QJsonObject{{"sales.invoices.list", true}}},
                  {"restricted_departments", QJsonArray{QJsonObject{{"id", "o-a"}, {"name", "Pusat"}}}}};
    // Without a sign-in the key is left out rather than sent empty; the list shows such a user
    // with "Last Login : -".
    if (!lastLogin.isEmpty())
        u.insert("last_login", lastLogin);
    return u;
}

// The admin who signed in, a pending invitation, nine more active users (11 in all) and a
// blocked one that the list never asks for.
QJsonObject fixture()
{
    QJsonArray users{user("u-me", "a@toko.test", "active", "2026-03-05T08:00:00.000Z"),
                     user("u-pending", "b@toko.test", "pending")};
    // 2 + 9 = 11 users that the list asks for, one more than a page of 10, so a row count of 10
    // shows that only one page was read.
    for (int i = 0; i < 9; ++i)
        users.append(user(QStringLiteral("u-%1").arg(i), QStringLiteral("c%1@toko.test").arg(i), "active"));
    users.append(user("u-blocked", "0@toko.test", "blocked"));
    // The order of the roles matters: addWithRoleAndOutlet() picks entry 1 of the chooser and
    // expects Cashier, the second one here. The outlet "o-a" is the one every user has.
    return QJsonObject{
        {"departments", QJsonArray{QJsonObject{{"id", "o-a"}, {"name", "Pusat"}, {"code", "PST"}}}},
        {"user_roles", users},
        {"roles", QJsonArray{QJsonObject{{"id", "role-admin"}, {"name", "Admin"}, {"acl", QJsonObject{{"settings.users.invite", true}}}},
                             QJsonObject{{"id", "role-cashier"}, {"name", "Cashier"}, {"acl", QJsonObject{{"sales.invoices.list", true}}}}}},
    };
}

} // namespace

class TestUserManagementPages : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // Holds the one page under test. show() replaces it, and cleanup() destroys it before the
    // controllers.
    std::unique_ptr<QQuickView> m_view;

    // The signed-in user's stored role with these rights.
    static void storeRights(const QVariantMap &acl)
    {
        // The whole stored role is replaced, so a right that is not in the map is absent
        // afterwards and does not keep its earlier value. The id and e-mail are those of the first
        // user in fixture().
        const QJsonObject role{{"id", "u-me"}, {"email", "a@toko.test"}, {"acl", QJsonObject::fromVariantMap(acl)}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
    }

    // Returns the page's root item, or null when the page does not load or its window does not
    // appear; callers check for null before they go on. The item belongs to the view and is gone
    // after the next show() or cleanup().
    QQuickItem *show(const QString &url, const QVariantMap &properties = {}, QSize size = QSize(1280, 800))
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Given before setSource(), so the page is built with these values and its bindings never
        // see the defaults.
        m_view->setInitialProperties(properties);
        m_view->resize(size);
        m_view->setSource(QUrl(url));
        if (m_view->status() != QQuickView::Ready) {
            // The load errors are printed because the caller sees only a null root.
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }

    void click(QQuickItem *item)
    {
        // A null item fails the case here, so callers can pass the result of findItem() straight
        // in. The failure returns from this helper only.
        QVERIFY(item);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Counts by the start of the path: "/users" also takes in "/users/u-pending", while the longer
    // path counts one employee alone.
    int requests(const QString &method, const QString &pathPrefix) const
    {
        int n = 0;
        // The ?: takes the whole condition to its left, so n grows by 1 only when both the method
        // and the path fit.
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == method && r.path.startsWith(pathPrefix) ? 1 : 0;
        return n;
    }

    // The employee list with its first page read.
    QQuickItem *showList()
    {
        // Makes sure the controller exists before the page that uses it is loaded.
        UserManagementController::to();
        QQuickItem *root = show(kUsers + QStringLiteral("SettingAccessRightsView.qml"));
        // The rows come with the office's answer, some time after the window. Once the second
        // user's row is there, page 1 has been read; null is returned if it never comes.
        if (root && !QTest::qWaitFor([&] { return findItem(root, QStringLiteral("employeeRow b@toko.test")); }))
            return nullptr;
        return root;
    }

    // Opens the row's actions with its ⋮ button and taps one (swipe_edit or swipe_delete).
    void rowAction(QQuickItem *root, const QString &email, const QString &action)
    {
        QQuickItem *row = findItem(root, QStringLiteral("employeeRow ") + email);
        QVERIFY(row);
        // The row's name sits on an item inside the swipeable one. The loop climbs the parents
        // until one has a "swipe" property, and ends on null if none has.
        QQuickItem *slider = row;
        while (slider && slider->property("swipe").isNull())
            slider = slider->parentItem();
        QVERIFY(slider);
        click(findItem(row, QStringLiteral("moreButton")));
        // -1 is the fully open position. The tap below has to wait for it, as the action is still
        // moving until then and its centre would be missed.
        QTRY_COMPARE(slider->property("position").toReal(), -1.0);
        // Searched from the swipeable item and not from the row, since the actions lie outside the
        // row's own content.
        click(findItem(slider, action));
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        registerSettingsRoutes(Navigator::instance());
        registerUserManagementRoutes(Navigator::instance());
        UserManagementController::installAccessRights();
        // QSignalSpy can only keep a signal's argument if its type is registered; the cases read
        // the message text from it.
        qRegisterMetaType<Notifier::Snack>();
    }

    void init()
    {
        QVERIFY(m_office.start(fixture()));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        // Both rights are granted by default. Cases on refusals store their own map, and this line
        // restores the rights for the next data row.
        storeRights({{"settings.users.invite", true}, {"data_stores.products.create", true}});
    }

    void cleanup()
    {
        // The page goes before the route stack and the controllers, so no binding is left to read
        // something already destroyed.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // In the settings menu's pane the page has no app bar; under its route it has one. While the
    // cash-management setting is read only the spinner shows.
    void managementUserAppBar_data()
    {
        QTest::addColumn<bool>("showAppbar");
        QTest::newRow("in the settings menu") << false;
        QTest::newRow("its own route") << true;
    }
    void managementUserAppBar()
    {
        QFETCH(bool, showAppbar);
        // No route is opened here, so the case puts the controller in the container itself and
        // later reads its loading flag.
        CashierController *cashier = Container::instance().findOrPut<CashierController>();
        Fault slow;
        // Holds the answer back for 300 ms, long enough to see the page while it loads. Without
        // the delay the spinner could be gone before it is checked.
        slow.delayMs = 300;
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("/company_settings.*"), slow);
        QQuickItem *root = show(kSettings + QStringLiteral("ManagementUserView.qml"), {{"showAppbar", showAppbar}});
        QVERIFY(root);
        QCOMPARE(findItem(root, QStringLiteral("appBar"))->isVisible(), showAppbar);
        QQuickItem *entries = findItem(root, QStringLiteral("entries"));
        QQuickItem *spinner = findItem(root, QStringLiteral("loading"));
        // The read has to be under way first; only then do the spinner and the hidden entries say
        // something about loading.
        QTRY_VERIFY(cashier->isLoading());
        QVERIFY(spinner->isVisible() && !entries->isVisible());
        QTRY_VERIFY(entries->isVisible());
        QVERIFY(!spinner->isVisible());
        click(findItem(root, QStringLiteral("entry_access_rights")));
        // The tap changes only the route stack. The view goes on showing the same page, so the
        // name is what proves where the entry leads.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/setting_access_rights"));
    }

    // "Admin" lists 10 texts, "Kasir" 2, each row with its divider.
    void roleDescriptions()
    {
        QQuickItem *root = show(kSettings + QStringLiteral("AccessRightsDescriptionView.qml"));
        QVERIFY(root);
        QQuickItem *admin = findItem(root, QStringLiteral("adminAccessRights"));
        QQuickItem *cashier = findItem(root, QStringLiteral("cashierAccessRights"));
        QVERIFY(admin && cashier);
        QTRY_COMPARE(admin->property("count").toInt(), 10);
        QVERIFY(admin->isVisible() && !cashier->isVisible());
        // Rows count from 0, so accessRightRow9 is the tenth and last: it has a divider too. The
        // same goes for accessRightRow1 of the cashier's two.
        QTRY_VERIFY(findItem(findItem(admin, QStringLiteral("accessRightRow9")), QStringLiteral("divider")));
        click(findItem(root, QStringLiteral("tab_Kasir")));
        QTRY_VERIFY(cashier->isVisible() && !admin->isVisible());
        QCOMPARE(cashier->property("count").toInt(), 2);
        QTRY_VERIFY(findItem(findItem(cashier, QStringLiteral("accessRightRow1")), QStringLiteral("divider")));
        // The label is looked up inside its tab, since each tab could have one of that name; after
        // the tap it has the chosen tab's colour.
        QCOMPARE(findItem(findItem(root, QStringLiteral("tab_Kasir")), QStringLiteral("tabLabel"))->property("color").value<QColor>(),
                 QColor("#2D98DA"));
    }

    // Each row: e-mail, role, the status badge and the last sign-in; the list holds page 1 of 10.
    void employeeRows_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QString>("lastLogin");
        // The stored sign-in is at 08:00 UTC, so the day is the same in every zone from UTC-8 to
        // UTC+14.
        QTest::newRow("active, signed in") << "a@toko.test" << "Active" << QColor("#20BF6B") << QColor("#EDFAF3")
                                           << "Last Login : 05 March 2026";
        QTest::newRow("pending, never signed in") << "b@toko.test" << "Pending" << QColor("#a50000") << QColor("#f6dfda")
                                                  << "Last Login : -";
    }
    void employeeRows()
    {
        QFETCH(QString, email);
        QFETCH(QString, badge);
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QFETCH(QString, lastLogin);
        QQuickItem *root = showList();
        QVERIFY(root);
        QCOMPARE(UserManagementController::to()->rowCount(), 10);
        // Page 1 of 10 users, active or pending.
        QString query;
        // The last GET on exactly "/users" wins, and reads of a single user are passed over. The
        // query is decoded because the filter's brackets and $ may be sent as percent codes.
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == QLatin1String("GET") && r.path == QLatin1String("/users"))
                query = QUrl::fromPercentEncoding(r.query.toUtf8());
        }
        // Both parts are needed: the paging, and the filter that keeps the blocked user out. The
        // decoded query is printed if one is missing.
        QVERIFY2(query.contains(QStringLiteral("page=1&per_page=10")) && query.contains(QStringLiteral("status[$in]=active,pending")),
                 qPrintable(query));
        QQuickItem *row = findItem(root, QStringLiteral("employeeRow ") + email);
        QCOMPARE(findItem(row, QStringLiteral("employeeEmail"))->property("text").toString(), email);
        QCOMPARE(findItem(row, QStringLiteral("employeeRole"))->property("text").toString(), QStringLiteral("Cashier"));
        QQuickItem *status = findItem(row, QStringLiteral("statusText"));
        QCOMPARE(status->property("text").toString(), badge);
        QCOMPARE(status->property("color").value<QColor>(), text);
        QCOMPARE(findItem(row, QStringLiteral("statusBadge"))->property("color").value<QColor>(), ground);
        QCOMPARE(findItem(row, QStringLiteral("lastLogin"))->property("text").toString(), lastLogin);
    }

    // Any other status: pale grey on white.
    void otherStatusColours()
    {
        QQuickItem *root = showList();
        QVERIFY(root);
        QVariant text, ground;
        // The list never holds a blocked user, so there is no row to look at and the page's
        // functions are called directly. Functions written in QML take and return QVariant, hence
        // the argument types.
        QMetaObject::invokeMethod(root, "setStatusTextColor", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, "blocked"));
        QMetaObject::invokeMethod(root, "setStatusBackgroundColor", Q_RETURN_ARG(QVariant, ground), Q_ARG(QVariant, "blocked"));
        QCOMPARE(text.value<QColor>(), QColor("#F5F7F8"));
        QCOMPARE(ground.value<QColor>(), QColor("#FFFFFF"));
    }

    // Edit and delete need "settings.users.invite": refused, the action only warns.
    void rowActionGates_data()
    {
        QTest::addColumn<QVariantMap>("acl");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("granted");
        const QVariantMap with{{"settings.users.invite", true}};
        // Keeps the right to add while refusing the other, so the row shows that adding rights do
        // not open edit or delete.
        const QVariantMap without{{"settings.users.invite", false}, {"data_stores.products.create", true}};
        QTest::newRow("edit granted") << with << "swipe_edit" << true;
        QTest::newRow("edit refused") << without << "swipe_edit" << false;
        // With no key at all the action is refused just as with false.
        QTest::newRow("edit, key missing") << QVariantMap{} << "swipe_edit" << false;
        QTest::newRow("delete granted") << with << "swipe_delete" << true;
        QTest::newRow("delete refused") << without << "swipe_delete" << false;
    }
    void rowActionGates()
    {
        QFETCH(QVariantMap, acl);
        QFETCH(QString, action);
        QFETCH(bool, granted);
        // Stored before the list opens, so the page and the controller both start with the row's
        // rights.
        storeRights(acl);
        QQuickItem *root = showList();
        QVERIFY(root);
        // Made after the list has loaded, so only messages from the tapped action are counted.
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        rowAction(root, QStringLiteral("b@toko.test"), action);
        QObject *confirm = root->property("deleteDialog").value<QObject *>();
        if (granted) {
            if (action == QLatin1String("swipe_edit")) {
                // A granted edit opens the form with the controller already filled from the row; a
                // granted delete only opens the question and sends nothing yet.
                QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/access_rights_form"));
                UserManagementController *ctl = UserManagementController::to();
                QVERIFY(ctl->isEdit());
                QCOMPARE(ctl->email(), QStringLiteral("b@toko.test"));
            } else {
                QTRY_VERIFY(confirm->property("opened").toBool());
            }
            QCOMPARE(snacks.count(), 0);
        } else {
            QTRY_COMPARE(snacks.count(), 1);
            // The first signal's first argument is the message itself.
            QCOMPARE(snacks.first().first().value<Notifier::Snack>().text, Lang::t(QStringLiteral("dont_have_permission")));
            QVERIFY(Navigator::instance().currentName() != QStringLiteral("/access_rights_form"));
            QVERIFY(!confirm->property("opened").toBool());
        }
    }

    // The controller refuses too, whoever calls it.
    void controllerRefusesWithoutRight()
    {
        storeRights({{"settings.users.invite", false}});
        UserManagementController *ctl = UserManagementController::to();
        m_office->clearRequests();
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        // Called without any page, so a refusal here can only come from the controller and not
        // from a check in the list.
        ctl->startEditEmployee(QVariantMap{{"id", "u-pending"}, {"email", "b@toko.test"}});
        ctl->startDeleteEmployee(QStringLiteral("u-pending"));
        // One warning for each of the two calls. The checks below show that neither left a trace:
        // no edit mode, no form, no request.
        QTRY_COMPARE(snacks.count(), 2);
        QVERIFY(!ctl->isEdit());
        QCOMPARE(Navigator::instance().depth(), 0);
        QCOMPARE(requests(QStringLiteral("DELETE"), QStringLiteral("/users")), 0);
    }

    // "+" needs "data_stores.products.create"; the list reads page 1 again after "created" only,
    // and after an edit whatever the form returned.
    void addAndEditReload_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("reads");
        // The last column is the number of reads after the form closes. A cancelled add returns an
        // empty value and gives 0; a cancelled edit still gives 1.
        QTest::newRow("added") << "add" << QVariant("created") << 1;
        QTest::newRow("add cancelled") << "add" << QVariant() << 0;
        QTest::newRow("edited") << "edit" << QVariant("updated") << 1;
        QTest::newRow("edit cancelled") << "edit" << QVariant() << 1;
    }
    void addAndEditReload()
    {
        QFETCH(QString, open);
        QFETCH(QVariant, result);
        QFETCH(int, reads);
        QQuickItem *root = showList();
        QVERIFY(root);
        UserManagementController *ctl = UserManagementController::to();
        if (open == QLatin1String("add")) {
            // Leaves another employee's data in the form on purpose. The "+" button has to clear
            // it, which the check for empty fields below depends on.
            ctl->setFormData(ctl->userAt(1));
            QTRY_VERIFY(findItem(root, QStringLiteral("addButton")));
            click(findItem(root, QStringLiteral("addButton")));
        } else {
            rowAction(root, QStringLiteral("b@toko.test"), QStringLiteral("swipe_edit"));
        }
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/access_rights_form"));
        QCOMPARE(ctl->isEdit(), open == QLatin1String("edit"));
        if (open == QLatin1String("add")) {
            QVERIFY(ctl->email().isEmpty() && ctl->name().isEmpty() && ctl->roleName().isEmpty());
        }
        // Drops the first page's read from the log, so what is counted from here on comes from
        // closing the form.
        m_office->clearRequests();
        // Stands in for the form, which is not loaded here: the list gets the same kind of result
        // as when the form closes itself.
        Navigator::instance().close(result);
        // Waits only when a read is expected, since a count of 0 would be met at once. The plain
        // comparison after loading has ended then catches a read too many.
        if (reads)
            QTRY_COMPARE(requests(QStringLiteral("GET"), QStringLiteral("/users")), reads);
        QTRY_VERIFY(!ctl->isLoading());
        QCOMPARE(requests(QStringLiteral("GET"), QStringLiteral("/users")), reads);
    }

    void addRefused()
    {
        storeRights({{"settings.users.invite", true}, {"data_stores.products.create", false}});
        QQuickItem *root = showList();
        QVERIFY(root);
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        QQuickItem *add = nullptr;
        // The button is looked up again on each try, so the pointer used for the tap is the one
        // that was found visible.
        QTRY_VERIFY((add = findItem(root, QStringLiteral("addButton"))) && add->isVisible());
        click(add);
        QTRY_COMPARE(snacks.count(), 1);
        QCOMPARE(snacks.first().first().value<Notifier::Snack>().text, Lang::t(QStringLiteral("dont_have_permission")));
        // An empty name means that no route was opened at all.
        QCOMPARE(Navigator::instance().currentName(), QString());
    }

    // Delete: DELETE, page 1 read again, then the dialog closes; cancel sends nothing; a failed
    // delete keeps the dialog and reads nothing.
    void deleteEmployee_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("failure");
        // 0 stands for no fault; any other number is the status the office answers the DELETE
        // with.
        QTest::newRow("deleted") << true << 0;
        QTest::newRow("cancelled") << false << 0;
        QTest::newRow("refused by the server") << true << 500;
    }
    void deleteEmployee()
    {
        QFETCH(bool, confirmed);
        QFETCH(int, failure);
        QQuickItem *root = showList();
        QVERIFY(root);
        QObject *confirm = root->property("deleteDialog").value<QObject *>();
        rowAction(root, QStringLiteral("b@toko.test"), QStringLiteral("swipe_delete"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        // Added only now, so the list has loaded normally and just the delete fails.
        if (failure)
            m_office->addFault(QStringLiteral("DELETE"), QStringLiteral("/users/.*"), Fault{.status = failure});
        m_office->clearRequests();
        // The dialog is known here only as a QObject, so its signal is named by text and not by a
        // member pointer.
        QSignalSpy closed(confirm, SIGNAL(closed()));
        // Calls what the dialog's two buttons stand for, so the case does not depend on where they
        // are drawn.
        QMetaObject::invokeMethod(confirm, confirmed ? "confirm" : "cancel");
        UserManagementController *ctl = UserManagementController::to();
        if (!confirmed) {
            QTRY_VERIFY(!confirm->property("opened").toBool());
            // The log was cleared just before, so cancelling may send nothing of any kind, not
            // only no DELETE.
            QCOMPARE(m_office->requests().size(), 0);
            return;
        }
        if (failure) {
            QTRY_COMPARE(requests(QStringLiteral("DELETE"), QStringLiteral("/users/u-pending")), 1);
            // The request being logged is not enough: the answer has to be handled first, or the
            // dialog would still be open merely because the delete is running.
            QTRY_VERIFY(!ctl->isDeleting());
            QVERIFY(confirm->property("opened").toBool());
            QCOMPARE(requests(QStringLiteral("GET"), QStringLiteral("/users")), 0);
            return;
        }
        QTRY_VERIFY(closed.count() == 1);
        // The list was read again before the dialog closed.
        QCOMPARE(requests(QStringLiteral("DELETE"), QStringLiteral("/users/u-pending")), 1);
        QCOMPARE(requests(QStringLiteral("GET"), QStringLiteral("/users")), 1);
        // The office really removed the user, so the page read again no longer has the row.
        QVERIFY(!findItem(root, QStringLiteral("employeeRow b@toko.test")));
    }

    // The form: name, e-mail and role required; the outlet only when adding; the e-mail read-only
    // when editing.
    void formValidation_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("adding") << false;
        QTest::newRow("editing") << true;
    }
    void formValidation()
    {
        QFETCH(bool, edit);
        UserManagementController *ctl = UserManagementController::to();
        OutletsController::to();
        // Empties the fields, so each required one is blank when the save is tapped. The mode is
        // set after it and before the page is built.
        ctl->onResetForm();
        ctl->setIsEdit(edit);
        QQuickItem *root = show(kUsers + QStringLiteral("AccessRightForm.qml"));
        QVERIFY(root);
        QCOMPARE(findItem(root, QStringLiteral("appBar"))->property("title").toString(),
                 edit ? QStringLiteral("Ubah Karyawan") : QStringLiteral("Tambah Karyawan"));
        QQuickItem *email = findItem(root, QStringLiteral("emailField"));
        QCOMPARE(email->property("readOnly").toBool(), edit);
        // The grey ground goes with read-only: it is the same colour that marks the e-mail as
        // fixed when editing.
        QCOMPARE(email->property("fillColor").value<QColor>(), edit ? QColor("#F5F7F8") : QColor("white"));
        m_office->clearRequests();
        click(findItem(root, QStringLiteral("bottomSave")));
        const QString required = Lang::t(QStringLiteral("field_required"));
        // The first three errors are waited for. After them the outlet's text is final, so one
        // look is enough for "required" when adding and empty when editing.
        for (const char *field : {"nameField", "emailField", "roleField"})
            QTRY_COMPARE(findItem(root, QLatin1String(field))->property("errorText").toString(), required);
        QCOMPARE(findItem(root, QStringLiteral("outletField"))->property("errorText").toString(),
                 edit ? QString() : required);
        // A form with errors sends neither kind of save, whichever mode it is in.
        QCOMPARE(requests(QStringLiteral("POST"), QStringLiteral("/users")), 0);
        QCOMPARE(requests(QStringLiteral("PUT"), QStringLiteral("/users")), 0);
    }

    // Editing a user without an outlet saves; the e-mail cannot be typed over.
    void editWithoutOutlet()
    {
        UserManagementController *ctl = UserManagementController::to();
        OutletsController::to();
        // Has no "restricted_departments" key at all, unlike the users in fixture().
        QVariantMap pending = QJsonDocument::fromJson(R"({"id": "u-pending", "name": "Budi", "email": "b@toko.test",
            "status": "pending", "role": {"id": "role-cashier", "name": "Cashier"}, "acl": {}})").object().toVariantMap();
        // No setIsEdit() call follows: filling the form from a record is enough for the save to go
        // out as a PUT to that record's id.
        ctl->setFormData(pending);
        // Puts the form's route on the stack, so the depth is 1 and a finished save can bring it
        // back to 0. The page itself is loaded by show().
        Navigator::instance().go(QStringLiteral("/access_rights_form"));
        QQuickItem *root = show(kUsers + QStringLiteral("AccessRightForm.qml"));
        QVERIFY(root);
        QQuickItem *email = findItem(root, QStringLiteral("emailField"));
        QQuickItem *input = findItem(email, QStringLiteral("inputField"));
        if (input) {
            click(input);
            QTest::keyClick(m_view.get(), Qt::Key_X);
        }
        // The key X was sent to the input, and neither the controller nor the shown text may have
        // taken it.
        QCOMPARE(ctl->email(), QStringLiteral("b@toko.test"));
        QCOMPARE(email->property("text").toString(), QStringLiteral("b@toko.test"));
        m_office->clearRequests();
        click(findItem(root, QStringLiteral("bottomSave")));
        QTRY_COMPARE(requests(QStringLiteral("PUT"), QStringLiteral("/users/u-pending")), 1);
        const LoggedRequest put = m_office->requests().constLast();
        // An empty list and an absent key both read as an empty array here.
        QCOMPARE(put.json().toObject().value("restricted_departments").toArray(), QJsonArray());
        QCOMPARE(put.json().toObject().value("email").toString(), QStringLiteral("b@toko.test"));
        QTRY_COMPARE(Navigator::instance().depth(), 0);
    }

    // Adding: the role from the chooser (the first 10 roles), the outlet from its sheet, which
    // closes the sheet and not the form; the invitation goes out and the form returns "created".
    void addWithRoleAndOutlet()
    {
        UserManagementController *ctl = UserManagementController::to();
        OutletsController::to();
        ctl->onResetForm();
        // With edit mode off the save becomes an invitation by POST.
        ctl->setIsEdit(false);
        Navigator::instance().go(QStringLiteral("/access_rights_form"));
        QQuickItem *root = show(kUsers + QStringLiteral("AccessRightForm.qml"));
        QVERIFY(root);
        // Name and e-mail go straight into the controller, as typing is not what this case is
        // about; the role and the outlet go through their choosers.
        ctl->setName(QStringLiteral("Dewi"));
        ctl->setEmail(QStringLiteral("dewi@toko.test"));
        m_office->clearRequests();
        click(findItem(root, QStringLiteral("roleField")));
        QObject *sheet = root->property("roleSheet").value<QObject *>();
        QTRY_VERIFY(sheet->property("opened").toBool());
        // The fixture has two roles, so two entries are expected although the request asks for up
        // to 10.
        QTRY_COMPARE(sheet->property("results").toList().size(), 2);
        QVERIFY(m_office->requests().constLast().query.contains(QStringLiteral("per_page=10")));
        // What a tap on the second entry does: the sheet closes, then reports the choice.
        QMetaObject::invokeMethod(sheet, "close");
        // Index 1 is the second entry, Cashier. The controller has to turn it into the whole role,
        // as the save needs the id "role-cashier" and not just the name.
        QMetaObject::invokeMethod(sheet, "entrySelected", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("Cashier")));
        // The sheet takes a moment to close. It must be gone before the next tap, or it could
        // still cover the outlet field.
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(ctl->roleName(), QStringLiteral("Cashier"));
        QCOMPARE(ctl->selectedRole().value("id").toString(), QStringLiteral("role-cashier"));

        click(findItem(root, QStringLiteral("outletField")));
        // The outlet sheet is a route of its own above the form: 1 for the form and 1 for the
        // sheet.
        QCOMPARE(Navigator::instance().depth(), 2);
        // Stands in for a tap on an outlet. It closes one route only, so the depth goes from 2 to
        // 1 and the form stays open.
        ctl->onSelectOutlet(QVariantMap{{"id", "o-a"}, {"name", "Pusat"}});
        QCOMPARE(Navigator::instance().depth(), 1);
        QTRY_COMPARE(findItem(root, QStringLiteral("outletField"))->property("text").toString(), QStringLiteral("Pusat"));

        m_office->clearRequests();
        // Set up before the tap, so the signal cannot be missed; its argument tells a new employee
        // from a changed one.
        QSignalSpy saved(ctl, &UserManagementController::saved);
        click(findItem(root, QStringLiteral("bottomSave")));
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), QStringLiteral("created"));
        const LoggedRequest post = m_office->requests().constLast();
        QCOMPARE(post.method, QStringLiteral("POST"));
        // Just the id is sent. The comparison is exact, so the name that came with the chosen
        // outlet must not be in the body.
        const QJsonArray outlet{QJsonObject{{"id", "o-a"}}};
        QCOMPARE(post.json().toObject().value("restricted_departments").toArray(), outlet);
        QCOMPARE(post.json().toObject().value("role").toObject().value("id").toString(), QStringLiteral("role-cashier"));
        // The form's route has closed by the time the signal is seen, so the depth is compared
        // without waiting.
        QCOMPARE(Navigator::instance().depth(), 0);
    }
};

// The class is declared in this source file, so its generated meta-object code has to be included
// below it.
QTEST_MAIN(TestUserManagementPages)
#include "tst_usermanagementpages.moc"
