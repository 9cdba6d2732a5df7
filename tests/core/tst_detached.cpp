/*
 * Checks that runDetached() lets a coroutine finish after its caller has moved on, logs a failure
 * under the given name and stays silent on success. The helper tasks wait on a timer, then set a
 * flag that the test polls.
 */
#include "core/detached.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include <QCoroTimer>

namespace {

QCoro::Task<> failLater(int ms, bool *reached)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    // Suspends until the event loop delivers the timeout, so the flag is still false when
    // runDetached() returns.
    co_await timer;
    *reached = true;
    throw std::runtime_error("server gone");
}

QCoro::Task<> finishLater(int ms, bool *reached)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
    *reached = true;
}

} // namespace

class TestDetached : public QObject
{
    Q_OBJECT
private slots:
    // The caller returns at once; the task still runs to its end, and its failure is named.
    void failureIsLoggedWithWhatRan()
    {
        bool reached = false;
        // Registered before the task starts; the test fails if this warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^invoice upload failed: server gone$")));
        runDetached(failLater(20, &reached), QStringLiteral("invoice upload"));
        QVERIFY(!reached);
        QTRY_VERIFY(reached);
        // The flag is set before the throw, so the warning may come slightly later.
        QTest::qWait(10);
    }

    void successIsQuiet()
    {
        // The pattern matches any warning that has text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        bool reached = false;
        runDetached(finishLater(10, &reached), QStringLiteral("download"));
        QTRY_VERIFY(reached);
    }
};

QTEST_GUILESS_MAIN(TestDetached)
#include "tst_detached.moc"
