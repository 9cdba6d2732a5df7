// Accented letters: every job selects the WPC1252 table right after ESC @, and the reader decodes
// text bytes by the table in force, PC437 when none was selected.
#include "documentfixture.h"
#include "escposdecoder.h"
#include "wait.h"

#include "modules/printer/documents/testpage.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QTest>

#include <functional>

using Job = std::function<QByteArray()>;
// Test data columns store their values through Qt's meta-type system, so the function type is
// declared to it. The macro specialises a Qt template and has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Job)

namespace {

// Five bytes: ESC @ resets the printer, then ESC t 16 selects WPC1252. The reset has to come
// first, because it puts the table back to PC437.
const QByteArray kJobStart("\x1b@\x1bt\x10", 5);

const QByteArray sale = R"({"number":"INV-001","date":"2026-03-05","time":"14:30:15","customer":{"name":"Budi"},
    "line_items":[{"line_number":1,"quantity":1,"unit_price":25000,
        "product":{"name":"Café crème","product_category":{"id":"drinks"}}}],
    "payments":[{"amount_origin":25000,"payment_method":{"type":"cash"}}],"pos_payment_amount":25000})";

// printerOf returns a cashier printer, so the type is replaced here. The category id equals the
// product_category id in the sale above; change the two together.
PrinterSetting kitchenPrinter()
{
    PrinterSetting p = printerOf(QStringLiteral("80 x 10 mm"));
    p.type = QStringLiteral("kitchen");
    ProductCategory drinks;
    drinks.id = QStringLiteral("drinks");
    p.productCategory.append(drinks);
    return p;
}

} // namespace

class TestCharacterTable : public QObject
{
    Q_OBJECT

private slots:
    // The rows hold lambdas, not finished bytes, because data functions run before the test body.
    // A job may run only after the body has made the fixture and stored the header records.
    void everyJobSelectsTheTable_data()
    {
        QTest::addColumn<Job>("job");
        QTest::newRow("receipt") << Job([] {
            return waitTask(WriteBlePrinter::completeReceiptClassic(printerOf("80 x 10 mm"), invoiceOf(sale))).bytes;
        });
        QTest::newRow("receipt, iOS layout") << Job([] {
            return waitTask(WriteBlePrinter::completeReceipt(printerOf("50 x 100 mm"), invoiceOf(sale))).bytes;
        });
        QTest::newRow("kitchen ticket") << Job([] {
            const auto ticket = waitTask(WriteBlePrinter::printKitchenReceiptClassic(kitchenPrinter(), invoiceOf(sale)));
            // The kitchen builder returns an optional. An empty one becomes placeholder bytes,
            // which fail the comparison with kJobStart instead of being dereferenced.
            return ticket ? ticket->bytes : QByteArray("no ticket");
        });
        QTest::newRow("shift report") << Job([] {
            const CashierManagement shift = CashierManagement::fromJson(parse(R"({
                "created":{"time":"2026-03-05T08:00:00","user":{"name":"Rina"}},"updated":{"time":"2026-03-05T16:30:00"}})"));
            return waitTask(WriteBlePrinter::printClosedCashierReportClassic(printerOf("80 x 10 mm"), shift)).bytes;
        });
        QTest::newRow("test page") << Job([] { return TestPage::testPrintBle().bytes; });
    }
    void everyJobSelectsTheTable()
    {
        QFETCH(Job, job);
        DocumentFixture f;
        storeHeader();
        const QByteArray bytes = job();
        QCOMPARE(bytes.left(kJobStart.size()), kJobStart);
        ESCPOS_DECODE(items, bytes);
        // The prefix comparison would also pass for a job of nothing but the two commands, so the
        // decoded job must hold at least one item.
        QVERIFY(!items.isEmpty());
    }

    // Checks the selected table and the encoded text together: é is byte 0xE9 in WPC1252, and the
    // same byte read by PC437 would come out as Θ.
    void receiptPrintsAccents()
    {
        DocumentFixture f;
        storeHeader();
        const WritePrinterResult r =
            waitTask(WriteBlePrinter::completeReceiptClassic(printerOf("80 x 10 mm"), invoiceOf(sale)));
        QCOMPARE(r.bytes.left(kJobStart.size()), kJobStart);
        ESCPOS_DECODE(items, r.bytes);
        QVERIFY2(EscPosDecoder::texts(items).contains(u"Café crème"_qs),
                 qPrintable(EscPosDecoder::texts(items).join(u'\n')));
    }

    // The product's name as the receipt prints it: the table's own signs, "?" only for what it lacks.
    void receiptPrintsTheTablesSigns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printed");
        QTest::newRow("euro and dash") << u"Teh – €2"_qs << u"Teh – €2"_qs;
        QTest::newRow("curly quotes") << u"Kopi “Tubruk”"_qs << u"Kopi “Tubruk”"_qs;
        QTest::newRow("ellipsis and em dash") << u"Roti… — isi"_qs << u"Roti… — isi"_qs;
        // A sign without a place in the table costs one question mark, and the spaces around it
        // stay.
        QTest::newRow("not in the table") << u"Es ✓ ₹"_qs << u"Es ? ?"_qs;
    }
    void receiptPrintsTheTablesSigns()
    {
        QFETCH(QString, name);
        QFETCH(QString, printed);
        DocumentFixture f;
        storeHeader();
        QByteArray named = sale;
        // The name is pasted into raw JSON text, so a row must not use a plain double quote or a
        // backslash. Curly quotes are multi-byte UTF-8 and leave the JSON intact.
        named.replace("Café crème", name.toUtf8());
        const WritePrinterResult r =
            waitTask(WriteBlePrinter::completeReceiptClassic(printerOf("80 x 10 mm"), invoiceOf(named)));
        ESCPOS_DECODE(items, r.bytes);
        const QStringList texts = EscPosDecoder::texts(items);
        QVERIFY2(texts.contains(printed), qPrintable(texts.join(u'\n')));
    }

    void decodesByTheSelectedTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("no table: PC437") << QByteArray("Caf\xe9\n") << u"CafΘ"_qs;
        QTest::newRow("PC437's own letters") << QByteArray("\x82\x8a\xb0\n") << u"éè░"_qs;
        // The literal is split after \x10 because a hex escape takes as many hex digits as follow:
        // joined, C, a and f would become part of it.
        QTest::newRow("WPC1252") << QByteArray("\x1bt\x10" "Caf\xe9 cr\xe8me\n") << u"Café crème"_qs;
        QTest::newRow("WPC1252 below 0xA0") << QByteArray("\x1bt\x10\x80\x93\x94\n") << u"€“”"_qs;
        QTest::newRow("ESC @ goes back to PC437") << QByteArray("\x1bt\x10\x1b@\xe9\n") << u"Θ"_qs;
        // The length is given because the zero byte would otherwise end the array early: 3 bytes
        // select WPC1252, 3 go back to PC437, then the letter and the line feed.
        QTest::newRow("ESC t 0 is PC437") << QByteArray("\x1bt\x10\x1bt\x00\xe9\n", 8) << u"Θ"_qs;
        // The same byte 0xE9 reads as Θ before the command and as é after it, and both stay in one
        // text, since the table change does not end the line.
        QTest::newRow("a change mid-line reads on") << QByteArray("\xe9\x1bt\x10\xe9\n") << u"Θé"_qs;
    }
    void decodesByTheSelectedTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        ESCPOS_DECODE(items, bytes);
        QCOMPARE(EscPosDecoder::texts(items), QStringList{text});
    }
};

QTEST_MAIN(TestCharacterTable)
#include "tst_charactertable.moc"
