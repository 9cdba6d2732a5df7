// The custom range page as a user meets it: what it opens with, which days the pickers offer,
// and the range it closes with.
#include "core/lang.h"
#include "quickitems.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Registers the static plugins behind the page's imports.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)

namespace {
// Clicks the centre of the item, mapped to scene coordinates, which are the window's coordinates
// for a view's root scene.
void click(QQuickView &view, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The same map shape serves as the route's argument and as its expected result.
QVariantMap rangeOf(const QString &from, const QString &to)
{
    return QVariantMap{{"fromDate", from}, {"toDate", to}};
}
} // namespace

// Each test opens the page with open(), acts on it, and reads the result with closedWith(). The
// navigator holds the route entry while the view shows the page, so closing the page is what
// completes the pushed task.
class TestCustomTime : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    // The pending result of the push. closedWith() moves it out, so it can be read once per
    // open().
    std::optional<QCoro::Task<QVariant>> m_pushed;

    // The page opened as the route with that argument.
    QQuickItem *open(const QVariant &argument)
    {
        // Pushed before the QML loads, so the route and its argument are already current when the
        // page is created.
        m_pushed.emplace(Navigator::instance().push(Routes::customTimePicker, argument));
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 800);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/CustomTime.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }
    // What the page closed with.
    QVariantMap closedWith()
    {
        // Waits until the page has closed its route; a page that stays open yields no range.
        return waitTask(std::move(*m_pushed)).toMap();
    }
    QQuickItem *item(const char *name) { return findItem(m_view->rootObject(), QString::fromLatin1(name)); }
    QString leftButton()
    {
        return item("customTimeButtons")->property("cancelText").toString();
    }
    QObject *picker() { return m_view->rootObject()->findChild<QObject *>(QStringLiteral("customTimePicker")); }
    // Invokes the picker's picked directly with midnight of that day, bypassing the calendar. The
    // offered limits are therefore checked separately, through its from and to properties.
    void pick(const QDate &day)
    {
        QVERIFY(QMetaObject::invokeMethod(picker(), "picked", Q_ARG(QDateTime, QDateTime(day, QTime(0, 0)))));
    }
    // Calls a function of the page without arguments; invokeMethod returns false for an unknown
    // name, so a renamed function fails the test.
    void press(const char *function)
    {
        QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), function));
    }

private slots:
    void initTestCase()
    {
        // The language is fixed because "Reset" is compared as literal text.
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Device::instance()->setWindowSize(1280, 800);
        // The route has to be known for the push, but open() loads CustomTime.qml itself, so this
        // URL is not the page under test.
        Navigator::instance().addRoute(Routes::customTimePicker, QUrl(QStringLiteral("qrc:/range.qml")));
    }
    void cleanup()
    {
        // The page goes before the pending task and the navigator it works with. The snackbar
        // queue is a shared instance, so it is emptied to keep one test's message out of the next.
        m_view.reset();
        m_pushed.reset();
        Navigator::instance().reset();
        SnackbarQueue::instance()->reset();
    }

    // Opened with a range: the fields show it and "Reset" stands left; back returns that range,
    // after Reset two empty texts and the button reads "cancel".
    void openedWithARange_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QVariantMap>("result");
        QTest::newRow("back") << false << rangeOf("2024-04-01", "2024-04-09");
        QTest::newRow("reset, back") << true << rangeOf("", "");
    }
    void openedWithARange()
    {
        QFETCH(bool, reset);
        QFETCH(QVariantMap, result);
        QQuickItem *page = open(rangeOf("2024-04-01", "2024-04-09"));
        QVERIFY(page);
        QCOMPARE(leftButton(), QStringLiteral("Reset"));
        QCOMPARE(item("fromDateField")->property("text").toString(), QStringLiteral("2024-04-01"));
        QCOMPARE(item("toDateField")->property("text").toString(), QStringLiteral("2024-04-09"));
        if (reset) {
            press("reset");
            QCOMPARE(leftButton(), Lang::t("cancel"));
            QCOMPARE(item("fromDateField")->property("text").toString(), QString());
        }
        // Escape acts as back, which closes the page with the current range rather than with
        // nothing.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QCOMPARE(closedWith(), result);
    }

    // Opened empty: the to day waits for a from day; the pickers offer 2001-01-01 .. creation +
    // 18,250 days, and the from day .. exactly 365 days later; Save needs both.
    void pickingARange()
    {
        QQuickItem *page = open(QVariant());
        QVERIFY(page);
        QCOMPARE(leftButton(), Lang::t("cancel"));

        click(*m_view, item("toDateField"));
        // The message may stand in either slot; joining both texts accepts either place and still
        // fails if a second message is present.
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString()
                     + SnackbarQueue::instance()->bottom().value("text").toString(),
                 Lang::t("pick_from_date_first"));
        QVERIFY(!picker()->property("visible").toBool());

        click(*m_view, item("fromDateField"));
        QTRY_VERIFY(picker()->property("visible").toBool());
        // The upper limit counts from the page's own creation time, so the test reads that instead
        // of today's date and holds across midnight.
        const QDate created = page->property("created").toDateTime().date();
        QCOMPARE(picker()->property("from").toDateTime().date(), QDate(2001, 1, 1));
        QCOMPARE(picker()->property("to").toDateTime().date(), created.addDays(18250));
        pick(QDate(2024, 2, 1));
        QCOMPARE(item("fromDateField")->property("text").toString(), QStringLiteral("2024-02-01"));

        // Saving with one day missing marks just the empty field and leaves the page open, so the
        // test can go on to pick the second day.
        press("save");
        QCOMPARE(item("toDateField")->property("errorText").toString(), Lang::t("field_required"));
        QCOMPARE(item("fromDateField")->property("errorText").toString(), QString());

        press("pickTo");
        QCOMPARE(picker()->property("from").toDateTime().date(), QDate(2024, 2, 1));
        // From 1 February 2024 to 1 February 2025 is 366 days, so 365 days end one day earlier.
        QCOMPARE(picker()->property("to").toDateTime().date(), QDate(2025, 1, 31)); // 365 days, over 29 February
        pick(QDate(2024, 2, 10));
        press("save");
        QCOMPARE(closedWith(), rangeOf("2024-02-01", "2024-02-10"));
    }

    // Cancel on an empty page returns two empty texts (the report then goes back to today).
    void cancelReturnsNothing()
    {
        QVERIFY(open(QVariantMap()));
        click(*m_view, findItem(item("customTimeButtons"), QStringLiteral("bottomCancel")));
        // The result is a map with both keys present and empty, which is not equal to an empty
        // map.
        QCOMPARE(closedWith(), rangeOf("", ""));
    }
};

QTEST_MAIN(TestCustomTime)
#include "tst_customtime.moc"
