#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/settings/controllers/cashiercontroller.h"

#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "sync/connectivitycontroller.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>

class TestCashier : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    QStringList m_warnings;

    QList<LoggedRequest> sent(const QString &method, const QString &prefix) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith(prefix))
                out << r;
        return out;
    }

private slots:
    void initTestCase()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }

    void init()
    {
        m_warnings.clear();
        const QJsonObject stamp{{"time", "2026-01-01T00:00:00Z"}};
        const QJsonObject outlet{{"id", "o1"}, {"name", "Pusat"},
                                 {"setting", QJsonObject{{"is_use_tax", true},
                                                         {"tax", QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"rate", 11}, {"deleted", stamp}}}}}};
        const QJsonObject cash{{"id", "c1"}, {"key", "pos.is_use_cash_management"}, {"type", "boolean"}, {"value", true}};
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}},
                                           {"departments", QJsonArray{outlet}},
                                           {"company_settings", QJsonArray{cash}}}));
    }

    void rangeCoversTheWholeLastDay_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("path");
        QTest::newRow("end of January, one user")
            << "2024-01-31" << "&created[user][id]=u1"
            << "/shift_managements?created[time][$gte]=2024-01-01&created[time][$lte]=2024-02-01&created[user][id]=u1";
        QTest::newRow("end of a leap February, all users")
            << "2024-02-29" << "" << "/shift_managements?created[time][$gte]=2024-01-01&created[time][$lte]=2024-03-01";
    }
    void rangeCoversTheWholeLastDay()
    {
        QFETCH(QString, to);
        QFETCH(QString, extra);
        QFETCH(QString, path);
        QCOMPARE(SettingCashierRepository::listPath("2024-01-01", to, extra), path);
        SettingCashierRepository repository;
        const CashierManagements page = waitTask(repository.get("2024-01-01", to, extra));
        QCOMPARE(page.results.size(), 0);
        QCOMPARE(sent("GET", "/shift_managements").last().query, path.section('?', 1));
    }

    // Opening, the current shift, closing, and a second close refused with the server's message.
    void openCurrentAndClose()
    {
        SettingCashierRepository repository;
        QCOMPARE(waitTask(repository.getSummaryClosing()).status, QString());
        const QJsonObject open{{"cash_amount", QJsonObject{{"beginning_balance", 200000}}}, {"date", "2026-12-27"}, {"time", "08:00:00"}};
        const CashierManagement opened = waitTask(repository.postOpenCashier(open));
        QCOMPARE(opened.status, QString("on_process"));
        QCOMPARE(waitTask(repository.getSummaryClosing()).id, opened.id);

        const QJsonObject close{{"reason", "edited from VEMO f&b"}, {"date", "2026-12-27"}, {"time", "16:00:00"},
                                {"cash_amount", QJsonObject{{"ending_balance", 250000}}},
                                {"unsync_invoice_numbers", QJsonArray{"INV-1"}}};
        const CashierManagement closed = waitTask(repository.patchCloseCashier(opened.id, close));
        QCOMPARE(closed.status, QString("finished"));
        QCOMPARE(closed.cashAmount.endingBalance, 250000.0);
        QCOMPARE(closed.unsyncInvoiceNumbers, QStringList{"INV-1"});
        QCOMPARE(waitTask(repository.getSummaryClosing()).status, QString());

        QVERIFY_THROWS_EXCEPTION(FailureMessage, waitTask(repository.patchCloseCashier(opened.id, close)));
        QCOMPARE(m_warnings, QStringList{"The shift is already closed"});
    }

    // A 200 that is no written shift is refused, so it is never kept as the till's shift; the
    // server still holds what it wrote (or nothing).
    void anAnswerThatIsNoShiftIsRefused_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("open: empty object") << false << QByteArray("{}");
        QTest::newRow("open: a list") << false << QByteArray("[]");
        QTest::newRow("open: no id") << false << QByteArray(R"({"status":"on_process"})");
        QTest::newRow("open: an empty id") << false << QByteArray(R"({"id":"","status":"on_process"})");
        QTest::newRow("open: cash amounts no object") << false << QByteArray(R"({"id":"s9","cash_amount":5})");
        QTest::newRow("open: no status") << false << QByteArray(R"({"id":"sh-x"})");
        QTest::newRow("open: a finished shift") << false << QByteArray(R"({"id":"sh-x","status":"finished"})");
        QTest::newRow("open: an empty text") << false << QByteArray(R"("")");
        QTest::newRow("open: a number") << false << QByteArray("5");
        QTest::newRow("close: empty object") << true << QByteArray("{}");
        QTest::newRow("close: another shift") << true << QByteArray(R"({"id":"other","status":"finished"})");
        QTest::newRow("close: this shift still open") << true << QByteArray(R"({"id":"$id","status":"on_process"})");
        QTest::newRow("close: this shift without status") << true << QByteArray(R"({"id":"$id"})");
        QTest::newRow("close: a list") << true << QByteArray(R"([{"id":"$id","status":"finished"}])");
    }
    void anAnswerThatIsNoShiftIsRefused()
    {
        QFETCH(bool, closing);
        QFETCH(QByteArray, body);
        SettingCashierRepository repository;
        const QJsonObject open{{"cash_amount", QJsonObject{{"beginning_balance", 200000}}}, {"date", "2026-12-27"}, {"time", "08:00:00"}};
        QString id;
        if (closing)
            id = waitTask(repository.postOpenCashier(open)).id;
        Fault answer;
        answer.status = 200;
        answer.body = QByteArray(body).replace("$id", id.toUtf8());
        m_office->addFault(closing ? "PATCH" : "POST", closing ? "/shift_managements/.*" : "/shift_managements", answer);
        if (closing) {
            const QJsonObject close{{"date", "2026-12-27"}, {"time", "16:00:00"}, {"cash_amount", QJsonObject{{"ending_balance", 1}}}};
            QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(repository.patchCloseCashier(id, close)));
        } else {
            QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(repository.postOpenCashier(open)));
        }
        QCOMPARE(m_warnings, QStringList{Lang::t("something_wrong")});
    }

    void outletAnswerLosesTheTaxDeletion_data()
    {
        QTest::addColumn<QJsonValue>("tax");
        QTest::newRow("a deleted tax") << QJsonValue(QJsonObject{{"id", "t1"}, {"deleted", QJsonObject{{"time", "2026-01-01T00:00:00Z"}}}});
        QTest::newRow("no tax") << QJsonValue(QJsonValue::Null);
    }
    void outletAnswerLosesTheTaxDeletion()
    {
        QFETCH(QJsonValue, tax);
        SettingCashierRepository repository;
        const QJsonObject body{{"setting", QJsonObject{{"is_auto_print", false}, {"tax", tax}}}, {"reason", "x"}};
        const Outlet outlet = waitTask(repository.updateSettingDepartment("o1", body));
        QVERIFY(outlet.setting.has_value());
        QVERIFY(!outlet.setting->isAutoPrint);
        QVERIFY(!outlet.setting->tax.deleted.time.has_value());
        QCOMPARE(repository.lastOutlet()->id, QString("o1"));
        QCOMPARE(sent("PUT", "/departments/o1").size(), 1);
    }

    void switchLoad_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("hasSetting");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("requests");
        QTest::newRow("offline asks nothing") << false << true << false << 0;
        QTest::newRow("company with the setting on") << true << true << true << 1;
        QTest::newRow("company without the setting") << true << false << false << 1;
    }
    void switchLoad()
    {
        QFETCH(bool, online);
        QFETCH(bool, hasSetting);
        QFETCH(bool, shown);
        QFETCH(int, requests);
        if (!hasSetting)
            m_office->remove(SignedInOffice::kSlug, "company_settings", "c1");
        Preferences::instance()->setBool(CashierController::preferenceKey, false);
        ConnectivityController::to()->setConnected(online);
        m_office->clearRequests();
        CashierController c;
        waitTask(c.get());
        ConnectivityController::to()->setConnected(true);
        QCOMPARE(m_office->requests().size(), requests);
        QCOMPARE(c.isOpeningAndClosingBalance(), shown);
        QCOMPARE(Preferences::instance()->contains(CashierController::preferenceKey), true);
        QCOMPARE(Preferences::instance()->getBool(CashierController::preferenceKey, !shown), shown);
    }

    void switchChange_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("kept");
        QTest::newRow("saved") << false << false;
        QTest::newRow("refused: put back") << true << true;
    }
    void switchChange()
    {
        QFETCH(bool, refused);
        QFETCH(bool, kept);
        CashierController c;
        waitTask(c.get());
        QVERIFY(c.isOpeningAndClosingBalance());
        if (refused)
            m_office->addFault("", "/company_settings/pos.is_use_cash_management",
                               Fault{.times = 1, .status = 422, .body = R"({"error":{"code":422,"message":"Not allowed"}})"});
        c.onChange(CashierController::preferenceKey, false);
        QVERIFY(!c.isOpeningAndClosingBalance()); // at once, before the answer
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.isOpeningAndClosingBalance(), kept);
        QCOMPARE(Preferences::instance()->getBool(CashierController::preferenceKey), kept);
        QCOMPARE(m_warnings.size(), refused ? 1 : 0);
        const QJsonObject body = m_office->requests().last().json().toObject();
        QCOMPARE(body.value("value").toBool(true), false);
    }
};

QTEST_MAIN(TestCashier)
#include "tst_cashier.moc"
