// The cart asks for four figures 500 ms after each change and checkout for seven after each
// input: one finalCalculate call per figure (each walking all lines again) against one
// orderTotals call that gives all seven.
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Lines depend only on the index, so each run times the same cart. Quantity, price, discount and
// tax cycle over 4, 17, 3 and 2 steps, which makes 204 different lines before the pattern repeats.
QList<OrderLine> cart(int lines)
{
    QList<OrderLine> out;
    out.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        OrderLine l;
        l.quantity = 1 + i % 4;
        l.unitPrice = 12500 + 250 * (i % 17);
        if (i % 3 == 0) {
            l.discount.type = QStringLiteral("rate");
            l.discount.rate = 10;
            l.discount.amount = l.quantity * l.unitPrice / 10;
        } else if (i % 3 == 1) {
            l.discount.type = QStringLiteral("amount");
            l.discount.amount = 1000;
        }
        if (i % 2 == 0)
            l.taxRate = 11;
        out.append(l);
    }
    return out;
}

// finalCalculate() takes no mode argument, so the benchmarks that call it choose the mode here.
// Events are processed once so that work already queued is delivered before the timed loop starts.
void setMode(const char *mode)
{
    Preferences::instance()->setString(QStringLiteral("finalDiscount"), QString::fromLatin1(mode));
    GFunction::cmpc()->getFinalDiscount();
    QCoreApplication::processEvents();
}

void BM_FinalCalculate(benchmark::State &state, const char *mode, const char *key)
{
    setMode(mode);
    // The cart and the key string are made before the loop, so building them is not timed.
    const QList<OrderLine> lines = cart(int(state.range(0)));
    const QString k = QString::fromLatin1(key);
    for (auto _ : state)
        benchmark::DoNotOptimize(GFunction::finalCalculate(5, lines, 0, k, false, 5));
    // Counting lines rather than calls gives a rate in lines per second, comparable across the
    // three cart sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The checkout's seven figures after one input.
void BM_CheckoutRecompute(benchmark::State &state)
{
    setMode("before_taxes");
    const QList<OrderLine> lines = cart(int(state.range(0)));
    const QStringList keys{"total", "totalAmountWithoutFD", "finalDiscountAmount", "finalRateDiscount", "subTotal",
                           "getTotalTax", "serviceTax"};
    for (auto _ : state) {
        double sum = 0;
        for (const QString &k : keys)
            sum += GFunction::finalCalculate(5, lines, 0, k, false, 5);
        // The sum uses all seven results, so none of the calls can be optimised away.
        benchmark::DoNotOptimize(sum);
    }
}

// The same seven figures from one call, with the mode read once by the caller.
void BM_CheckoutTotals(benchmark::State &state)
{
    setMode("before_taxes");
    const QList<OrderLine> lines = cart(int(state.range(0)));
    for (auto _ : state) {
        // Read inside the loop so that fetching and converting the mode counts towards the
        // recompute.
        const FinalDiscountMode mode = GFunction::finalDiscountMode(GFunction::cmpc()->finalDiscount());
        const OrderTotals t = GFunction::orderTotals(lines, 5, false, 0, 5, mode);
        benchmark::DoNotOptimize(t.total + t.totalWithoutFinalDiscount + t.finalDiscountAmount + t.finalDiscountRate
                                 + t.subTotal + t.totalTax + t.serviceCharge);
    }
}

// The mode comes in as an argument, so no setMode() is needed and the stored preference plays no
// part.
void BM_OrderTotals(benchmark::State &state, FinalDiscountMode mode)
{
    const QList<OrderLine> lines = cart(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GFunction::orderTotals(lines, 5, false, 0, 5, mode));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(BM_FinalCalculate, before_tax_total, "before_taxes", "total")->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(BM_FinalCalculate, after_tax_total, "after_taxes", "total")->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(BM_OrderTotals, before_tax, FinalDiscountMode::BeforeTax)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(BM_OrderTotals, after_tax, FinalDiscountMode::AfterTax)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_CheckoutRecompute)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_CheckoutTotals)->Arg(10)->Arg(100)->Arg(1000);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Set before the benchmarks run, because setMode() writes a preference and that write belongs
    // in the temporary folder.
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done while the application object and the temporary folder still exist; both go when main
    // returns, the folder first.
    Container::instance().reset();
    return 0;
}
