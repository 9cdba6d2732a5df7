// The account routes' pages build against what their routes register, and bind to it.
#include "quickitems.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/preferences.h"
#include "modules/account/accountroutes.h"
#include "modules/account/controllers/usercontroller.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/outlet/outletsessionsteps.h"
#include "ui/navigation/navigator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plugins have to be named in the program, otherwise the linker may drop
// them and the engine finds neither module.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)

class TestAccountPages : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The shared preferences go to a temporary folder that is deleted together with the test
        // object.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        registerAccountRoutes(Navigator::instance());
        // The sign-up's last step registers the companies controller through the outlet feature, as in the app.
        OutletSessionSteps::install();
    }

    void init()
    {
        // Navigator and container are shared by the whole process. Resetting both before a row
        // means that a controller found later was registered by that row's route and not left
        // behind by the row before. The routes are registered just once, in initTestCase(), so
        // pagesBind() relies on them outliving this reset.
        Navigator::instance().reset();
        Container::instance().reset();
    }

    void pagesBind_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");
        // Pairs of route and QML file name without its ending: "/signin" makes pagesBind() load
        // NeltoPos/Account/SigninPage.qml.
        const QList<std::pair<const char *, const char *>> pages = {
            {"/signin", "SigninPage"},         {"/signin_onpremise", "SignInOnPremisePage"},
            {"/get_started", "GetStartedPage"}, {"/signup", "SignupPage"},
            {"/signup_step2", "SignupStep2Page"}, {"/signup_step3", "SignupStep3Page"},
            {"/forgot_password", "ForgotPasswordPage"}, {"/setting_user", "UserSettingPage"}};
        for (const auto &[route, page] : pages)
            QTest::newRow(route) << QString::fromLatin1(route) << QString::fromLatin1(page);
    }

    // Each route's page, built after its route's registrations, shows without a QML warning and
    // follows the controller.
    void pagesBind()
    {
        QFETCH(QString, route);
        QFETCH(QString, page);
        // QML warnings carry the address of their file, so a broken binding in a page matches
        // "qrc:/" and fails the row. It is set before the push and the page's creation, since it
        // does not catch earlier messages.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
        QVariantMap person{{"email", "ana@toko.test"}, {"first_name", "Ana"}, {"last_name", ""}, {"password", "rahasia"}};
        // Only the third sign-up step is pushed with an argument, the person as a map; the other
        // routes get an invalid QVariant.
        Navigator::instance().clearAndPush(route, route == u"/signup_step3" ? QVariant(person) : QVariant());
        QCOMPARE(Navigator::instance().currentName(), route);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Account/%1.qml").arg(page)));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Initial properties are set before the page's creation completes, so it does not start at
        // size zero. The view is declared after the engine and is therefore destroyed before it.
        std::unique_ptr<QObject> view(component.createWithInitialProperties({{"width", 390}, {"height", 844}}));
        QVERIFY(view);
        UserController *c = Container::instance().find<UserController>();
        QVERIFY(c);
        if (route == u"/signin") {
            // The change comes after the page was built, so the comparison passes only if the
            // binding is live; a value copied once at creation would be stale.
            c->changeEmail(QStringLiteral("budi@toko-maju.com"));
            QCOMPARE(view->property("email").toString(), QStringLiteral("budi@toko-maju.com"));
        }
        if (route == u"/signup_step3") {
            // The panel records its open picker in the controller the route registered.
            auto *panels = Container::instance().find<PanelGlobalController>();
            QVERIFY(panels);
            QVERIFY(QMetaObject::invokeMethod(view.get(), "openPicker", Q_ARG(QVariant, QVariant("country"))));
            QCOMPARE(panels->panelOpen(), QStringLiteral("country"));
            // The country section's state is the companies controller's.
            QVERIFY(QMetaObject::invokeMethod(view.get(), "countrySectionOpened"));
            QVERIFY(Container::instance().find<CompaniesController>()->visibleCountry());
            // The page's own property has to agree with the controller's flag, which shows that
            // both follow the same state.
            QVERIFY(view->property("countrySectionOpen").toBool());
        }
    }
};

// Qt Quick items need a GUI application object, so the guiless variant would not do here.
QTEST_MAIN(TestAccountPages)
#include "tst_accountpages.moc"
