// The company list screen in a window against the stand-in back office: the search's timing and
// order, the arrow keys and Enter, the app bar by the route it came from, the sign-out and the
// create form's answer.

#include "modules/company/companyroutes.h"
#include "modules/company/form/companiesformcontroller.h"
#include "modules/company/form/companyformroutes.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"

#include "backoffice.h"
#include "fakepushservice.h"
#include "quickitems.h"
#include "signedin.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QtQml/qqmlextensionplugin.h>

// Opens the company list's QML in a real window, backed by an office running in the test itself,
// and checks it by the requests logged there, the rows held, the navigator's route and the
// controllers' state. A typical case signs in afresh, opens the list through show(), acts by key,
// click or direct call, then polls, because answers arrive through the event loop. Dialogs are
// answered by a handler on the navigator with a value the case sets beforehand. The navigator,
// container and clock are shared by the whole process, so cleanup() puts them back before the next
// case.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CompanyPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CompanyFormPlugin)
Q_DECLARE_METATYPE(Os)

namespace {
// Placeholder target for routes that the cases compare by name and do not load into a window.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
const QString kUser = QStringLiteral("pager@toko.test");
// Slug and e-mail match the first company and the user that fixture() seeds.
const QString kCompany = QStringLiteral(R"({"id":"c1","slug":"toko01.demo","email":"pager@toko.test","company":{"name":"toko01"}})");

// Gives one user 26 companies: 25 whose slugs start with "toko" and a single "kopi". With ten rows
// to a page the list grows 10, 20, 26, a search for "toko" still fills a page, and "kop" leaves
// one row. The cases below rely on these counts.
QJsonObject fixture()
{
    QJsonArray companies;
    QJsonArray slugs;
    QJsonObject data;
    for (int i = 1; i <= 25; ++i) {
        // Pads to two digits: i = 3 gives "toko03.demo", and the part before the dot, "toko03",
        // becomes the name.
        const QString slug = QStringLiteral("toko%1.demo").arg(i, 2, 10, QLatin1Char('0'));
        companies.append(QJsonObject{{"slug", slug}, {"name", slug.section('.', 0, 0)}});
        slugs.append(slug);
        data.insert(slug, QJsonObject{{"sales_invoices", QJsonArray{}}, {"orders", QJsonArray{}}});
    }
    companies.append(QJsonObject{{"slug", "kopi.demo"}, {"name", "Kopi Kenangan"}});
    slugs.append("kopi.demo");
    return {{"companies", companies},
            {"users", QJsonArray{QJsonObject{{"email", kUser}, {"password", "x"}, {"companies", slugs}}}},
            {"data", data}};
}

// The reads of the user's companies, as their search words.
QStringList companyReads(const BackOffice &office)
{
    // Keeps the log's order and an entry for each read, even one without a search word: opening
    // the list and then searching gives {"", "kop"}.
    QStringList out;
    for (const LoggedRequest &r : office.requests()) {
        if (r.path == u"/user_companies")
            out << QUrlQuery(r.query).queryItemValue("search[company.name,slug]", QUrl::FullyDecoded);
    }
    return out;
}

// Hands press and release straight to the keyboard object rather than to the window, so the result
// does not hang on which window has the focus.
void press(int key)
{
    RawKeyboard::instance()->handleKey(true, key, false);
    RawKeyboard::instance()->handleKey(false, key, false);
}
} // namespace

