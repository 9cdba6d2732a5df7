#include "app/screentracking.h"

#include "core/analytics/analytic.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class RecordingSender : public UsageAnalyticsSender
{
public:
    QStringList names;
    QCoro::Task<> sendScreenView(ScreenView view) override
    {
        names << view.screenName.mid(6); // without "VM3 - "
        co_return;
    }
};

} // namespace

// What the screen-view tracking receives from the navigator: a pushed page is seen twice (the
// observer and the routing callback), a dialog once more, by the page beneath.
class TestScreenTracking : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    RecordingSender m_sender;

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toUtf8());
        Preferences::setInstanceFile(m_home.filePath(QStringLiteral("prefs.ini")));
        PlatformType::setOsOverride(Os::linux);
        Analytic::setSender(&m_sender);
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/splash", "/home", "/order"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/Page.qml")));
        ScreenTracking::attach(nav);
    }
    void cleanupTestCase() { Analytic::setSender(nullptr); }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_sender.names.clear();
    }

    void views_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("push") << QStringList{"push /home"} << QStringList{"HOME", "HOME"};
        QTest::newRow("dialog") << QStringList{"push /home", "dialog"} << QStringList{"HOME", "HOME", "HOME"};
        QTest::newRow("dialog closed") << QStringList{"push /home", "dialog", "close"}
                                       << QStringList{"HOME", "HOME", "HOME", "HOME"};
        QTest::newRow("page closed") << QStringList{"push /splash", "push /home", "close"}
                                     << QStringList{"SPLASH", "SPLASH", "HOME", "HOME", "SPLASH", "SPLASH"};
        QTest::newRow("replace") << QStringList{"push /splash", "replace /home"}
                                 << QStringList{"SPLASH", "SPLASH", "HOME", "HOME"};
        // The routing callback runs once more for each route removed.
        QTest::newRow("clear and push over two")
            << QStringList{"push /splash", "push /order", "clear /home"}
            << QStringList{"SPLASH", "SPLASH", "ORDER", "ORDER", "HOME", "HOME", "HOME", "HOME"};
        QTest::newRow("duplicate push") << QStringList{"push /home", "push /home"} << QStringList{"HOME", "HOME"};
    }

    void views()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, names);
        Navigator &nav = Navigator::instance();
        for (const QString &step : steps) {
            const QStringList w = step.split(' ');
            if (w[0] == "push")
                nav.go(w[1]);
            else if (w[0] == "replace")
                nav.replace(w[1]);
            else if (w[0] == "clear")
                nav.clearAndPush(w[1]);
            else if (w[0] == "dialog")
                nav.goDialog(QUrl(QStringLiteral("qrc:/Dialog.qml")));
            else
                nav.close();
        }
        QTRY_COMPARE(m_sender.names, names);
    }
};

QTEST_MAIN(TestScreenTracking)
#include "tst_screentracking.moc"
