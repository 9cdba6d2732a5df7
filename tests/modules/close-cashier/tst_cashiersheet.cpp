#include "modules/dashboard/dashboardscontroller.h"
#include "recordingcart.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
SalesInvoice unsent(const QString &number, const QString &date, const QString &time)
{
    SalesInvoice i;
    i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    i.number = number;
    i.type = QStringLiteral("sales_invoices");
    i.date = date;
    i.time = time;
    i.synced = false;
    return i;
}
} // namespace

class TestCashierSheet : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_warnings;

    void openShift(double beginning, double cashIn)
    {
        m_office->insert(SignedInOffice::kSlug, "shift_managements",
                         QJsonObject{{"id", "sh1"}, {"status", "on_process"}, {"date", "2026-12-27"}, {"time", "08:00:00"},
                                     {"cash_amount", QJsonObject{{"beginning_balance", beginning}, {"mutation_in", cashIn}}}});
    }
    QList<LoggedRequest> sent(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith("/shift_managements"))
                out << r;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        m_warnings.clear();
        Navigator::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}}));
        DBProvider::db().deleteAll(true);
        for (const char *route : {"/home", "/close_cashier", "/sales_invoices_unposted_view"})
            Navigator::instance().addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace("/home");
    }

    void balanceFieldRules_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits grouped") << "" << "1250000" << "1.250.000";
        QTest::newRow("a letter changes nothing") << "12" << "12a" << "12";
        QTest::newRow("grouping marks are read") << "200.00" << "200.000" << "200.000";
        QTest::newRow("a decimal comma is refused") << "200.000" << "200.000,5" << "200.000";
        QTest::newRow("a currency symbol is refused") << "" << "Rp 200.000" << "";
        QTest::newRow("15 digits") << "" << "123456789012345" << "123.456.789.012.345";
        QTest::newRow("a 16th digit is refused") << "123.456.789.012.345" << "1234567890123456" << "123.456.789.012.345";
    }
    void balanceFieldRules()
    {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DashboardsController c;
        QCOMPARE(c.editCashAmount(old, typed), shown);
    }

    void blankBalanceSendsNothing()
    {
        DashboardsController c;
        auto *orders = RecordingCart::install();
        QVERIFY(!c.submitCashier(false));
        QCOMPARE(orders->cashierStateReads(), 1);
        QTest::qWait(50);
        QVERIFY(sent("POST").isEmpty());
    }

    // Asked to close without an open shift ("finished" is none): the warning, the opening texts,
    // and the submit opens one.
    void closeWithoutOpenShiftOpens_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("no shift") << "";
        QTest::newRow("a finished shift") << "finished";
    }
    void closeWithoutOpenShiftOpens()
    {
        QFETCH(QString, status);
        if (!status.isEmpty())
            m_office->insert(SignedInOffice::kSlug, "shift_managements", QJsonObject{{"id", "old"}, {"status", status}});
        DashboardsController c;
        waitTask(c.prepareCashierSheet(true));
        QCOMPARE(m_warnings, QStringList{Lang::t("error_close_cashier")});
        QVERIFY(!c.isClosingMode(true));
        c.editCashAmount("", "200.001");
        auto *orders = RecordingCart::install();
        QSignalSpy closed(&c, &DashboardsController::closeCashierSheet);
        QVERIFY(c.submitCashier(true));
        QTRY_COMPARE(orders->cashierStateReads(), 1);
        QCOMPARE(closed.count(), 1); // the cart reads the shift after the answer
        QCOMPARE(sent("POST").size(), 1);
        QVERIFY(sent("PATCH").isEmpty());
        QCOMPARE(sent("POST").last().json()["cash_amount"]["beginning_balance"].toDouble(), 200001.0);
        const QJsonObject stored = QJsonDocument::fromJson(Preferences::instance()->getString("cashierManagement").toUtf8()).object();
        QCOMPARE(stored.value("status").toString(), QString("on_process"));
        QVERIFY(c.isCashierOpen());
    }

    // No unsent sales: the field starts with the expected cash, whole and written as the field reads
    // it; the difference and the amount sent are whole too.
    void closingPanel_data()
    {
        QTest::addColumn<double>("cashIn");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << 50000.0 << "200.000" << 200000.0;
        QTest::newRow("a fraction is rounded") << 50000.5 << "200.001" << 200001.0;
    }
    void closingPanel()
    {
        QFETCH(double, cashIn);
        QFETCH(QString, filled);
        QFETCH(double, expected);
        openShift(150000, cashIn);
        DashboardsController c;
        waitTask(c.prepareCashierSheet(true));
        QVERIFY(c.isClosingMode(true));
        QVERIFY(!c.isClosingMode(false));
        QCOMPARE(c.cashAmount(), filled);
        QCOMPARE(c.typedAmount(), std::optional<qint64>(qint64(expected)));
        QCOMPARE(c.balanceDifference(), GFunction::formatCurrency(0));
        c.setCashAmount("");
        QCOMPARE(c.balanceDifference(), QString("-"));
        c.editCashAmount("", "190000");
        QCOMPARE(c.balanceDifference(), GFunction::formatCurrency(190000 - expected));
        // Text that is no amount is neither compared nor sent.
        c.setCashAmount("190.000,5");
        QCOMPARE(c.balanceDifference(), QString("-"));
        QVERIFY(!c.submitCashier(true));
        QVERIFY(sent("PATCH").isEmpty());
    }

    void unsentSalesOfTheShift()
    {
        openShift(200000, 50000);
        DBProvider::db().salesInvoiceAdd(unsent("INV-1", "2026-12-27", "09:00:00"));
        DBProvider::db().salesInvoiceAdd(unsent("INV-2", "2026-12-27", "10:30:00"));
        DBProvider::db().salesInvoiceAdd(unsent("INV-OLD", "2026-12-27", "07:59:59")); // before the shift
        DashboardsController c;
        waitTask(c.prepareCashierSheet(true));
        QStringList numbers = c.unsyncInvoiceNumbers();
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"INV-1", "INV-2"}));
        QCOMPARE(c.cashAmount(), QString()); // the cashier counts

        c.previewUnposted();
        QTRY_COMPARE(Navigator::instance().currentName(), QString("/sales_invoices_unposted_view"));
        QCOMPARE(Navigator::instance().currentArgument().toString(), QString("2026-12-27T08:00:00"));

        c.editCashAmount("", "245000");
        QVERIFY(c.submitCashier(true));
        QTRY_COMPARE(Navigator::instance().currentName(), QString("/close_cashier"));
        QCOMPARE(Navigator::instance().currentArgument().toString(), QString("sh1"));
        const QJsonObject body = sent("PATCH").last().json().toObject();
        QCOMPARE(body["cash_amount"]["ending_balance"].toDouble(), 245000.0);
        QCOMPARE(body["unsync_invoice_numbers"].toArray().size(), 2);
        QVERIFY(!c.isCashierOpen());
    }

    // A 200 that is no shift written now fails the submit with a message: the shift stored, the
    // flag and the screen stay as they were.
    void answerThatIsNoWrittenShift_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("open: no status") << false << QByteArray(R"({"id":"sh-x"})");
        QTest::newRow("open: a finished shift") << false << QByteArray(R"({"id":"sh-x","status":"finished"})");
        QTest::newRow("open: the closed shift held before") << false << QByteArray(R"({"id":"old","status":"on_process"})");
        QTest::newRow("open: a number") << false << QByteArray("5");
        QTest::newRow("close: this shift still open") << true << QByteArray(R"({"id":"sh1","status":"on_process"})");
        QTest::newRow("close: another shift closed") << true << QByteArray(R"({"id":"sh0","status":"finished"})");
    }
    void answerThatIsNoWrittenShift()
    {
        QFETCH(bool, closing);
        QFETCH(QByteArray, body);
        if (closing)
            openShift(100000, 0);
        else // the last shift read is the closed one
            m_office->addFault("GET", "/shift_managements/current",
                               Fault{.times = 1, .status = 200, .body = R"({"id":"old","status":"finished"})"});
        DashboardsController c;
        waitTask(c.prepareCashierSheet(true)); // the sheet that closes an open shift, or opens one
        QCOMPARE(c.isClosingMode(true), closing);
        m_warnings.clear();
        m_office->addFault(closing ? "PATCH" : "POST", closing ? "/shift_managements/sh1" : "/shift_managements",
                           Fault{.times = 1, .status = 200, .body = body});
        QStringList successes;
        const QMetaObject::Connection noted = connect(Notifier::instance(), &Notifier::shown, this, [&](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Success)
                successes << s.text;
        });
        c.editCashAmount("", "1");
        QSignalSpy closed(&c, &DashboardsController::closeCashierSheet);
        QVERIFY(c.submitCashier(true));
        QTRY_VERIFY(!sent(closing ? "PATCH" : "POST").isEmpty());
        QTRY_VERIFY(!c.isSubmittingCashier());
        disconnect(noted);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(Navigator::instance().currentName(), QString("/home"));
        // Stored is what the server holds: the shift still open, or none open.
        const QJsonObject kept = QJsonDocument::fromJson(Preferences::instance()->getString("cashierManagement").toUtf8()).object();
        QCOMPARE(kept.value("status").toString() == "on_process", closing);
        QCOMPARE(kept.value("id").toString() == "sh1", closing);
        QCOMPARE(c.isCashierOpen(), closing);
        QCOMPARE(successes, QStringList());
        QCOMPARE(m_warnings, QStringList{Lang::t("something_wrong")});
    }

    void refusedCloseLeavesTheSheet()
    {
        openShift(100000, 0);
        DashboardsController c;
        waitTask(c.prepareCashierSheet(true));
        m_office->addFault("PATCH", "/shift_managements/sh1",
                           Fault{.times = 1, .status = 422, .body = R"({"error":{"code":422,"message":"Close refused"}})"});
        c.editCashAmount("", "1");
        QSignalSpy closed(&c, &DashboardsController::closeCashierSheet);
        QVERIFY(c.submitCashier(true));
        QTRY_VERIFY(!sent("PATCH").isEmpty());
        QTRY_VERIFY(!c.isSubmittingCashier());
        QCOMPARE(m_warnings, QStringList{"Close refused"});
        QCOMPARE(closed.count(), 0);
        QCOMPARE(c.cashAmount(), QString("1"));
        QVERIFY(c.isCashierOpen());
    }
};

QTEST_MAIN(TestCashierSheet)
#include "tst_cashiersheet.moc"
