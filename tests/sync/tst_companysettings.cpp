#include "signedinoffice.h"
#include "wait.h"

#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"
#include "sync/connectivitycontroller.h"

#include <QJsonArray>
#include <QTest>

namespace {
// Has to equal the slug that SignedInOffice seeds, since the cases insert their settings under it.
const QString kSlug = QStringLiteral("toko.demo");

QJsonObject setting(const QString &key, const QString &type, const QJsonValue &value)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("type"), type}, {QStringLiteral("value"), value}};
}
} // namespace

class TestCompanySettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each case and each data row: a new office with an empty settings list and a new
    // preferences file, so no value leaks from one to the next. If the office cannot start, the
    // case is not run.
    void init() { QVERIFY(m_office.start(QJsonObject{{"company_settings", QJsonArray()}})); }

    void copiesTheSixSettings()
    {
        // Seven settings go in but six are copied: format.number.round_digit is the extra one, and
        // its absence is checked below.
        for (const QJsonObject &s : {setting("inventory.is_allow_negative_stock", "boolean", true),
                                     setting("pos.is_allow_receivable", "boolean", QJsonValue(QJsonValue::Null)),
                                     setting("pos.is_use_cash_management", "boolean", true),
                                     setting("default.final_discount.type", "string", "after_taxes"),
                                     setting("additional_safe_time_for_reservation_in_minutes_after", "integer", 15),
                                     setting("additional_safe_time_for_reservation_in_minutes_before", "integer", 30),
                                     setting("format.number.round_digit", "string", "2")})
            m_office->insert(kSlug, "company_settings", s);
        ConnectivityController *c = ConnectivityController::to();
        c->onChange("isSync", true);
        CompaniesRepository repo;
        waitTask(repo.syncCompanySettings(true));
        Preferences *p = Preferences::instance();
        QCOMPARE(p->getBool("inventory.is_allow_negative_stock"), true);
        // Read as optional text because a stored "false" has to be told apart from a key that was
        // never written.
        QCOMPARE(p->optString("pos.is_allow_receivable").value(), QStringLiteral("false")); // null is false
        // Cash management is stored under another name, setOpeningAndClosingBalance, and the
        // office's own key must not appear beside it.
        QCOMPARE(p->getBool("setOpeningAndClosingBalance"), true);
        QVERIFY(!p->contains("pos.is_use_cash_management"));
        QCOMPARE(p->getString("default.final_discount.type"), QStringLiteral("after_taxes"));
        QCOMPARE(p->getInt("additional_safe_time_for_reservation_in_minutes_after"), 15);
        QCOMPARE(p->getInt("additional_safe_time_for_reservation_in_minutes_before"), 30);
        QVERIFY(!p->contains("format.number.round_digit"));
        // Six flagged answers finish the progress row of the company settings.
        QVERIFY(c->row("company_settings")->isSynced);
        QCOMPARE(c->totalAllSync(), 1.0);
    }

    void missingSettingsSwitchOff()
    {
        Preferences *p = Preferences::instance();
        // Set beforehand to show that a missing text setting keeps its old value, whereas the two
        // missing booleans below become "false".
        p->setString("default.final_discount.type", "before_taxes");
        CompaniesRepository repo;
        waitTask(repo.syncCompanySettings(false));
        QCOMPARE(p->optString("pos.is_allow_receivable").value(), QStringLiteral("false"));
        QCOMPARE(p->optString("setOpeningAndClosingBalance").value(), QStringLiteral("false"));
        QCOMPARE(p->getString("default.final_discount.type"), QStringLiteral("before_taxes"));
        // This boolean is treated differently from the other two: when the office lacks it, no
        // entry is written.
        QVERIFY(!p->contains("inventory.is_allow_negative_stock"));
    }

    // A cut-off answer is a failure, not an empty list: the settings it would switch off stay.
    void cutOffAnswerKeepsTheSettings()
    {
        Preferences *p = Preferences::instance();
        // Both start as true because an empty list would turn them to "false", as
        // missingSettingsSwitchOff shows; finding them still true means that the failure was not
        // taken for an empty list.
        p->setBool("pos.is_allow_receivable", true);
        p->setBool("setOpeningAndClosingBalance", true);
        m_office->addFault("GET", "/company_settings", Fault{-1, 0, {}, 0, Fault::NoDrop, true});
        CompaniesRepository repo;
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repo.syncCompanySettings(false)));
        QVERIFY(p->getBool("pos.is_allow_receivable"));
        QVERIFY(p->getBool("setOpeningAndClosingBalance"));
    }

    // A 200 answer that is no well-formed list fails the copy and changes no setting.
    void badListKeepsTheSettings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer"); // which of the six answers is bad
        const QList<QPair<const char *, Fault::BadList>> kinds{
            {"{}", Fault::EmptyObject},          {"results null", Fault::ResultsNull},
            {"results text", Fault::ResultsText}, {"error object", Fault::ErrorObject},
            {"results numbers", Fault::ResultsNumbers}, {"next a number", Fault::NextNumber},
            {"total pages text", Fault::TotalPagesText}};
        for (const auto &[name, kind] : kinds) {
            // Seven kinds with two positions each make 14 rows, named like "results null,
            // receivable". The enum travels as an int and is cast back in the test.
            QTest::addRow("%s, receivable", name) << int(kind) << 2;
            QTest::addRow("%s, cash management", name) << int(kind) << 3;
        }
    }

    void badListKeepsTheSettings()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        Preferences *p = Preferences::instance();
        // The office holds no settings here, so a copy that accepted the answer would leave
        // "false" in place of these values.
        p->setBool("pos.is_allow_receivable", true);
        p->setBool("setOpeningAndClosingBalance", true);
        Fault bad;
        bad.badList = Fault::BadList(kind);
        // The pattern ties the fault to the request for one key, so the requests before it get a
        // well-formed empty list. Answer 2 spoils pos.is_allow_receivable and answer 3 spoils
        // pos.is_use_cash_management.
        bad.queryPattern = QStringLiteral("key=") + (answer == 2 ? QStringLiteral("pos.is_allow_receivable")
                                                                 : QStringLiteral("pos.is_use_cash_management"));
        m_office->addFault("GET", "/company_settings", bad);
        CompaniesRepository repo;
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repo.syncCompanySettings(false)));
        // The setting of the bad answer stays, as do those after it.
        QVERIFY(p->getBool("setOpeningAndClosingBalance"));
        // With answer 3 the receivable setting was handled earlier from its own empty list, so it
        // is no longer expected to be true.
        if (answer == 2)
            QVERIFY(p->getBool("pos.is_allow_receivable"));
    }

    void valueOfTheWrongKindFailsTheCopy_data()
    {
        // Each row declares one type and carries a JSON value of another, such as a boolean given
        // as the text "true". The copy must reject it instead of converting it.
        QTest::addColumn<QJsonObject>("bad");
        QTest::newRow("boolean as text") << setting("inventory.is_allow_negative_stock", "boolean", "true");
        QTest::newRow("string as number") << setting("default.final_discount.type", "string", 1);
        QTest::newRow("integer as text") << setting("additional_safe_time_for_reservation_in_minutes_after", "integer", "15");
    }

    void valueOfTheWrongKindFailsTheCopy()
    {
        QFETCH(QJsonObject, bad);
        m_office->insert(kSlug, "company_settings", bad);
        CompaniesRepository repo;
        // The error differs from the HttpFailure of the cases above: the answer itself is well
        // formed and only the value inside it is wrong.
        QVERIFY_THROWS_EXCEPTION(SettingTypeError, waitTask(repo.syncCompanySettings(true)));
    }

    void settingsList()
    {
        m_office->insert(kSlug, "company_settings", setting("format.number.round_digit", "string", "2"));
        m_office->insert(kSlug, "company_settings", setting("format.number.decimal_separator", "string", ","));
        CompaniesRepository repo;
        const auto first = waitTask(repo.getCompanySetting());
        QCOMPARE(first.size(), 2);
        // The same repository object is used on purpose, as the accumulated list lives in it: 2
        // settings after the first reading, 2 + 2 = 4 after the second.
        const auto again = waitTask(repo.getCompanySetting());
        QCOMPARE(again.size(), 4); // readings accumulate; readers take the last match
        // The decimal separator was inserted second, so it ends each reading and therefore the
        // whole list.
        QCOMPARE(again.constLast().value.toString(), QStringLiteral(","));
    }

private:
    SignedInOffice m_office;
};

// No window is needed, but waitTask's event loop and the office's connections need the core
// application object that this macro creates.
QTEST_GUILESS_MAIN(TestCompanySettings)
#include "tst_companysettings.moc"
