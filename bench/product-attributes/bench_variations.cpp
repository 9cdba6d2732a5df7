// Four variant types of six options each, all chosen: the 1,296 variations generated from the
// choice, and their match to 1,296 stored items of the product once the match delay has passed.
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/clock.h"
#include "core/container.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QStringList kTypes{"Colour", "Material", "Size", "Style"};
constexpr int kOptions = 6;

void load(VariantController &c)
{
    c.variantCategories.results.clear();
    c.selectedOptionIds.clear();
    for (const QString &type : kTypes) {
        VariantCategory t;
        t.id = type;
        t.name = type;
        for (int i = 0; i < kOptions; ++i) {
            Variant o;
            o.id = type + QString::number(i);
            o.name = type.left(3) + QString::number(i);
            t.options.append(o);
            c.selectedOptionIds.append(o.id);
        }
        c.variantCategories.results.append(t);
    }
}

// One item per combination, its variants listed in reverse type order (the match sorts them).
QList<ProductVariantModel> storedItems()
{
    QList<ProductVariantModel> items;
    for (int n = 0; n < 1296; ++n) {
        ProductVariantModel m;
        m.id = QStringLiteral("i-%1").arg(n);
        m.unitPrice = 1000 + n;
        int rest = n;
        for (int t = int(kTypes.size()) - 1; t >= 0; --t) {
            const int option = rest % kOptions;
            rest /= kOptions;
            m.variants.append(QJsonObject{{"name", kTypes.at(t).left(3) + QString::number(option)},
                                          {"category", QJsonObject{{"name", kTypes.at(t)}}}});
        }
        items.append(m);
    }
    return items;
}

void setVariationWithMatches(benchmark::State &state)
{
    ManualClock clock;
    Clock::setInstance(&clock);
    VariantController c;
    load(c);
    c.productItems = storedItems();
    int matched = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        c.setVariation();
        clock.advance(VariantController::kMatchDelayMs); // the match itself, not the wait
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        matched = 0;
        for (const VariationForm &f : c.variationForms)
            matched += f.id ? 1 : 0;
    }
    state.counters["variations"] = double(c.variationForms.size());
    state.counters["matched"] = matched;
    Clock::setInstance(nullptr);
}

} // namespace

BENCHMARK(setVariationWithMatches)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::instance().reset();
    return 0;
}
