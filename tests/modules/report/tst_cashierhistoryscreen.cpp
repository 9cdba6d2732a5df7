/*
 * Runs the cashier history page against a fake office and a hand-driven clock, and checks what the
 * user sees and which requests go out. Each test starts from a fresh container, navigator and
 * office. showPage() then stores a role, sets the shift reply, calls the controller's to() and
 * loads the QML, in that order. The tests find cards by object name, call the page's own
 * functions, and read back either item properties or the office's request log. Replies and
 * captures arrive through the event loop, so results that depend on them are polled with QTRY
 * macros.
 */
#include "modules/report/cashier-history/cashierhistorycontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "platform/share.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plugins have to be named in the executable, or the linker may drop them
// and the imports in the page fail to resolve.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)

namespace {
// Collects matches depth first, a parent before its descendants, and leaves out the root itself.
// It walks childItems(), the visual tree, because delegates need not be QObject children of the
// item they appear in.
QList<QQuickItem *> named(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            out << child;
        out << named(child, name);
    }
    return out;
}

// Gives the first match in the order of named(), or null when there is none.
QQuickItem *one(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> found = named(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

// Whether the item and all its parents show.
bool shown(QQuickItem *item)
{
    // A missing item counts as not shown, so a bar that was never created and one that is hidden
    // give the same answer.
    return item && item->isVisible();
}

QJsonObject shiftJson(const QString &id, const QString &status, double ending)
{
    return QJsonObject{{"id", id},
                       {"status", status},
                       {"created", QJsonObject{{"time", "2026-03-18T02:00:00.000Z"}, {"user", QJsonObject{{"name", "Sari"}}}}},
                       {"updated", QJsonObject{{"time", "2026-03-18T09:00:00.000Z"}}},
                       {"cash_amount", QJsonObject{{"beginning_balance", 100000}, {"mutation_in", 50000},
                                                   {"ending_balance", ending}}}};
}
} // namespace

// The tests share the office, the clock and the view; init() and cleanup() bracket each test and
// each data row.
class TestCashierHistoryScreen : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    // Wednesday, the same day as the two shifts in the reply; the expected week in periodSheet()
    // is worked out from it.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 18), QTime(10, 0))};
    std::unique_ptr<QQuickView> m_view;

    void storeRole(bool admin)
    {
        // The name here is the one the filter is expected to show as nameText, so the two must
        // change together.
        const QJsonObject role{{"id", "role-own"}, {"name", "Sari"}, {"role", QJsonObject{{"id", "r"}, {"is_admin", admin}}}};
        Preferences::instance()->setString("userRole", QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
    }

    // The page over its controller, with an open shift and a closed one short of cash.
    QQuickItem *showPage(bool admin)
    {
        storeRole(admin);
        // Replaces the empty list given to the office in init(). Results keep their order: the
        // open shift becomes shiftCard_0 and the closed one shiftCard_1, which is why tests wait
        // for shiftCard_1 before looking at any card.
        m_office->route("GET", "/shift_managements", [](const Request &) {
            return Reply::json(QJsonObject{
                {"count", 2},
                {"page_context", QJsonObject{{"total_page", 1}}},
                {"results", QJsonArray{shiftJson("open", "on_process", 0), shiftJson("closed", "finished", 140000)}}});
        });
        CashierHistoryController::to();
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/CashierHistoryView.qml")));
        // A qrc source loads synchronously, so the status is already final here. On null the
        // caller's QVERIFY(page) ends the test.
        if (m_view->status() != QQuickView::Ready)
            return nullptr;
        m_view->resize(1280, 800);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }

private slots:
    void init()
    {
        // The manual clock goes in before anything that could read the time is built.
        Clock::setInstance(&m_clock);
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}, {"users", QJsonArray{}}}));
    }
    void cleanup()
    {
        // The view goes first, so that no QML binding is still alive while the container is
        // emptied beneath it.
        m_view.reset();
        Container::instance().reset();
        Clock::setInstance(nullptr);
    }

    // Only an administrator gets the bar with the filter; the user field is grey for the others.
    void appBarAndFilter_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << true;
        QTest::newRow("cashier") << false;
    }
    void appBarAndFilter()
    {
        QFETCH(bool, admin);
        QQuickItem *page = showPage(admin);
        QVERIFY(page);
        QTRY_COMPARE(named(page, "shiftCard_1").size(), 1);
        QCOMPARE(shown(one(page, "cashierHistoryAppBar")), admin);
        QCOMPARE(shown(one(page, "cashierHistoryFilter")), admin);

        // Calls the page's function directly, since the cashier has no visible filter button to
        // click.
        QMetaObject::invokeMethod(page, "openFilter");
        auto *filter = page->findChild<QObject *>("modalFilterCashier");
        QVERIFY(filter);
        QTRY_VERIFY(filter->property("opened").toBool());
        QCOMPARE(filter->property("nameText").toString(), QString("Sari"));
        auto *field = filter->findChild<QQuickItem *>("filterCashierUser");
        QVERIFY(field);
        QCOMPARE(field->property("fillColor").value<QColor>(), admin ? QColor("white") : QColor("#EDEEF1"));
        // Called for both roles: for a cashier the call must leave the sheet closed, so a grey
        // field is also inert.
        QMetaObject::invokeMethod(filter, "openUserSheet");
        auto *users = filter->findChild<QObject *>("userSheet");
        QVERIFY(users);
        QCOMPARE(users->property("visible").toBool(), admin);
    }

    // The open shift shows "-" as its closing time and no print button; the shortage is red.
    void cards()
    {
        QQuickItem *page = showPage(false);
        QVERIFY(page);
        QTRY_COMPARE(named(page, "shiftCard_1").size(), 1);
        QQuickItem *open = one(page, "shiftCard_0");
        QQuickItem *closed = one(page, "shiftCard_1");
        QCOMPARE(one(open, "closingTime")->property("value").toString(), QString("-"));
        QVERIFY(!shown(one(open, "printShift")));
        QVERIFY(one(closed, "closingTime")->property("value").toString() != QLatin1String("-"));
        QVERIFY(shown(one(closed, "printShift")));
        // Expected cash is 100000 + 50000 = 150000 and the drawer ended with 140000, so the shift
        // is 10000 short.
        QCOMPARE(one(closed, "balanceDifference")->property("valueColor").value<QColor>(), QColor("#EB3B5A"));
    }

    // While the cards are captured the print buttons are gone; after the capture they are back.
    void shareHidesPrintButtons()
    {
        // Stands in for the platform's share sheet and records the number of calls and the last
        // subject.
        FakeShare share;
        PlatformShare::setInstance(&share);
        QQuickItem *page = showPage(false);
        QVERIFY(page);
        QTRY_COMPARE(named(page, "shiftCard_1").size(), 1);
        QVERIFY(shown(one(page, "cashierHistoryShare")));
        QMetaObject::invokeMethod(page, "share");
        // Checked without polling: the buttons must be gone by the time share() returns, before
        // the cards are captured. The capture and the return of the buttons come later and are
        // polled.
        QVERIFY(!shown(one(one(page, "shiftCard_1"), "printShift")));
        QTRY_COMPARE(share.count, 1);
        QCOMPARE(share.lastSubject, QString("Cashier History"));
        QTRY_VERIFY(shown(one(one(page, "shiftCard_1"), "printShift")));
        PlatformShare::setInstance(nullptr);
    }

    // The bar's sheet lists the six kinds; a choice loads the shifts of its range.
    void periodSheet()
    {
        QQuickItem *page = showPage(false);
        QVERIFY(page);
        QTRY_COMPARE(named(page, "shiftCard_1").size(), 1);
        auto *sheet = page->findChild<QObject *>("periodSheet");
        QVERIFY(sheet);
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QStringList rows;
        // A std::function rather than auto, because the lambda calls itself by name.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                // The prefix is ten characters long, so mid(10) turns "periodRow_week" into
                // "week". Rows are gathered in child order, so the comparison below checks their
                // order too.
                if (child->objectName().startsWith("periodRow_"))
                    rows << child->objectName().mid(10);
                walk(child);
            }
        };
        walk(sheet->property("contentItem").value<QQuickItem *>());
        QCOMPARE(rows, (QStringList{"day", "week", "this_month", "previous_month", "this_year", "custom"}));
        // Drops the requests of the first load, so the one found below can only come from the
        // choice.
        m_office->clearRequests();
        QMetaObject::invokeMethod(sheet, "choose", Q_ARG(QString, "week"), Q_ARG(QString, "Weekly"));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QUrlQuery sent;
        // The lambda runs again at each poll and keeps the query of the latest shift request in
        // sent, which the comparisons below then read.
        QTRY_VERIFY([&] {
            for (const LoggedRequest &r : m_office->requests()) {
                if (r.path == u"/shift_managements")
                    sent = QUrlQuery(r.query);
            }
            return sent.hasQueryItem("created[time][$gte]");
        }());
        QCOMPARE(sent.queryItemValue("created[time][$gte]"), QString("2026-03-16")); // Monday
        QCOMPARE(sent.queryItemValue("created[time][$lte]"), QString("2026-03-23")); // the day after Sunday
    }

    // The user search waits half a second after the last key, then asks by name.
    void userSearchIsDebounced()
    {
        QQuickItem *page = showPage(true);
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "openFilter");
        auto *filter = page->findChild<QObject *>("modalFilterCashier");
        QVERIFY(filter);
        QMetaObject::invokeMethod(filter, "handleSearch", Q_ARG(QVariant, QVariant(QStringLiteral("sa"))));
        // 300 ms is less than the delay, so the second key must restart the wait. If it did not,
        // the "sa" search would fire during the next 499 ms, at 500 ms from the first key.
        m_clock.advance(300);
        QMetaObject::invokeMethod(filter, "handleSearch", Q_ARG(QVariant, QVariant(QStringLiteral("sari"))));
        m_clock.advance(499);
        // Counts just the user requests that carry a name search, so a plain load of the user list
        // does not disturb the result.
        const auto searches = [this] {
            QStringList out;
            for (const LoggedRequest &r : m_office->requests()) {
                if (r.path == u"/users" && QUrlQuery(r.query).hasQueryItem("search[name]"))
                    out << QUrlQuery(r.query).queryItemValue("search[name]");
            }
            return out;
        };
        QCOMPARE(searches(), QStringList{});
        // Completes 500 ms since "sari"; the request itself reaches the office through the event
        // loop, hence the polling.
        m_clock.advance(1);
        QTRY_COMPARE(searches(), QStringList{"sari"});
    }
};

QTEST_MAIN(TestCashierHistoryScreen)
#include "tst_cashierhistoryscreen.moc"
