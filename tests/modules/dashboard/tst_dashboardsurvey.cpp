// The satisfaction survey: the check and the send against the stand-in survey service (its own base,
// without the session's headers), and the three sheets driven as a user would.
#include "modules/dashboard/dashboardscontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/notifier.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/qtestkeyboard.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DashboardPlugin)

namespace {
// The "+" and "@" are there on purpose: both must be escaped when the address becomes a path
// segment. It has to equal the email in kCompany, or the "answered" row would not count as this
// company's own answer.
const QString kEmail = QStringLiteral("kasir+1@toko.test");
const QString kCompany = QStringLiteral(R"({"slug":"toko.demo","email":"kasir+1@toko.test","company":{"name":"Toko"}})");
// Matches the logged path, which leaves out the "/api/v2" prefix that the logged target keeps.
const QString kRates = QStringLiteral("/survey-service/rates");

// Opens the dialogs the navigator pushes as the window does, and closes them when their routes go.
const char *kShell = "import QtQuick\n"
                     "import NeltoPos.Ui\n"
                     "Item {\n"
                     "    id: root\n"
                     "    width: 1280; height: 800\n"
                     "    property var sheets: []\n"
                     "    readonly property var topSheet: sheets.length > 0 ? sheets[sheets.length - 1] : null\n"
                     "    Connections {\n"
                     "        target: Navigator\n"
                     "        function onPagePushed(page, properties, name, dialog, id) {\n"
                     "            const c = Qt.createComponent(page)\n"
                     "            const p = c.createObject(root, properties)\n"
                     "            if (!p) { console.warn(c.errorString()); return }\n"
                     "            p.closed.connect(function() { Navigator.answer(id) })\n"
                     "            root.sheets = root.sheets.concat([p])\n"
                     "            p.open()\n"
                     "        }\n"
                     "        function onPagesPopped(count) {\n"
                     "            const s = root.sheets.slice()\n"
                     "            for (let n = 0; n < count && s.length > 0; ++n) { const p = s.pop(); p.close(); p.destroy(300) }\n"
                     "            root.sheets = s\n"
                     "        }\n"
                     "    }\n"
                     "}\n";

// One stored answer as the survey service lists it. The id joins user and product, so answers that
// differ in either one do not collide.
QJsonObject answer(const QString &user, const QString &product)
{
    return QJsonObject{{"id", user + product}, {"user", user}, {"rate", 4}, {"product", QJsonObject{{"name", product}}}};
}

// File names of the pushed pages in order. The first argument of pagePushed is the page's URL, and
// dropping its folder keeps the expectations independent of where the module's resources lie.
QStringList pushedPages(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toUrl().fileName();
    return out;
}
} // namespace

class TestDashboardSurvey : public QObject
{
    Q_OBJECT
private:
    // Holds both the database and shell.qml. The directory is removed with this object, hence the
    // database is closed in cleanupTestCase(), while the folder still exists.
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Set only by showShell(); stays null in the tests that need no window. topSheet() and tap()
    // use it unchecked, so showShell() must have succeeded before them.
    std::unique_ptr<QQuickView> m_view;
    // Each snack as its text, a space and its duration in ms: "Success for review" shown for 3000
    // ms becomes "Success for review 3000". One comparison thus covers wording, duration, count
    // and order.
    QStringList m_snacks;

