// The promotion engine's two hot paths: re-matching 100 active promotions of three required groups
// each against 200 ordered units (after every tap on a product), and reading the active promotions
// from a real local store (when a promotion panel opens).
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPromotions = 100;
constexpr int kUnits = 200;
constexpr int kItems = 50;

QString itemId(int i)
{
    return QStringLiteral("item-%1").arg(i % kItems, 3, 10, QLatin1Char('0'));
}

// A by_quantity promotion valid through 2024 with three groups of two lines each.
ProductDiscount promotion(int n)
{
    ProductDiscount p;
    p.id = QStringLiteral("promo-%1").arg(n, 3, 10, QLatin1Char('0'));
    p.name = QStringLiteral("Promo %1").arg(n);
    p.type = n % 10 == 0 ? QStringLiteral("special") : QStringLiteral("by_quantity");
    p.isActive = true;
    p.validDate = PeriodTime{QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")};
    p.validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
    p.validDay = PeriodDay{true, true, true, true, true, true, true};
    for (int g = 0; g < 3; ++g) {
        RestrictedProducts group;
        for (int l = 0; l < 2; ++l) {
            PromoProducts line;
            line.product.id = itemId(n * 7 + g * 3 + l);
            line.minimumQuantity = 2 + (n + g + l) % 4;
            group.products.append(line);
        }
        p.restrictedProducts.append(group);
    }
    return p;
}

class NoCart : public PromoCart
{
public:
    QList<OrderItems> items;
    QList<UsedPromo> used;
    const QList<OrderItems> &cartItems() const override { return items; }
    QList<UsedPromo> &cartUsedPromos() override { return used; }
    double cartTotal() const override { return 0; }
    void setCartTotal(double) override {}
    QCoro::Task<> plusItems(Product, Discount, int, bool, QString, double) override { co_return; }
    QCoro::Task<> minusItems(ProductVariantModel, bool) override { co_return; }
};

struct Fixture
{
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    NoCart cart;
    ProductDiscountController *engine = nullptr;

    Fixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(dir.path());
        Clock::setInstance(&clock);
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().go(QStringLiteral("/order"));
        DBProvider &db = DBProvider::db();
        db.database().transaction();
        // Three times as many rows as are active: inactive and server-deleted ones are passed over.
        for (int n = 0; n < kPromotions * 3; ++n) {
            ProductDiscount p = promotion(n);
            p.isActive = n < kPromotions || n % 2 == 0;
            db.productDiscountAdd(p);
            if (n >= kPromotions && n % 2 == 0) {
                p.deleted.time = QStringLiteral("2024-01-02T00:00:00");
                db.productDiscountEdit(p, p.id);
            }
        }
        db.database().commit();
        engine = ProductDiscountController::to();
        engine->setCart(&cart);
        QList<PromoRef> active;
        for (int n = 0; n < kPromotions; ++n)
            active << std::make_shared<ProductDiscount>(promotion(n));
        engine->setActivePromos(active);
        // 200 units of 50 items: four lines of each item on desktops, one entry per unit on tablets.
        for (int u = 0; u < kUnits; ++u) {
            ProductVariantModel item;
            item.id = itemId(u);
            Product entry;
            entry.id = QStringLiteral("entry-") + itemId(u);
            entry.products = {item};
            auto done = engine->addChooseProduct(entry);
            OrderItems line;
            line.product->id = itemId(u);
            line.quantity = 4;
            if (u < kItems)
                cart.items.append(line);
        }
    }
    ~Fixture()
    {
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void rematch(benchmark::State &state)
{
    Fixture &f = fixture();
    PlatformType::setOsOverride(state.range(0) ? Os::linux : Os::android);
    Product absent;
    absent.id = QStringLiteral("not-ordered");
    for (auto _ : state) {
        // Removing an entry that is not there changes nothing but re-matches.
        f.engine->removeChooseProduct(absent);
        benchmark::DoNotOptimize(f.engine->eligiblePromos().size());
    }
    state.counters["eligible"] = double(f.engine->eligiblePromos().size());
    state.counters["matched"] = double(f.engine->matchedPromos().size());
    // The card flags grow with each re-matching; keep them from piling up between runs.
    f.engine->onExpansionInit();
}

void reload(benchmark::State &state)
{
    Fixture &f = fixture();
    PlatformType::setOsOverride(Os::linux);
    for (auto _ : state) {
        auto done = f.engine->getActiveDiscounts();
        benchmark::DoNotOptimize(f.engine->activePromos().size());
    }
    state.counters["active"] = double(f.engine->activePromos().size());
}

// The store's share of a reload: the rows read and decoded, nothing matched.
void storeRead(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        const QList<ProductDiscount> rows = DBProvider::db().activeProductDiscounts(kPromotions);
        benchmark::DoNotOptimize(rows.size());
    }
}

// Of that, the rows as the store selects them, before they are decoded.
void storeSelect(benchmark::State &state)
{
    fixture();
    const QString sql = QStringLiteral("SELECT * FROM product_discount WHERE is_active = 1 AND deleted_at IS NULL "
                                       "ORDER BY product ASC LIMIT ?");
    for (auto _ : state) {
        const QList<QJsonObject> rows = DBProvider::db().select(sql, {kPromotions});
        benchmark::DoNotOptimize(rows.size());
    }
}

} // namespace

BENCHMARK(storeSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(storeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(rematch)->Arg(0)->Arg(1)->ArgName("desktop")->Unit(benchmark::kMicrosecond);
BENCHMARK(reload)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
