// The dashboard's periods as the clock moves: the period before the shown one under a zone whose clocks
// change (whole calendar days, also across the night the clocks go forward), and a choice of today
// read again after midnight. A process of its own, since the zone is set before anything reads it.
#include "modules/dashboard/dashboardscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>
#include <ctime>

class TestDashboardClockChange : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    ManualClock m_clock;

    // The previous period's bounds as asked from the office (the second totals of a load).
    QString previousAsked() const
    {
        QStringList asked;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/dashboards/total_sales_invoices" && r.query.contains(u"department"))
                asked << r.query;
        }
        if (asked.size() != 2)
            return QStringLiteral("asked %1 times").arg(asked.size());
        const QUrlQuery q(asked.at(1));
        return q.queryItemValue("date[$gte]") + ".." + q.queryItemValue("date[$lte]");
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void cleanup() { Container::instance().reset(); }

    void previousPeriod_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("previous");
        // The clocks went forward in the night to Sunday 31 March 2024: that day had 23 hours.
        QTest::newRow("the Monday after") << "day" << QDate(2024, 4, 1) << "2024-03-31..2024-03-31";
        QTest::newRow("the week after") << "week" << QDate(2024, 4, 3) << "2024-03-25..2024-03-31";
        QTest::newRow("the day itself") << "day" << QDate(2024, 3, 31) << "2024-03-30..2024-03-30";
        // Back in the night to Sunday 27 October 2024: 25 hours.
        QTest::newRow("the Monday after going back") << "day" << QDate(2024, 10, 28) << "2024-10-27..2024-10-27";
    }
    void previousPeriod()
    {
        QFETCH(QString, type);
        QFETCH(QDate, today);
        QFETCH(QString, previous);
        m_clock.setNow(QDateTime(today, QTime(0, 30)));
        SignedInOffice::User user;
        user.outlet = QStringLiteral(R"({"id":"d1","name":"Pusat"})");
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user));
        Preferences::instance()->setString("userRole", R"({"id":"r1","name":"Budi Santoso"})");
        auto *c = new DashboardsController;
        Container::instance().put(c);
        waitTask(c->getSelectedTime(type == u"day" ? Lang::t("daily") : Lang::t("this_week"), type, {}));
        QCOMPARE(previousAsked(), previous);
    }

    // A terminal left on over midnight: the figures read again (pull to refresh, back from a page)
    // are the new day's when today was chosen; a stepped period stays where it was stepped to.
    void readAfterMidnight_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDateTime>("chosen");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("read");
        QTest::newRow("today") << "day" << QDateTime(QDate(2026, 3, 11), QTime(23, 50)) << 0 << "2026-03-12..2026-03-12";
        QTest::newRow("this week, into the next") << "week" << QDateTime(QDate(2026, 3, 15), QTime(23, 50)) << 0
                                                  << "2026-03-16..2026-03-22";
        QTest::newRow("a day stepped back") << "day" << QDateTime(QDate(2026, 3, 11), QTime(23, 50)) << -1
                                            << "2026-03-10..2026-03-10";
    }
    void readAfterMidnight()
    {
        QFETCH(QString, type);
        QFETCH(QDateTime, chosen);
        QFETCH(int, steps);
        QFETCH(QString, read);
        m_clock.setNow(chosen);
        SignedInOffice::User user;
        user.outlet = QStringLiteral(R"({"id":"d1","name":"Pusat"})");
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user));
        Preferences::instance()->setString("userRole", R"({"id":"r1","name":"Budi Santoso"})");
        auto *c = new DashboardsController;
        Container::instance().put(c);
        waitTask(c->getSelectedTime(type == u"day" ? Lang::t("daily") : Lang::t("this_week"), type, {}));
        if (steps)
            waitTask(c->stepBy(steps));
        m_clock.advance(20 * 60 * 1000);
        m_office->clearRequests();
        waitTask(c->get(DashboardsController::newQuery())); // what home's refresh and return read
        QCOMPARE(c->startDate() + ".." + c->endDate(), read);
        QStringList asked;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/dashboards/total_sales_invoices" && r.query.contains(u"department")) {
                const QUrlQuery q(r.query);
                asked << q.queryItemValue("date[$gte]") + ".." + q.queryItemValue("date[$lte]");
            }
        }
        QCOMPARE(asked.value(0), read);
        // The daily chart follows the figures.
        QTRY_COMPARE(c->dailySalesEntries().value(0).toMap().value("date").toString(), read.left(10));
    }
};

int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestDashboardClockChange test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dashboardclockchange.moc"