// Qt Test calls the private slots in the order they are declared and runs init() and cleanup()
// around every data row, not just around every method.
class TestCompaniesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Must come before the first DBProvider::db() of the run, so that the store opens in the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        m_office.seed(fixture());
        QVERIFY(m_office.listen());
        Navigator &nav = Navigator::instance();
        registerCompanyRoutes(nav);
        for (const char *name : {"/splash", "/signin", "/home", "/outlets"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Plays the person at the screen: a pushed dialog is noted as "title|message" and
        // answered, a pushed page is left alone.
        connect(&nav, &Navigator::pagePushed, this, [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
            if (!dialog)
                return;
            m_dialogs << props.value("title").toString() + "|" + props.value("message").toString();
            // Copied while the dialog opens and sent from a zero timer, so the answer comes on a
            // later turn of the event loop, after the code that pushed the dialog has gone on to
            // wait for it.
            const QVariant answer = m_answer;
            QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
        });
        m_push.subscriptionId = QStringLiteral("device-7");
        registerCompanyFormRoutes(nav);
        PushService::setInstance(&m_push);
        // Push calls go to the same office, which lets signOut() find them in the ordinary request
        // log.
        InstallSettings::instance().set("prod", "NOTIFICATION_URL", m_office.apiUrl() + "/notification-service");
    }

    // Takes back the pointer to m_push before the test object that holds it is destroyed, and
    // closes the store while its folder still exists.
    void cleanupTestCase()
    {
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    // The sign-in comes before the log is cleared, so its own requests are not counted as the
    // list's. Each data row gets a preferences file of its own (p1.ini, p2.ini), which keeps
    // stored values from leaking into the next.
    void init()
    {
        PlatformType::setOsOverride(Os::linux);
        signInTo(m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), kUser, kCompany);
        Navigator::instance().reset();
        m_answer = QVariant();
        m_dialogs.clear();
        m_office.clearFaults();
        m_office.clearRequests();
    }

    // The window goes first, while the navigator and the controllers it draws from still exist;
    // the container goes last, so the next case gets new controllers.
    void cleanup()
    {
        m_view.reset();
        Clock::setInstance(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Typing three letters within 500 ms reads once, with all three.
    void searchWaitsForTheLastLetter()
    {
        // Time moves only when the case advances it, so the 500 ms delay ends exactly where the
        // case wants it. It is set before the list is opened.
        ManualClock clock;
        Clock::setInstance(&clock);
        show("/splash");
        QTRY_COMPARE(companyReads(m_office), QStringList{""});
        // The letters fall at 0, 200 and 400 ms and the loop ends at 600. That is more than 500 ms
        // after "k" but only 200 after "kop", so a delay that did not restart with each letter
        // would show up as a read here.
        for (const char *text : {"k", "ko", "kop"}) {
            QVERIFY(QMetaObject::invokeMethod(list(), "search", Q_ARG(QString, QString::fromLatin1(text))));
            clock.advance(200);
        }
        // Real time, not the manual clock: a read sent too early gets the chance to reach the
        // office before the log is compared.
        QTest::qWait(50);
        QCOMPARE(companyReads(m_office), QStringList{""});
        // Now at 900 ms, which is 500 after the last letter.
        clock.advance(300);
        QTRY_COMPARE(companyReads(m_office), (QStringList{"", "kop"}));
        QTRY_COMPARE(rowCount(), 1);
    }

    // The answer to an older search arriving last does not replace the newer one's.
    void olderSearchAnswerIsDropped()
    {
        show("/splash");
        QTRY_COMPARE(rowCount(), 10);
        // The pattern is written with the bracket still encoded as %5D. Searches beginning with
        // "toko" are held for 600 ms, while "kopi" is answered without delay.
        Fault slow;
        slow.delayMs = 600;
        slow.queryPattern = QStringLiteral("slug%5D=toko");
        m_office.addFault("GET", "/user_companies", slow);
        QStringList taken; // the searches whose answers the client has read
        // Tells when the late answer has come back to the client. Without it the final row count
        // could be taken before that answer arrived and would prove nothing.
        const QMetaObject::Connection watch = connect(DioService::network(), &QNetworkAccessManager::finished, this,
                                                      [&taken](QNetworkReply *reply) { taken << reply->url().query(QUrl::FullyEncoded); });
        // Decodes first, so the same test serves the office's log and the fully encoded address of
        // a reply.
        const auto tokoSearch = [](const QString &query) {
            return QUrl::fromPercentEncoding(query.toUtf8()).contains(QStringLiteral("slug]=toko"));
        };
        CompanyChoice &choice = CompanyChoice::to();
        choice.reloadFirstPage("toko");
        // The older search is at the server before the newer one is asked.
        const auto asked = [&] {
            const QList<LoggedRequest> sent = m_office.requests();
            return std::any_of(sent.cbegin(), sent.cend(), [&](const LoggedRequest &r) { return tokoSearch(r.query); });
        };
        QTRY_VERIFY(asked());
        choice.reloadFirstPage("kopi");
        QTRY_COMPARE(rowCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(taken.cbegin(), taken.cend(), tokoSearch), 15000);
        disconnect(watch);
        // "toko" matches 25 companies and would fill a page of ten, so any count but 1 means the
        // late answer took over.
        QCOMPARE(rowCount(), 1);
        QVERIFY(!CompaniesController::to().isLoading());
    }

    // The expected values fit index * 100, plus 50 going down or minus 50 going up, less half the
    // height: 500 + 50 - 200 = 350, 500 - 50 - 200 = 250, and 0 + 50 - 422 = -372. The last one
    // shows that the function itself does not stop at zero.
    void scrollOffset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("down");
        QTest::addColumn<double>("offset");
        QTest::newRow("down") << 5 << 400.0 << true << 350.0;
        QTest::newRow("up") << 5 << 400.0 << false << 250.0;
        QTest::newRow("top row, down") << 0 << 844.0 << true << -372.0;
    }

    void scrollOffset()
    {
        QFETCH(int, index);
        QFETCH(double, height);
        QFETCH(bool, down);
        QFETCH(double, offset);
        QCOMPARE(CompanyChoice::scrollOffset(index, height, down), offset);
    }

    // Arrow down highlights, scrolls to the row's offset and reads the next page at the end;
    // arrow up stops at row 0.
    void arrowKeys()
    {
        // The height of 400 enters the expected offset: row 5 reached downwards gives 350, as in
        // the "down" row of scrollOffset_data().
        show("/splash", QSize(390, 400));
        QTRY_COMPARE(rowCount(), 10);
        CompaniesController &companies = CompaniesController::to();
        QVERIFY(!companies.keyboardNavigation());
        // The first arrow also reads the next page; the scroll stops at the end of the rows held,
        // so the offset below needs that page in.
        press(Qt::Key_Down);
        QTRY_VERIFY(rowCount() > 10);
        // The highlight starts at row 0 and the first press has moved it to 1, so four more end on
        // 5.
        for (int i = 1; i < 5; ++i)
            press(Qt::Key_Down);
        QCOMPARE(companies.highlightedIndex(), 5);
        QVERIFY(companies.keyboardNavigation());
        auto *flick = list()->property("scroller").value<QQuickItem *>();
        QVERIFY(flick);
        QTRY_COMPARE(flick->property("contentY").toDouble(), 350.0);
        // Read from the drawn row, so the highlight is checked on the screen and not just in the
        // controller.
        QCOMPARE(findItem(m_view->rootObject(), "companyRow5")->property("color").value<QColor>(), QColor("#EBF5FB"));
        // Each arrow down also reads the next page while more exist; the highlight stops on the last row.
        for (int i = 0; i < 30; ++i) {
            press(Qt::Key_Down);
            // Lets a page that was asked for arrive between presses, so that the following presses
            // can ask for the next one.
            QTest::qWait(20);
        }
        QTRY_COMPARE(rowCount(), 26);
        // With all 26 rows in, a further press stays on index 25 and does not wrap round to the
        // top.
        press(Qt::Key_Down);
        QCOMPARE(companies.highlightedIndex(), 25);
        // Five presses more than the 25 needed to reach the top.
        for (int i = 0; i < 30; ++i)
            press(Qt::Key_Up);
        QCOMPARE(companies.highlightedIndex(), 0);
    }

    // Enter chooses the highlighted company, but not before a page arrived nor while a choice runs.
    void enter_data()
    {
        QTest::addColumn<bool>("pageArrived");
        QTest::addColumn<bool>("choosing");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("page shown") << true << false << true;
        QTest::newRow("before any page") << false << false << false;
        QTest::newRow("while a choice runs") << true << true << false;
    }

    void enter()
    {
        QFETCH(bool, pageArrived);
        QFETCH(bool, choosing);
        QFETCH(bool, chosen);
        Fault slow;
        slow.delayMs = 1500;
        // Set before show(), because the list reads its first page on opening; 1500 ms keeps that
        // page away well past the key press and the pause after it.
        if (!pageArrived)
            m_office.addFault("GET", "/user_companies", slow);
        show("/splash");
        if (pageArrived)
            QTRY_COMPARE(rowCount(), 10);
        CompaniesController &companies = CompaniesController::to();
        // Raises the flag alone, with no choice behind it to lower it again, which is why the last
        // check accepts a flag the case raised itself.
        if (choosing)
            companies.onChangeLoadingChooseCompany(true);
        press(Qt::Key_Return);
        // An Enter that is refused gives nothing to wait for, so the case leaves 200 ms for an
        // unwanted choice to show itself.
        QTest::qWait(chosen ? 0 : 200);
        if (chosen)
            QTRY_VERIFY(companies.isChoosing());
        bool roleRead = false;
        for (const LoggedRequest &r : m_office.requests())
            roleRead |= r.path.startsWith(u"/users/");
        QCOMPARE(companies.isChoosing(), chosen || choosing);
        // A role read is allowed where a choice is expected but not demanded, as it may not have
        // reached the log yet.
        QVERIFY(!roleRead || chosen);
        // Lets a real choice run to its end before cleanup() takes the controllers away.
        QTRY_VERIFY(!companies.isChoosing() || choosing);
    }

    // The app bar follows the route the list was opened from.
    void appBar_data()
    {
        // In these rows the two back-button settings follow the route and the logout button
        // follows the argument: "/home" opened with "fromSplash" shows logout and sets neither of
        // the others. An empty QVariant stands for a property left unset, which is not the same as
        // false.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("hideBackNav");
        QTest::addColumn<QVariant>("impliedLeading");
        QTest::addColumn<bool>("logout");
        QTest::newRow("from the splash") << "/splash" << QVariant("fromSplash") << QVariant(true) << QVariant() << true;
        QTest::newRow("from the sign-in") << "/signin" << QVariant() << QVariant() << QVariant(true) << false;
        QTest::newRow("from home, told it is the splash's") << "/home" << QVariant("fromSplash") << QVariant() << QVariant() << true;
        QTest::newRow("from home") << "/home" << QVariant() << QVariant() << QVariant() << false;
    }

    void appBar()
    {
        QFETCH(QString, from);
        QFETCH(QVariant, argument);
        QFETCH(QVariant, hideBackNav);
        QFETCH(QVariant, impliedLeading);
        QFETCH(bool, logout);
        show(from, QSize(1280, 800), argument);
        QQuickItem *bar = findItem(m_view->rootObject(), "companiesAppBar");
        QVERIFY(bar);
        QCOMPARE(bar->property("hideBackNav").isValid() ? bar->property("hideBackNav") : QVariant(), hideBackNav);
        QCOMPARE(bar->property("automaticallyImplyLeading").isValid() ? bar->property("automaticallyImplyLeading") : QVariant(),
                 impliedLeading);
        QCOMPARE(bar->property("showButtonLogout").toBool(), logout);
    }

    // "logout" confirmed: what waits goes up first, the store is emptied, every preference goes,
    // the phone leaves push as the drawer's sign-out does, then the sign-in.
    void signOut_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("unregistrations");
        QTest::newRow("desktop") << Os::linux << QVariant(true) << 0;
        QTest::newRow("phone") << Os::android << QVariant(true) << 1;
        QTest::newRow("cancelled") << Os::android << QVariant(false) << 0;
    }

    void signOut()
    {
        QFETCH(Os, os);
        QFETCH(QVariant, answer);
        QFETCH(int, unregistrations);
        PlatformType::setOsOverride(os);
        Preferences::instance()->setString("outlet", R"({"id":"d1"})");
        // Already sent, so there is nothing to upload or to warn about and the logout question
        // stays the only dialog. The invoice is there to show whether the store was emptied.
        SalesInvoice sent;
        sent.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sent.number = "INV-SENT";
        sent.synced = true;
        DBProvider::db().salesInvoiceAdd(sent);
        show("/splash");
        // The list's first read reaches the server within this case, never in the next one's log.
        QTRY_VERIFY(!companyReads(m_office).isEmpty());
        // Has to be set before the sign-out starts, since the handler copies it as soon as the
        // dialog opens.
        m_answer = answer;
        const bool signedOut = waitTask(CompanyChoice::to().handleLogoutAction());
        QCOMPARE(signedOut, answer.toBool());
        QCOMPARE(m_dialogs, QStringList{Lang::t("logout") + "|" + Lang::t("logout_confirmation")});
        QueryParam all;
        // A cancelled sign-out must leave the route, the token and the stored invoice as they
        // were.
        if (!signedOut) {
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/companies"));
            QVERIFY(Preferences::instance()->contains("access_token"));
            QCOMPARE(DBProvider::db().salesInvoiceList(all).size(), 1);
            return;
        }
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/signin"});
        // Compares the whole key list, so a preference added later and left behind by the sign-out
        // fails here too.
        QCOMPARE(Preferences::instance()->keys(), QStringList{});
        QCOMPARE(DBProvider::db().salesInvoiceList(all).size(), 0);
        // A lambda rather than a list, because the polling check below has to read the log anew
        // each time.
        const auto unregistered = [this] {
            QList<LoggedRequest> posts;
            for (const LoggedRequest &r : m_office.requests()) {
                if (r.path.contains("notification-service") && r.method == u"POST")
                    posts << r;
            }
            return posts;
        };
        // The phone leaves push without the sign-out waiting for it.
        QTRY_COMPARE(unregistered().size(), unregistrations);
        for (const LoggedRequest &r : unregistered())
            QCOMPARE(r.json().toObject().value("isActive").toString(), QStringLiteral("0"));
    }

    // Only "created" from the create form reads the list again.
    void createFormAnswer_data()
    {
        // Counts the read made on opening as well: 1 means the list was not read again, 2 means it
        // was read once more.
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("reads");
        QTest::newRow("created") << QVariant("created") << 2;
        QTest::newRow("closed") << QVariant() << 1;
        QTest::newRow("anything else") << QVariant("cancel") << 1;
    }

    void createFormAnswer()
    {
        QFETCH(QVariant, result);
        QFETCH(int, reads);
        show("/splash");
        QTRY_COMPARE(companyReads(m_office).size(), 1);
        QQuickItem *button = findItem(m_view->rootObject(), "createCompanyButton");
        QVERIFY(button && button->isVisible());
        // mouseClick() takes window coordinates, so the point inside the button is mapped to the
        // scene first.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(28, 28)).toPoint());
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/create-form-view"));
        Navigator::instance().close(result);
        // The read again is awaited; the absence of one is checked after a pause.
        QTest::qWait(200);
        QTRY_COMPARE(companyReads(m_office).size(), reads);
    }

    // The form's country section opens from its header and shows the three choosers.
    void formCountrySection()
    {
        show("/splash");
        CompanyChoice::to().openCreateForm();
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/create-form-view"));
        // show() loads the list's page alone, so the form's page is loaded here in a second
        // window.
        std::unique_ptr<QQuickView> form = pageView("qrc:/qt/qml/NeltoPos/CompanyForm/CompaniesFormView.qml");
        QVERIFY(form);
        // Looked up after the form's page has loaded. The section must start closed, or the click
        // below would prove nothing.
        auto *controller = Container::instance().find<CompaniesFormController>();
        QVERIFY(controller && !controller->countrySectionOpen());
        QQuickItem *arrow = findItem(form->rootObject(), "countrySectionArrow");
        QVERIFY(arrow);
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, arrow->mapToScene(QPointF(26, arrow->height() / 2)).toPoint());
        QTRY_VERIFY(controller->countrySectionOpen());
        QTRY_VERIFY(findItem(form->rootObject(), "countryField")->isVisible());
    }