    // The logged survey requests with this method, in logged order. The prefix match is needed
    // because a check appends the e-mail to the path while a send posts to kRates itself; requests
    // to other services are left out, so counts stay exact.
    QList<LoggedRequest> survey(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith(kRates))
                out << r;
        return out;
    }

    // The stand-in's survey answers replaced by a reply of our own.
    void answerWith(const QString &method, const QString &path, Reply reply)
    {
        // The reply is captured by value because the handler runs after this call has returned.
        // The options let the route take requests with neither slug nor session, which is how the
        // survey calls arrive.
        m_office->route(method, path, [reply](const Request &) { return reply; }, RouteOptions{.needsSlug = false, .isPublic = true});
    }

    // The Container owns the controller from here on and deletes it on reset(), so callers must
    // not delete it or keep the pointer past a reset.
    DashboardsController *registered()
    {
        return Container::instance().put<DashboardsController>(new DashboardsController);
    }

    // Loads the shell and waits until the window is exposed, since clicks need a window that is
    // really on screen. False means a QML error or a window that never appeared.
    bool showShell(QSize size)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(m_dir.filePath("shell.qml")));
        // After a load error rootObject() is null, so this has to come before the size is set.
        if (m_view->status() != QQuickView::Ready)
            return false;
        // Both sizes are set: by default a QQuickView follows its root item, and the shell's root
        // starts at 1280 by 800 whatever size the row asks for.
        m_view->rootObject()->setSize(size);
        m_view->resize(size);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    // The sheet on top once it has opened.
    QObject *topSheet(const QString &name)
    {
        // Read again on each poll, because a step may still be replacing the sheet. After a
        // timeout it can hold a sheet with another name or one not fully open, so null is returned
        // instead.
        QObject *sheet = nullptr;
        const bool ok = QTest::qWaitFor([&] {
            sheet = m_view->rootObject()->property("topSheet").value<QObject *>();
            return sheet && sheet->objectName() == name && sheet->property("opened").toBool();
        });
        return ok ? sheet : nullptr;
    }
    QQuickItem *inSheet(QObject *sheet, const QString &name)
    {
        // The search starts at contentItem because the sheet is a popup-like QObject, not an item
        // with child items to walk.
        return findItem(sheet->property("contentItem").value<QQuickItem *>(), name);
    }
    void tap(QQuickItem *item)
    {
        // A real click at the item's centre, in scene coordinates, so it passes through Qt Quick's
        // hit testing: an item that is covered, disabled or off the window does not get it. The
        // item must not be null.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to be set before anything opens the database, so that the tests work on a throwaway
        // one.
        DBProvider::setDatabaseFolder(m_dir.path());
        QFile shell(m_dir.filePath("shell.qml"));
        QVERIFY(shell.open(QIODevice::WriteOnly));
        // The text reaches the disk when the QFile is destroyed at the end of this function,
        // before any test loads it.
        shell.write(kShell);
        // Connected once for the whole run; init() empties the list for each row, so snacks do not
        // carry over.
        connect(Notifier::instance(), &Notifier::shown, this,
                [this](const Notifier::Snack &s) { m_snacks << s.text + QStringLiteral(" %1").arg(s.durationMs); });
    }
    void cleanupTestCase() { DBProvider::db().close(); }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_snacks.clear();
        SignedInUser user;
        user.company = kCompany;
        QVERIFY(m_office.start(QJsonObject{}, user));
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("NPS"), m_office->apiUrl() + QStringLiteral("/survey-service"));
        Config::reload();
    }
    void cleanup()
    {
        // The window goes first: its sheets call Navigator and the registered controller, and
        // should not be around while those are reset.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("NPS"), QString());
        Config::reload();
    }

    // Only a listing that is there and holds no answer of this company for this product asks.
    void checkOpensTheFirstSheet_data()
    {
        QTest::addColumn<QJsonArray>("answers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("none listed") << QJsonArray{} << true;
        QTest::newRow("answered") << QJsonArray{answer(kEmail, "Nelto VEMO")} << false;
        // This row and the next each change one half of the match, user or product, which shows
        // that both must fit before the survey is held back.
        QTest::newRow("another user answered") << QJsonArray{answer("b@toko.test", "Nelto VEMO")} << true;
        QTest::newRow("answered for another product") << QJsonArray{answer(kEmail, "Nelto Resto")} << true;
    }
    void checkOpensTheFirstSheet()
    {
        QFETCH(QJsonArray, answers);
        QFETCH(bool, opens);
        for (const QJsonValue &a : answers)
            m_office->insert("~public", "survey_rates", a.toObject());
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        DashboardsController c;
        waitTask(c.checkExistingNPS());
        // Comparing the whole list also catches a second page pushed by the same check.
        QCOMPARE(pushedPages(pushed), opens ? QStringList{"ModalStartNPS.qml"} : QStringList{});

        // Percent-encoded e-mail, on the survey's base, without the session.
        const QList<LoggedRequest> asked = survey("GET");
        QCOMPARE(asked.size(), 1);
        // The raw target is compared, before any decoding: "+" becomes %2B, "@" becomes %40 and
        // the space in the product name %20.
        QCOMPARE(asked.first().target, QStringLiteral("/api/v2/survey-service/rates/kasir%2B1%40toko.test?search=product.name:Nelto%20VEMO"));
        QVERIFY(!asked.first().headers.contains("authorization"));
        QVERIFY(!asked.first().headers.contains("slug"));
    }

    // Answers other than a listing open nothing; a failed request is passed on.
    void checkOtherAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        QTest::newRow("no results key") << 200 << QByteArray(R"({"status":"ok"})") << false;
        QTest::newRow("results not a list") << 200 << QByteArray(R"({"results":{}})") << false;
        // The same empty listing opens the sheet when it comes with 200, so here the status alone
        // decides.
        QTest::newRow("another success status") << 201 << QByteArray(R"({"results":[]})") << false;
        QTest::newRow("server error") << 500 << QByteArray(R"({"error":{"message":"down"}})") << true;
    }
    void checkOtherAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        // The path is a pattern; "/.+" stands for the e-mail segment.
        answerWith("GET", kRates + "/.+", Reply{.status = status, .headers = {}, .body = body});
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        DashboardsController c;
        bool failed = false;
        // waitTask() rethrows what the task threw. Only HttpFailure is caught, so an error of
        // another kind still fails the test.
        try {
            waitTask(c.checkExistingNPS());
        } catch (const HttpFailure &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(pushed.count(), 0);
    }

    // The posted body by rating and review; a taken answer closes the sheet and is listed after.
    void sendsTheAnswer_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("review");
        QTest::addColumn<bool>("recommended");
        QTest::addColumn<QString>("sentReview");
        // The rows 3 and 2 sit on either side of the limit: 3 is sent as recommended, 2 is not.
        QTest::newRow("3 recommends") << "3" << "Mudah Dipakai" << true << "Vemo: Mudah Dipakai";
        QTest::newRow("2 does not") << "2" << "Laporan lambat" << false << "Vemo: Laporan lambat";
        // The review is optional, and its prefix is sent even when no text follows it.
        QTest::newRow("empty review") << "5" << "" << true << "Vemo: ";
        QTest::newRow("lowest") << "1" << "x" << false << "Vemo: x";
    }
    void sendsTheAnswer()
    {
        QFETCH(QString, rate);
        QFETCH(QString, review);
        QFETCH(bool, recommended);
        QFETCH(QString, sentReview);
        DashboardsController c;
        c.setSelectedRate(rate);
        c.onChangeReview(review);
        QSignalSpy closed(&c, &DashboardsController::closeSurveySheet);
        QList<bool> busy;
        // Connected after the rating and the review are set, so that only the changes made by
        // sendNPS() are recorded. The expected {true, false} means exactly two signals: busy on,
        // then busy off.
        connect(&c, &DashboardsController::surveyChanged, this, [&] { busy << c.isSendingReview(); });
        waitTask(c.sendNPS());
        QCOMPARE(busy, (QList<bool>{true, false}));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m_snacks, QStringList{"Success for review 3000"});

        const QList<LoggedRequest> sent = survey("POST");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, kRates);
        QVERIFY(!sent.first().headers.contains("authorization"));
        QVERIFY(!sent.first().headers.contains("slug"));
        const QJsonObject body = sent.first().json().toObject();
        // Object comparison ignores key order but fails on a missing or extra key. The rating is
        // held as text and must go out as a number: "3" is sent as 3.
        QCOMPARE(body, (QJsonObject{{"type", "nps"}, {"max_rate", 5}, {"rate", rate.toInt()}, {"review", sentReview},
                                    {"user", kEmail}, {"is_recommended", recommended}, {"product_id", 6}}));

        QSignalSpy pushed(&Navigator::instance(), &Navigator::pagePushed);
        waitTask(c.checkExistingNPS());
        QCOMPARE(pushed.count(), 0);
    }

    // Anything but 200 with "status" "ok" keeps the sheet; a failed request is passed on; the
    // busy flag goes every time.
    void sendOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("not ok") << 200 << QByteArray(R"({"status":"error"})") << false << QStringList{"Failed for review 5000"};
        QTest::newRow("no status") << 200 << QByteArray("{}") << false << QStringList{"Failed for review 5000"};
        QTest::newRow("created, not 200") << 201 << QByteArray(R"({"status":"ok"})") << false << QStringList{"Failed for review 5000"};
        // For an error status the caller gets the exception and the controller shows no snack of
        // its own, so the user would not be told twice.
        QTest::newRow("refused") << 422 << QByteArray(R"({"status":"error"})") << true << QStringList{};
        QTest::newRow("server error") << 500 << QByteArray() << true << QStringList{};
    }
    void sendOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        QFETCH(QStringList, snacks);
        answerWith("POST", kRates, Reply{.status = status, .headers = {}, .body = body});
        DashboardsController c;
        // Without a rating sendNPS() posts nothing, and the replaced route would never be reached.
        c.setSelectedRate("4");
        QSignalSpy closed(&c, &DashboardsController::closeSurveySheet);
        bool failed = false;
        try {
            waitTask(c.sendNPS());
        } catch (const HttpFailure &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        // Checked after both ways out, normal return and exception, since a flag left on would
        // keep the sheet busy.
        QVERIFY(!c.isSendingReview());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m_snacks, snacks);
        QCOMPARE(c.selectedRate(), QStringLiteral("4")); // kept for another try
    }

    // A review alone is not enough. sendNPS() itself must refuse, whatever the button in the sheet
    // allows.
    void noAnswerWithoutARating()
    {
        DashboardsController c;
        c.onChangeReview("Bagus");
        QVERIFY(!c.canSendReview());
        QSignalSpy changed(&c, &DashboardsController::surveyChanged);
        waitTask(c.sendNPS());
        // No signal at all shows that the busy flag did not even flicker; looking at its final
        // value alone would miss that.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!c.isSendingReview());
        QVERIFY(survey("POST").isEmpty());
    }

    // From the check to the send through the three sheets: the choice and the text survive going
    // back, "Kirim Jawaban" waits for a rating, a taken answer closes the last sheet.
    void sheetsFlow()
    {
        // Registered before the shell is shown, so the sheets find this controller when they are
        // built.
        DashboardsController *c = registered();
        QVERIFY(showShell(QSize(1280, 800)));
        waitTask(c->checkExistingNPS());
        QObject *start = topSheet("modalStartNPS");
        QVERIFY(start);
        tap(inSheet(start, "surveyStart"));

        QObject *rate = topSheet("modalRateNPS");
        QVERIFY(rate);
        // Still one route: the rating sheet took the start sheet's place instead of lying on top
        // of it.
        QCOMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(inSheet(rate, "surveyRates")->property("count").toInt(), 5);
        // "next" without a choice still goes on.
        tap(inSheet(rate, "surveyNext"));
        QObject *review = topSheet("modalReviewNPS");
        QVERIFY(review);
        QQuickItem *send = inSheet(review, "surveySend");
        // The rating was skipped, so the button must be inactive; the tap that follows shows that
        // clicking it posts nothing either.
        QVERIFY(!send->property("actionable").toBool());
        tap(send);
        QVERIFY(survey("POST").isEmpty());

        tap(inSheet(review, "surveyBack"));
        // Fetched anew after each move. The shell destroys a popped sheet after 300 ms, so
        // pointers to it or its items must not be used again.
        rate = topSheet("modalRateNPS");
        QVERIFY(rate);
        QQuickItem *easy = inSheet(rate, "surveyRate_4");
        QVERIFY(easy);
        tap(easy);
        QCOMPARE(c->selectedRate(), QStringLiteral("4"));
        QCOMPARE(easy->property("color").value<QColor>(), QColor("#EBF5FB"));
        // A neighbour stays white, so the highlight marks the chosen rating and not the whole row.
        QCOMPARE(inSheet(rate, "surveyRate_3")->property("color").value<QColor>(), QColor("white"));
        tap(inSheet(rate, "surveyNext"));

        review = topSheet("modalReviewNPS");
        QVERIFY(review);
        QQuickItem *field = inSheet(review, "surveyReview");
        field->setProperty("text", QString());
        // keyClick() sends keys to the window, which hands them to the focused item; without focus
        // the text would be lost.
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        for (const char ch : QByteArray("cepat dan mudah"))
            QTest::keyClick(m_view.get(), ch);
        // Typed in lower case and expected with each word capitalised, so the text passes through
        // the field's own handling to the controller.
        QTRY_COMPARE(c->review(), QStringLiteral("Cepat Dan Mudah"));

        // Back and forth keeps the text.
        tap(inSheet(review, "surveyBack"));
        rate = topSheet("modalRateNPS");
        QVERIFY(rate);
        tap(inSheet(rate, "surveyNext"));
        review = topSheet("modalReviewNPS");
        QVERIFY(review);
        QCOMPARE(inSheet(review, "surveyReview")->property("text").toString(), QStringLiteral("Cepat Dan Mudah"));

        send = inSheet(review, "surveySend");
        QVERIFY(send->property("actionable").toBool());
        tap(send);
        // The send finishes asynchronously, so this waits for the last route to go before the log
        // is read.
        QTRY_COMPARE(Navigator::instance().depth(), 0);
        // Exactly one, which also covers the earlier tap on the inactive button.
        QCOMPARE(survey("POST").size(), 1);
        QCOMPARE(survey("POST").first().json().toObject().value("review").toString(), QStringLiteral("Vemo: Cepat Dan Mudah"));
        QCOMPARE(m_snacks, QStringList{"Success for review 3000"});
    }

    // The controller a sheet was built with may go with the route it was registered under (a new
    // one takes its place): the sheet's buttons act on the registered one.
    void sheetOutlivesItsController()
    {
        DashboardsController *first = registered();
        QVERIFY(showShell(QSize(1280, 800)));
        first->handleModalStartNPS();
        QObject *start = topSheet("modalStartNPS");
        QVERIFY(start);
        // Turns null once the controller is deleted. This proves that the reset really destroyed
        // it; otherwise the test could pass with the old one still alive.
        QPointer<DashboardsController> gone(first);
        Container::instance().reset();
        QVERIFY(!gone);
        // Registered before the tap, as the open sheet must look the controller up at that moment.
        DashboardsController *second = registered();
        tap(inSheet(start, "surveyStart"));
        QObject *rate = topSheet("modalRateNPS");
        QVERIFY(rate);
        tap(inSheet(rate, "surveyRate_5"));
        // A sheet still bound to the first controller would leave this one without a rating.
        QCOMPARE(second->selectedRate(), QStringLiteral("5"));
    }

    // Wider than high: the buttons side by side, "Kembali" left; otherwise stacked, "Kembali" on
    // top. The card's width limit per sheet and orientation.
    void layoutByOrientation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<double>("startWidth");
        QTest::addColumn<double>("reviewWidth");
        QTest::newRow("desktop") << QSize(1920, 1080) << true << 507.0 << 704.0;
        QTest::newRow("tablet landscape") << QSize(1280, 800) << true << 507.0 << 704.0;
        // The expected width is the smaller of the sheet's limit and the window width less 32. In
        // portrait the limit is 340, so 800 gives 340, while 360 gives 328.
        QTest::newRow("tablet portrait") << QSize(800, 1280) << false << 340.0 << 340.0;
        QTest::newRow("narrow phone") << QSize(360, 780) << false << 328.0 << 328.0;
        // The limits are 507 and 704 in landscape. With 640 - 32 = 608 available, the start card
        // keeps its 507 and the review card shrinks to 608.
        QTest::newRow("small landscape") << QSize(640, 360) << true << 507.0 << 608.0;
    }
    void layoutByOrientation()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sideBySide);
        QFETCH(double, startWidth);
        QFETCH(double, reviewWidth);
        DashboardsController *c = registered();
        QVERIFY(showShell(size));
        c->handleModalStartNPS();
        QObject *start = topSheet("modalStartNPS");
        QVERIFY(start);
        QCOMPARE(inSheet(start, "surveyCard")->width(), startWidth);
        // Takes the start sheet away, so the review sheet is measured on its own.
        Navigator::instance().close();
        c->handleModalReviewNPS();
        QObject *review = topSheet("modalReviewNPS");
        QVERIFY(review);
        QCOMPARE(inSheet(review, "surveyCard")->width(), reviewWidth);
        QQuickItem *back = inSheet(review, "surveyBack");
        QQuickItem *send = inSheet(review, "surveySend");
        // Scene coordinates make the two buttons comparable even if they have different parents.
        const QPointF b = back->mapToScene(QPointF(0, 0));
        const QPointF s = send->mapToScene(QPointF(0, 0));
        if (sideBySide) {
            QCOMPARE(b.y(), s.y());
            // Touching edges are allowed, overlap is not; the stacked case below checks the same
            // from top to bottom.
            QVERIFY(b.x() + back->width() <= s.x());
        } else {
            QCOMPARE(b.x(), s.x());
            QVERIFY(b.y() + back->height() <= s.y());
        }
        // Fixed sizes that must hold in both orientations, so they are checked outside the branch.
        QCOMPARE(back->width(), 140.0);
        QCOMPARE(send->height(), 52.0);
    }
};

QTEST_MAIN(TestDashboardSurvey)
#include "tst_dashboardsurvey.moc"
