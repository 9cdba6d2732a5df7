/*
 * Builds sample print jobs out of fixed JSON records and hands them out by name as functions that
 * return the finished bytes. A call first fills a temporary preferences file through
 * storeRecords(), then parses its example document, passes it with a printer setting to a
 * WriteBlePrinter coroutine and waits in finished() for the bytes. Nothing is built while the map
 * itself is made. The wait may run a Qt event loop, so an application object must exist before a
 * job is called.
 */
#include "documentjobs.h"

#include "core/lang.h"
#include "core/preferences.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// Turns a coroutine into a blocking call: runner awaits the task, keeps its value or its exception
// and ends a nested event loop. It returns only after the task has ended, so temporaries in the
// caller's expression, such as the setting and the sale, live as long as the coroutine may refer
// to them.
template<class T>
T finished(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    // The lambda needs a name: its coroutine reaches the captures through the lambda object, which
    // must still exist when the task resumes.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            // Keeping the exception lets quit() below run in this case too; it is thrown again
            // from finished() itself.
            error = std::current_exception();
        }
        loop.quit();
    };
    auto running = runner();
    // A task that never suspended has ended by now, and its quit() came before exec() and had no
    // effect. Entering the loop would then wait forever.
    if (!result && !error)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// Text that does not parse, or whose top level is not an object, gives an empty object and no
// error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The stored company, outlet (logo on, address, phone and footer switched on) and cashier.
void storeRecords()
{
    // Static, so the folder lasts until the process ends; a plain local would delete it on return,
    // before the document is built. Later calls write the same values to the same file.
    static QTemporaryDir dir;
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    Lang::instance()->setLanguage(QStringLiteral("id"));
    Preferences *p = Preferences::instance();
    p->setString(QStringLiteral("company"), QStringLiteral(R"({"id":"c1","company":{"id":"d1","name":"Kedai Nelto"}})"));
    p->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"o1","name":"Cabang Kota",
        "addresses":[{"complete_address":"Jl. Merdeka No. 12","city":"Bandung"}],"phones":[{"value":"0812 3456 7890"}],
        "setting":{"is_print_profile_image":true},
        "other_fields":[{"key":"isOutletAddress","value":"true"},{"key":"isOutletCity","value":"true"},
            {"key":"isOutletPhone","value":"true"},{"key":"isOutletNote","value":"true"},
            {"key":"note","value":"Terima kasih, sampai jumpa lagi"},{"key":"isOutletInstagram","value":"true"},
            {"key":"instagram","value":"@kedainelto"}]})"));
    p->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u1","name":"Rina"})"));
    p->setString(QStringLiteral("image_url"), QStringLiteral(":/printer/logoprint.jpeg"));
}

// The amounts depend on each other: 2 x 15000 less 10% is 27000, and with 3000, 32000, 3 x 8000 =
// 24000 and 28000 that makes 114000. The 10% service charge adds 11400, which gives the payment of
// 125400; 150000 is 24600 more than that. A changed line needs a new charge and payment too.
SalesInvoice sale()
{
    return SalesInvoice::fromJson(json(R"({"number":"KN-0312-0042","date":"2026-03-12","time":"12:41:05",
        "customer":{"name":"Budi Santoso"},"description":"Meja 4",
        "line_items":[
          {"line_number":1,"quantity":2,"unit_price":15000,"discount":{"type":"rate","rate":10},
           "product":{"name":"Kopi Susu Gula Aren","product_category":{"id":"drinks"}}},
          {"line_number":2,"parent_line_number":1,"quantity":1,"unit_price":3000,
           "product":{"name":"Extra Shot","product_category":{"id":"addons"}}},
          {"line_number":3,"quantity":1,"unit_price":32000,"note":"tidak pedas",
           "product":{"name":"Nasi Goreng Kampung","product_category":{"id":"food"}}},
          {"line_number":4,"quantity":3,"unit_price":8000,"product":{"name":"Pisang Goreng","product_category":{"id":"food"}}},
          {"line_number":5,"quantity":1,"unit_price":28000,"product":{"name":"Café crème","product_category":{"id":"drinks"}}}],
        "others":[{"description":"servicecharge","amount":11400,"exchange_rate":10}],
        "payments":[{"amount_origin":125400,"payment_method":{"type":"cash"}}],"pos_payment_amount":150000})"));
}

PrinterSetting printer(const QString &paper, const QString &device = QStringLiteral("RPP02N"))
{
    PrinterSetting p;
    p.type = QStringLiteral("cashier");
    p.paperSize = paper;
    p.selectedPrinter.namePrinter = device;
    ProductCategory food;
    food.id = QStringLiteral("food");
    p.productCategory.append(food);
    return p;
}

QByteArray receipt(const QString &paper, const QString &device = QStringLiteral("RPP02N"))
{
    storeRecords();
    return finished(WriteBlePrinter::completeReceiptClassic(printer(paper, device), sale())).bytes;
}

} // namespace

std::map<QString, std::function<QByteArray()>> documentJobs()
{
    // The keys are the names printjob accepts and lists in its usage text. The single-column job
    // has the paper of receipt58 and differs from it only in the device name.
    return {
        {QStringLiteral("receipt80"), [] { return receipt(QStringLiteral("80 x 10 mm")); }},
        {QStringLiteral("receipt58"), [] { return receipt(QStringLiteral("50 x 100 mm")); }},
        {QStringLiteral("receipt-single-column"),
         [] { return receipt(QStringLiteral("50 x 100 mm"), QStringLiteral("EPSON TM-U220 Receipt")); }},
        {QStringLiteral("kitchen"),
         [] {
             storeRecords();
             const std::optional<WritePrinterResult> ticket =
                 finished(WriteBlePrinter::printKitchenReceiptClassic(printer(QStringLiteral("80 x 10 mm")), sale()));
             // The kitchen document may come back without a result; that becomes an empty array.
             return ticket ? ticket->bytes : QByteArray();
         }},
        {QStringLiteral("shiftreport"),
         [] {
             storeRecords();
             const CashierManagement shift = CashierManagement::fromJson(json(R"({
                 "created":{"time":"2026-03-12T07:58:00","user":{"name":"Rina"}},"updated":{"time":"2026-03-12T16:02:00"},
                 "cash_amount":{"beginning_balance":100000,"mutation_in":20000,"mutation_out":50000,"ending_balance":115000},
                 "sales_amount":[{"payment_method":{"type":"cash","name":"Cash"},"amount":1250000},
                   {"payment_method":{"type":"edc","name":"EDC BCA"},"amount":430000},
                   {"payment_method":{"type":"qris","name":"QRIS"},"amount":215500}],
                 "sales_count":48,"canceled_sales_count":2,"unsync_invoice_numbers":["KN-0312-0047"],
                 "sales_summary":{"total_discount":12500,"total_tax":0,"total_other":172300}})"));
             return finished(WriteBlePrinter::printClosedCashierReportClassic(printer(QStringLiteral("80 x 10 mm")),
                                                                              shift))
                 .bytes;
         }},
    };
}
