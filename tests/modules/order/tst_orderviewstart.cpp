// What the order screen starts when it opens: the desktop cashier's download and upload (never an
// administrator's, never away from desktops), the company's money format, the F12 gate and the
// layout's proportions.
#include "modules/order/screens/orderviewstart.h"

#include "core/gfunction/gfunction.h"
#include "modules/company/controllers/companiescontroller.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
void storeRole(bool admin)
{
    const QJsonObject role{{"id", "r1"}, {"name", "Kasir"}, {"role", QJsonObject{{"is_admin", admin}}}};
    Preferences::instance()->setString(QStringLiteral("userRole"),
                                       QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
}
} // namespace

class TestOrderViewStart : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    int m_downloads = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Clock::setInstance(&m_clock);
        // The download is one step that only counts its runs.
        Sync::setDownloadSteps({Sync::Step{QStringLiteral("units"), QStringLiteral("units"), [this]() -> QCoro::Task<> {
                                               ++m_downloads;
                                               co_return;
                                           }}});
    }
    void init()
    {
        Container::instance().reset();
        Navigator::instance().reset();
        m_downloads = 0;
    }
    void cleanup() { PlatformType::setOsOverride(std::nullopt); }

    void desktopCashierSyncs_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("syncs");
        QTest::newRow("desktop cashier") << int(Os::linux) << false << true;
        QTest::newRow("desktop administrator") << int(Os::windows) << true << false;
        QTest::newRow("tablet cashier") << int(Os::android) << false << false;
        QTest::newRow("phone administrator") << int(Os::ios) << true << false;
    }
    void desktopCashierSyncs()
    {
        QFETCH(int, os);
        QFETCH(bool, admin);
        QFETCH(bool, syncs);
        PlatformType::setOsOverride(Os(os));
        storeRole(admin);
        OrderViewStart start;
        QSignalSpy started(&start, &OrderViewStart::syncStarted);
        start.startOuter();
        QCOMPARE(started.count(), syncs ? 1 : 0);
        if (syncs)
            QTRY_COMPARE(m_downloads, 1);
        else
            QCOMPARE(m_downloads, 0);
    }

    // The rounding digits live in memory only: a start that finds the currency kept from an
    // earlier run still reads the company's settings.
    void aLaterStartReadsTheRoundingDigits()
    {
        SignedInOffice office;
        const QJsonObject digits{{"key", "format.number.round_digit"}, {"type", "string"}, {"value", "2"}};
        QVERIFY(office.start(QJsonObject{{"company_settings", QJsonArray{digits}}}));
        const QJsonObject membership = office->records(QString(), "user_companies").first();
        Preferences::instance()->setString("company", QString::fromUtf8(QJsonDocument(membership).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString("currency", QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        CompaniesController::installAsFormat();
        QCOMPARE(GFunction::getRoundDigit(), 0);
        OrderViewStart start;
        start.startInner();
        QTRY_COMPARE(GFunction::getRoundDigit(), 2);
        QTRY_COMPARE(GFunction::getCurrencySymbol(), QStringLiteral("Rp"));
        CompanyFormat::setSource({});
    }

    void cancelGate_data()
    {
        QTest::addColumn<bool>("adminFlag");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("right only") << false << true << true;
        QTest::newRow("flag only") << true << false << true;
        QTest::newRow("both") << true << true << true;
    }
    void cancelGate()
    {
        QFETCH(bool, adminFlag);
        QFETCH(bool, right);
        QFETCH(bool, allowed);
        OrdersController::to()->isAdmin = adminFlag;
        OrderViewStart start;
        QCOMPARE(start.mayCancelTransaction(right), allowed);
    }

    void landscapeOnlyWhenWider_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("desktop") << 1920.0 << 1080.0 << true;
        QTest::newRow("tablet") << 1280.0 << 800.0 << true;
        QTest::newRow("square") << 800.0 << 800.0 << false;
        QTest::newRow("tablet upright") << 800.0 << 1280.0 << false;
        QTest::newRow("one pixel wider") << 801.0 << 800.0 << true;
    }
    void landscapeOnlyWhenWider()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, landscape);
        QCOMPARE(OrderViewStart::isLandscape(width, height), landscape);
    }
};

QTEST_MAIN(TestOrderViewStart)
#include "tst_orderviewstart.moc"
