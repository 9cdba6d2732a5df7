// The customer receipt of a 100-line sale on 80 mm paper with a 1000x1000 logo, built the way the
// checkout builds it on the UI thread: the stored records read, the logo scaled and written as
// bit-image bands, the lines, totals, payments and the cut.
#include "modules/printer/documents/writebleprinter.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/salesinvoice.h"
#include "wait.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Measures how long one receipt takes to build, with the input prepared once and reused by each
// iteration. The fixture writes a generated logo and the stored records into a temporary folder,
// then assembles the invoice and printer setting in memory. main publishes it through a global
// pointer, which the benchmark function reads, so the pointer must be set before the benchmarks
// run. Time is reported by hand, and the size of the output goes out as counters.
struct Fixture
{
    // Declared first, so it is destroyed last and the folder outlives the other members.
    QTemporaryDir dir;
    SalesInvoice invoice;
    PrinterSetting printer;

    Fixture()
    {
        // Comes before the first use of the preferences here, so that the records below land in
        // the temporary folder.
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("id"));
        // A photo-like logo: gradients and shapes, so the dithering threshold sees every grey.
        QImage logo(1000, 1000, QImage::Format_RGB32);
        QPainter p(&logo);
        QLinearGradient g(0, 0, 1000, 1000);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, Qt::darkBlue);
        p.fillRect(logo.rect(), g);
        p.setBrush(Qt::black);
        p.drawEllipse(200, 200, 600, 600);
        // The painter has to let go of the image before it is saved.
        p.end();
        const QString logoFile = dir.filePath(QStringLiteral("logo.jpeg"));
        logo.save(logoFile, "JPEG");

        Preferences *prefs = Preferences::instance();
        prefs->setString(QStringLiteral("company"), QStringLiteral(R"({"id":"c1","company":{"id":"d1","name":"Kedai Nelto"}})"));
        prefs->setString(QStringLiteral("outlet"), QStringLiteral(
            R"({"id":"o1","name":"Cabang Kota","setting":{"is_print_profile_image":true},)"
            R"("addresses":[{"complete_address":"Jl. Merdeka 10","city":"Bandung"}],)"
            R"("other_fields":[{"key":"isOutletAddress","value":"true"},{"key":"isOutletCity","value":"true"},)"
            R"({"key":"isOutletNote","value":"true"},{"key":"note","value":"Terima kasih"}]})"));
        prefs->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u1","name":"Rina"})"));
        prefs->setString(QStringLiteral("image_url"), logoFile);

        QJsonArray lines;
        double total = 0;
        for (int i = 1; i <= 100; ++i) {
            const double price = 5000 + 250 * (i % 17);
            const int quantity = 1 + i % 3;
            total += price * quantity;
            lines.append(QJsonObject{{"line_number", i}, {"quantity", quantity}, {"unit_price", price},
                                     {"discount", QJsonObject{{"type", "rate"}, {"rate", i % 4 == 0 ? 10 : 0}}},
                                     {"note", i % 10 == 0 ? QStringLiteral("tanpa gula") : QString()},
                                     {"product", QJsonObject{{"name", QStringLiteral("Menu nomor %1 ukuran besar").arg(i)},
                                                             {"catalog", QJsonObject{{"code", QStringLiteral("M%1").arg(i)}}}}}});
        }
        // The amount handed over is 50000 above the total, while the payment itself records just
        // the total.
        invoice = SalesInvoice::fromJson(QJsonObject{
            {"number", "INV-0100"}, {"date", "2026-03-05"}, {"time", "14:30:15"},
            {"customer", QJsonObject{{"name", "Budi"}}}, {"line_items", lines},
            {"payments", QJsonArray{QJsonObject{{"amount_origin", total}, {"payment_method", QJsonObject{{"type", "cash"}}}}}},
            {"pos_payment_amount", total + 50000}, {"total_amount", total}});
        printer = PrinterSetting::fromJson(QJsonObject{{"id", "p1"}, {"type", "cashier"}, {"paper_size", "80 x 10 mm"}});
    }
};

// Benchmark functions receive nothing but the state, so the fixture reaches them through this
// pointer.
Fixture *fixture = nullptr;

void receipt80(benchmark::State &state)
{
    qsizetype bytes = 0;
    qsizetype bands = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const WritePrinterResult r = waitTask(WriteBlePrinter::completeReceiptClassic(fixture->printer, fixture->invoice));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Both figures are taken after the end time, so the search through the bytes is not timed.
        // Each iteration overwrites them, and the counters show the last one.
        bytes = r.bytes.size();
        bands = r.bytes.count(QByteArray("\x1b*\x21", 3)); // the logo's bit-image bands
    }
    state.counters["bytes"] = double(bytes);
    state.counters["logoBands"] = double(bands);
}

} // namespace

// With manual time the library relies on the value given to SetIterationTime.
BENCHMARK(receipt80)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The application object precedes the fixture, which already paints and uses the preferences,
    // and outlives it on return.
    QGuiApplication app(argc, argv);
    Fixture f;
    fixture = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while the fixture and the application still exist.
    Container::instance().reset();
    return 0;
}
