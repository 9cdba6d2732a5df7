#include "wait.h"

#include "core/container.h"
#include "core/preferences.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"

#include <QCoroSignal>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds a step until the case lets it go.
class Gate : public QObject
{
    Q_OBJECT
signals:
    void opened();
};

} // namespace

// A download walk reports to the connectivity controller; once that controller is gone (the
// container reset under it) the walk stops instead of writing into it.
class TestSyncGone : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }
    void cleanup()
    {
        Sync::setDownloadSteps({});
        Container::instance().reset();
    }

    void theWalkStopsWithItsController_data()
    {
        QTest::addColumn<bool>("stepFails");
        QTest::newRow("the held step ends") << false;
        QTest::newRow("the held step fails") << true;
    }
    void theWalkStopsWithItsController()
    {
        QFETCH(bool, stepFails);
        Gate gate;
        bool nextRan = false;
        Sync::setDownloadSteps({
            {QStringLiteral("taxes"), QStringLiteral("held"),
             [&gate, stepFails]() -> QCoro::Task<> {
                 co_await qCoro(&gate, &Gate::opened);
                 if (stepFails)
                     throw std::runtime_error("refused");
             }},
            {QStringLiteral("units"), QStringLiteral("next"),
             [&nextRan]() -> QCoro::Task<> {
                 nextRan = true;
                 co_return;
             }},
        });
        bool ended = false;
        auto walk = [&ended]() -> QCoro::Task<> {
            co_await Sync::onlineFirst();
            ended = true;
        }();
        QVERIFY(ConnectivityController::to()->isSync());

        Container::instance().reset();
        emit gate.opened();
        QTRY_VERIFY(ended);
        QVERIFY(!nextRan);
        // A controller made afterwards starts with no walk of its own.
        QVERIFY(!ConnectivityController::to()->isSync());
    }
};

QTEST_MAIN(TestSyncGone)
#include "tst_syncgone.moc"
