/*
 * Checks when snackbars appear and leave, on a manual clock that moves only when a test advances
 * it, so minutes pass without waiting. Messages enter through Notifier or the queue itself and are
 * read back as maps from bottom() for warnings and top() for success and info. The queue is one
 * shared object, emptied before each test.
 */
#include "ui/helpers/snackbarcenter.h"

#include "core/clock.h"
#include "core/notifier.h"

#include <QTest>

class TestSnackbarQueue : public QObject
{
    Q_OBJECT
    ManualClock clock;
    SnackbarQueue *q = nullptr;

private slots:
    void initTestCase()
    {
        // The manual clock goes in before this class first fetches the queue, so timing never
        // starts on the real one.
        Clock::setInstance(&clock);
        q = SnackbarQueue::instance();
    }
    // The clock is a member of this object and must not stay installed after it.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init() { q->reset(); }

    void warningLeavesAfterFiveSeconds()
    {
        Notifier::instance()->warning(QStringLiteral("no_connection"));
        QCOMPARE(q->bottom().value("text").toString(), QStringLiteral("no_connection"));
        // Probes both sides of the default duration: still there at 4999 ms, gone at 5000.
        clock.advance(4999);
        QVERIFY(!q->bottom().isEmpty());
        clock.advance(1);
        QVERIFY(q->bottom().isEmpty());
    }

    // Bars of one queue follow each other; the two queues are independent.
    void queuesShowOneAtATime()
    {
        Notifier::instance()->warning(QStringLiteral("first"), 1000);
        Notifier::instance()->warning(QStringLiteral("second"), 1000);
        Notifier::instance()->success(QStringLiteral("saved"));
        QCOMPARE(q->bottom().value("text").toString(), QStringLiteral("first"));
        QCOMPARE(q->top().value("text").toString(), QStringLiteral("saved"));
        // The second bar's time starts when it is shown, not when it was queued. It therefore
        // survives this step and leaves at 2000, while "saved" stays until 5000.
        clock.advance(1000);
        QCOMPARE(q->bottom().value("text").toString(), QStringLiteral("second"));
        QCOMPARE(q->top().value("text").toString(), QStringLiteral("saved"));
        clock.advance(1000);
        QVERIFY(q->bottom().isEmpty());
        clock.advance(3000);
        QVERIFY(q->top().isEmpty());
    }

    void infoWithoutDurationStaysUntilClosed()
    {
        // A duration of 0 means no timer. The last two arguments come back as dismissible and
        // progress; closeCurrent() closes the bar although it is not dismissible.
        q->info(QStringLiteral("loading"), 0, false, true);
        QCOMPARE(q->top().value("dismissible").toBool(), false);
        QCOMPARE(q->top().value("progress").toBool(), true);
        clock.advance(600000);
        QCOMPARE(q->top().value("text").toString(), QStringLiteral("loading"));
        q->closeCurrent();
        QVERIFY(q->top().isEmpty());
    }

    // The action runs once; the bar then closes and its action is gone.
    void actionRunsOnce()
    {
        int runs = 0;
        Notifier::instance()->warning(QStringLiteral("printer_not_detected"), 5000,
                                      Notifier::Action{QStringLiteral("RETRY"), [&] { ++runs; }});
        // Read while the bar is up, since it is gone after the first run. The second call then
        // carries an id that no longer has a bar.
        const int id = q->bottom().value("id").toInt();
        QCOMPARE(q->bottom().value("actionLabel").toString(), QStringLiteral("RETRY"));
        q->runAction(id);
        q->runAction(id);
        QCOMPARE(runs, 1);
        QVERIFY(q->bottom().isEmpty());
    }

    // A bar closed by a swipe does not take the next bar down with its old timer.
    void earlyDismissKeepsNextBar()
    {
        Notifier::instance()->warning(QStringLiteral("a"), 5000);
        q->dismiss(q->bottom().value("id").toInt());
        clock.advance(1000);
        Notifier::instance()->warning(QStringLiteral("b"), 5000);
        // The time is now 5500: past the 5000 at which the first bar was due, but before the 6000
        // at which the second one is.
        clock.advance(4500); // the first bar's timer fires here
        QCOMPARE(q->bottom().value("text").toString(), QStringLiteral("b"));
    }
};

QTEST_GUILESS_MAIN(TestSnackbarQueue)
#include "tst_snackbarqueue.moc"
