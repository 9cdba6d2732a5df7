// A restart of a signed-in till: the language and the company's money format kept from the last
// session are in force once the application has started, before its first screen is built, and
// the receipts print in them.
#include "app/application.h"
#include "app/startup.h"

#include "escposdecoder.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/printer/documents/writebleprinter.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/salesinvoice.h"
#include "store/dbprovider.h"

#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray kSale = R"({"number":"INV-7","date":"2026-03-05","time":"14:30:15","description":"tanpa gula",
    "line_items":[{"line_number":1,"quantity":1,"unit_price":8000,"product":{"name":"Kopi"}}],
    "payments":[{"amount_origin":10000,"payment_method":{"type":"cash"}}],"pos_payment_amount":10000})";

// What the last session kept: a signed-in cashier of a rupiah company with two rounding digits.
void keepSession(const QString &userLanguage, const QString &companyLanguage)
{
    Preferences *p = Preferences::instance();
    p->setString(QStringLiteral("access_token"), QStringLiteral("token"));
    p->setString(QStringLiteral("company"), QStringLiteral(R"({"id":"c1","slug":"kopi.demo","company":{"name":"Kopi"}})"));
    p->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"o1","name":"Pusat"})"));
    p->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u1","name":"Rina"})"));
    p->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
    p->setString(QStringLiteral("format.number.round_digit"), QStringLiteral("2"));
    if (!userLanguage.isEmpty())
        p->setString(Lang::userLanguageKey, userLanguage);
    if (!companyLanguage.isEmpty())
        p->setString(Lang::companyLanguageKey, companyLanguage);
}

QStringList receiptTexts()
{
    PrinterSetting printer;
    printer.type = QStringLiteral("cashier");
    printer.paperSize = QStringLiteral("80 x 10 mm");
    printer.selectedPrinter.namePrinter = QStringLiteral("RPP02N");
    const SalesInvoice sale = SalesInvoice::fromJson(QJsonDocument::fromJson(kSale).object());
    const QByteArray bytes = waitTask(WriteBlePrinter::completeReceiptClassic(printer, sale)).bytes;
    return EscPosDecoder::texts(readEscPos(bytes).items);
}
} // namespace

class TestKeptSession : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Container::instance().reset();
        CompanyFormat::setSource(nullptr);
    }

    // The application's own start, as the till is switched on again.
    void restartShowsTheKeptLanguageAndMoney()
    {
        QTemporaryDir dir;
        DBProvider::setDatabaseFolder(dir.path());
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        keepSession(QStringLiteral(R"({"key":"language","value":"id"})"), QString());
        ManualClock clock;
        Clock::setInstance(&clock);
        QQmlApplicationEngine engine;
        Application app(&engine);
        app.start();
        // Nothing has run the event loop yet: the first frame would draw these.
        QCOMPARE(Lang::instance()->language(), QStringLiteral("id"));
        QCOMPARE(Lang::t(QStringLiteral("tax")), QStringLiteral("Pajak"));
        QCOMPARE(GFunction::moneyText(8000), QStringLiteral("Rp 8.000,00"));
        QCOMPARE(GFunction::formatCurrency(15000), QStringLiteral("Rp 15.000"));
        const QStringList texts = receiptTexts();
        QVERIFY2(texts.contains(QStringLiteral("Catatan : tanpa gula")), qPrintable(texts.join(u'\n')));
        QVERIFY2(texts.join(u'\n').contains(QStringLiteral("8.000,00")), qPrintable(texts.join(u'\n')));
        Clock::setInstance(nullptr);
    }

    // A screen that registers a companies controller of its own (the sales list, the product form)
    // writes money as before from its first frame, not bare until its loads arrive.
    void aScreensOwnFormatStartsFromTheKeptOne()
    {
        QTemporaryDir dir;
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        keepSession(QStringLiteral(R"({"value":"id"})"), QString());
        CompaniesController::installAsFormat();
        Startup::applyKeptSession();
        Container::instance().reset();
        Container::instance().findOrPut<CompaniesController>();
        QCOMPARE(GFunction::moneyText(8000), QStringLiteral("Rp 8.000,00"));
        QCOMPARE(GFunction::formatCurrency(15000) + QStringLiteral(" - ") + GFunction::formatCurrency(19000),
                 QStringLiteral("Rp 15.000 - Rp 19.000"));
        QCOMPARE(GFunction::getRoundDigit(), 2);
    }

    // Which kept language wins: the user's own, else the company's.
    void keptLanguage_data()
    {
        QTest::addColumn<QString>("userLanguage");
        QTest::addColumn<QString>("companyLanguage");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("money");
        QTest::newRow("the user's Indonesian") << R"({"value":"id"})" << "" << "en" << "id" << "Rp 8.000,00";
        QTest::newRow("the user's English over the company's Indonesian")
            << R"({"value":"us"})" << "id" << "id" << "en" << "Rp 8,000.00";
        QTest::newRow("first session: the company's") << "" << "id" << "en" << "id" << "Rp 8.000,00";
        QTest::newRow("a user setting without a language") << R"({"value":""})" << "id" << "en" << "id" << "Rp 8.000,00";
        QTest::newRow("a language without a table changes nothing") << R"({"value":"xx"})" << "" << "id" << "id"
                                                                     << "Rp 8.000,00";
    }
    void keptLanguage()
    {
        QFETCH(QString, userLanguage);
        QFETCH(QString, companyLanguage);
        QFETCH(QString, before);
        QFETCH(QString, language);
        QFETCH(QString, money);
        QTemporaryDir dir;
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        keepSession(userLanguage, companyLanguage);
        Lang::instance()->setLanguage(before);
        CompaniesController::installAsFormat();
        Startup::applyKeptSession();
        QCOMPARE(Lang::instance()->language(), language);
        QCOMPARE(GFunction::moneyText(8000), money);
    }
};

QTEST_MAIN(TestKeptSession)
#include "tst_keptsession.moc"