private:
    // Returns null when the page does not load or the window is not exposed, so callers check
    // before use. The import path is added before setSource(), which needs it to resolve the
    // page's modules.
    std::unique_ptr<QQuickView> pageView(const char *url, QSize size = QSize(1280, 800))
    {
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl(QString::fromLatin1(url)));
        if (view->status() != QQuickView::Ready)
            return nullptr;
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

    // The list opened over the given route, in a window of that size.
    void show(const QString &from, QSize size = QSize(390, 844), const QVariant &argument = QVariant("fromSplash"))
    {
        Navigator &nav = Navigator::instance();
        // Two replacements in a row: the first makes the given route current, so that the list is
        // opened from it, which the app bar depends on.
        nav.replace(from);
        nav.replace("/companies", argument);
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Company/CompaniesView.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    QQuickItem *list() const { return findItem(m_view->rootObject(), "companiesList"); }
    // Gives -1 while there is no list, a count no case expects, so a polling check keeps trying
    // instead of using a null item.
    int rowCount() const { return list() ? list()->property("itemCount").toInt() : -1; }

    QTemporaryDir m_dir;
    BackOffice m_office;
    FakePushService m_push;
    std::unique_ptr<QQuickView> m_view;
    QVariant m_answer;
    QStringList m_dialogs;
    // Counts on through the whole run and is not reset between cases, as it names the preferences
    // files.
    int m_run = 0;
};

// The variant with a GUI application, which the QQuickView windows need.
QTEST_MAIN(TestCompaniesView)
#include "tst_companiesview.moc"
