#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

const QString kSpecial = QStringLiteral("special");
const QString kByQuantity = QStringLiteral("by_quantity");
const QString kByProduct = QStringLiteral("by_product");
const QString kByAmount = QStringLiteral("by_amount");
const QString kRate = QStringLiteral("rate");

// The order panels' dialog of every matched promotion, which the order screens install (none until then).
QUrl g_activePromoDialog;

QString idOf(const Product &entry)
{
    return entry.id.value_or(QString());
}

QString idOf(const ProductVariantModel &item)
{
    return item.id.value_or(QString());
}

// A run of digits as a number; -1 when any character is no digit.
int digits(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "yyyy-MM-dd" and "HH:mm:ss" (or "HH:mm") as one local wall-clock instant, yyyyMMddHHmmss;
// nothing when either is unreadable. Read by hand: the matcher tests every promotion on every tap.
std::optional<qint64> stampOf(const QString &date, const QString &time)
{
    const QStringView d = QStringView(date).trimmed();
    const QStringView t = QStringView(time).trimmed();
    if (d.size() != 10 || d[4] != u'-' || d[7] != u'-' || (t.size() != 8 && t.size() != 5) || t[2] != u':'
        || (t.size() == 8 && t[5] != u':'))
        return std::nullopt;
    const int year = digits(d.mid(0, 4)), month = digits(d.mid(5, 2)), day = digits(d.mid(8, 2));
    const int hour = digits(t.mid(0, 2)), minute = digits(t.mid(3, 2)), second = t.size() == 8 ? digits(t.mid(6, 2)) : 0;
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return qint64(year) * 10000000000LL + qint64(month) * 100000000LL + qint64(day) * 1000000LL + hour * 10000LL
           + minute * 100LL + second;
}

qint64 stampOf(const QDateTime &at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    return qint64(d.year()) * 10000000000LL + qint64(d.month()) * 100000000LL + qint64(d.day()) * 1000000LL
           + t.hour() * 10000LL + t.minute() * 100LL + t.second();
}

// The cart's rule for a line discount (which the cart applies again to every line): a rate at
// most 100 %, an amount at most the line's gross, nothing off a line of no worth.
Discount cappedLineDiscount(Discount discount, double gross)
{
    discount.rate = gross > 0 ? std::clamp(discount.rate, 0.0, 100.0) : 0.0;
    discount.amount = std::clamp(discount.amount, 0.0, std::max(gross, 0.0));
    return discount;
}

QVariantList variantsOf(const QList<PromoRef> &promos)
{
    QVariantList out;
    out.reserve(promos.size());
    for (const PromoRef &p : promos)
        out.append(p->toJson().toVariantMap());
    return out;
}

} // namespace

PromoRows::PromoRows(const QList<PromoRef> *promos, QObject *parent) : QAbstractListModel(parent), m_promos(promos) {}

int PromoRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant PromoRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || role != Qt::UserRole + 1)
        return {};
    return m_records.at(index.row());
}

QHash<int, QByteArray> PromoRows::roleNames() const
{
    return {{Qt::UserRole + 1, QByteArrayLiteral("record")}};
}

void PromoRows::refresh()
{
    QStringList ids;
    QList<QVariantMap> records;
    ids.reserve(m_promos->size());
    records.reserve(m_promos->size());
    for (const PromoRef &p : *m_promos) {
        ids.append(p->id);
        records.append(QVariantMap{{QStringLiteral("id"), p->id},
                                   {QStringLiteral("name"), p->name},
                                   {QStringLiteral("type"), p->type},
                                   {QStringLiteral("quota"), p->quota.toJson().toVariantMap()}});
    }
    // The rows of the same ids at both ends stay; those between go and come.
    const qsizetype oldCount = m_ids.size();
    const qsizetype newCount = ids.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && m_ids.at(head) == ids.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < oldCount - head && tail < newCount - head && m_ids.at(oldCount - 1 - tail) == ids.at(newCount - 1 - tail))
        ++tail;
    QList<int> changed;
    for (qsizetype i = 0; i < head; ++i) {
        if (m_records.at(i) != records.at(i))
            changed.append(int(i));
    }
    for (qsizetype i = 0; i < tail; ++i) {
        if (m_records.at(oldCount - 1 - i) != records.at(newCount - 1 - i))
            changed.append(int(newCount - 1 - i));
    }
    if (oldCount - tail > head) {
        beginRemoveRows({}, int(head), int(oldCount - tail - 1));
        m_ids.remove(head, oldCount - tail - head);
        m_records.remove(head, oldCount - tail - head);
        endRemoveRows();
    }
    if (newCount - tail > head) {
        beginInsertRows({}, int(head), int(newCount - tail - 1));
        m_ids = ids;
        m_records = records;
        endInsertRows();
    }
    m_ids = std::move(ids);
    m_records = std::move(records);
    for (int row : std::as_const(changed))
        emit dataChanged(index(row), index(row));
    if (oldCount != newCount)
        emit countChanged();
}

ProductDiscountController::ProductDiscountController(QObject *parent)
    : QObject(parent), m_matchedRows(new PromoRows(&m_matchedPromos, this)), m_eligibleRows(new PromoRows(&m_eligiblePromos, this))
{
    connect(this, &ProductDiscountController::productListChanged, m_matchedRows, &PromoRows::refresh);
    connect(this, &ProductDiscountController::productListChanged, m_eligibleRows, &PromoRows::refresh);
}

ProductDiscountController::~ProductDiscountController() = default;

ProductDiscountController *ProductDiscountController::to()
{
    return Container::instance().findOrPut<ProductDiscountController>(true);
}

void ProductDiscountController::setActivePromoDialog(const QUrl &page)
{
    g_activePromoDialog = page;
}

void ProductDiscountController::redrawAll()
{
    emit productListChanged();
    emit promoWidgetChanged();
    emit paymentSectionChanged();
    emit updated();
}

// ---------------------------------------------------------------- active promotions

QCoro::Task<> ProductDiscountController::getActiveDiscounts()
{
    m_isLoading = true;
    emit promoWidgetChanged();
    QList<PromoRef> read;
    try {
        QList<ProductDiscount> rows = DBProvider::db().activeProductDiscounts(100);
        read.reserve(rows.size());
        for (ProductDiscount &row : rows)
            read.append(std::make_shared<ProductDiscount>(std::move(row)));
    } catch (const std::exception &e) {
        // The list stays as it was; the panels must not spin for ever.
        qCWarning(lcApp).noquote() << "reading the active promotions failed: " + QString::fromUtf8(e.what());
        m_isLoading = false;
        redrawAll();
        co_return;
    }
    m_activePromos = std::move(read);
    checkMatchedPromo();
    // The payment-time claim holds on to the new record of its promotion.
    if (m_claimedPaymentPromo) {
        if (const PromoRef same = eligibleById(m_claimedPaymentPromo->id))
            m_claimedPaymentPromo = same;
    }
    if (!PlatformType::isDesktop())
        initAnimation();
    m_isLoading = false;
    redrawAll();
    co_return;
}

void ProductDiscountController::clear()
{
    // A claim still waiting belongs to the order that ended.
    ++m_claimGeneration;
    m_claimPending = false;
    ++m_paymentChipGeneration;
    m_paymentChipPending = false;
    m_rewardPromoId.clear();
    m_matchedPromos.clear();
    m_expandedCards.clear();
    m_eligiblePromos.clear();
    m_chosenProducts.clear();
    m_chosenRewards.clear();
    m_claimedPromos.clear();
    if (m_cart)
        m_cart->cartUsedPromos().clear();
    // Read before matching, so the new order matches at the outlet now chosen.
    getCurrentDepartments();
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::getCurrentDepartments()
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("outlet"));
    if (stored.isEmpty())
        return;
    const QJsonObject outlet = Json::parseObject(stored.toUtf8());
    if (outlet.isEmpty())
        return;
    const QJsonValue id = outlet.value(QStringLiteral("id"));
    m_currentOutletId = id.isString() ? id.toString() : id.toVariant().toString();
}

QCoro::Task<> ProductDiscountController::addChooseProduct(Product entry)
{
    m_chosenProducts.append(std::move(entry));
    checkMatchedPromo();
    redrawAll();
    co_return;
}

void ProductDiscountController::removeChooseProduct(const Product &entry)
{
    const QString id = idOf(entry);
    for (qsizetype i = 0; i < m_chosenProducts.size(); ++i) {
        if (idOf(m_chosenProducts.at(i)) == id) {
            m_chosenProducts.removeAt(i);
            break;
        }
    }
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::removeSpecificChoosedProduct(const QString &id)
{
    m_chosenProducts.removeIf([&](const Product &p) { return idOf(p) == id; });
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::updateManyChoosedProduct(double count, const Product &entry)
{
    const QString id = idOf(entry);
    m_chosenProducts.removeIf([&](const Product &p) { return idOf(p) == id; });
    for (int i = 0; i < count; ++i)
        m_chosenProducts.append(entry);
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::updateListChoosedProductUnitPrice(double price, const QString &itemId)
{
    for (Product &entry : m_chosenProducts) {
        for (ProductVariantModel &item : entry.products) {
            if (idOf(item) == itemId)
                item.unitPrice = price;
        }
    }
    if (m_cart)
        m_cart->setCartProductUnitPrice(itemId, price);
    checkMatchedPromo();
    redrawAll();
}

// ---------------------------------------------------------------- matching

struct ProductDiscountController::MatchContext
{
    qint64 now = 0; // yyyyMMddHHmmss of the local clock
    bool secondFraction = false; // the clock is past the whole second now holds
    int weekday = 0;
    bool onOrder = false;
    QHash<QString, double> counts; // ordered units per sellable item id
};

ProductDiscountController::MatchContext ProductDiscountController::matchContext() const
{
    MatchContext c;
    const QDateTime now = Clock::instance()->now();
    c.now = stampOf(now);
    c.secondFraction = now.time().msec() > 0;
    c.weekday = now.date().dayOfWeek();
    c.onOrder = Navigator::instance().currentName() == Routes::order;
    if (PlatformType::isDesktop()) {
        if (m_cart) {
            // A later line of the same item replaces the count of an earlier one; a reward line
            // is no unit bought, so a claim's own line cannot undo its group.
            for (const OrderItems &line : m_cart->cartItems()) {
                if (line.product && !line.isReward)
                    c.counts.insert(line.product->id, line.quantity);
            }
        }
    } else {
        for (const Product &entry : m_chosenProducts) {
            for (const ProductVariantModel &item : entry.products)
                c.counts[idOf(item)] += 1;
            for (const PackagesModel &package : entry.packages) {
                if (!package.catalog.products.isEmpty())
                    c.counts[idOf(package.catalog.products.first())] += 1;
            }
        }
    }
    return c;
}

void ProductDiscountController::checkMatchedPromo()
{
    m_matchedPromos.clear();
    m_eligiblePromos.clear();
    const MatchContext context = matchContext();
    for (const PromoRef &promo : std::as_const(m_activePromos)) {
        if (!promo->isActive)
            continue;
        if (promo->type == kSpecial)
            checkDiscountSpecial(promo, context);
        else if (promo->type == kByQuantity)
            checkDiscountMinimumProduct(promo, context);
    }
    // Over a copy: each unclaim re-matches and changes claimedPromos.
    const QList<PromoRef> claimed = m_claimedPromos;
    for (const PromoRef &promo : claimed) {
        if (!isClaimed(promo) || m_unclaiming.contains(promo.get()))
            continue;
        if (m_matchedPromos.contains(promo))
            continue;
        if (promo->type == kByProduct && keepsByProductClaim(*promo, context))
            continue;
        runDetached(claimPromo(promo), QStringLiteral("unclaiming a promotion that no longer matches"));
    }
}

void ProductDiscountController::updateListMatchedPromo(const PromoRef &promo, bool matched, bool eligible)
{
    if (matched) {
        m_matchedPromos.append(promo);
        m_expandedCards.append(false);
    }
    if (eligible)
        m_eligiblePromos.append(promo);
}

void ProductDiscountController::checkDiscountSpecial(const PromoRef &promo, const MatchContext &context)
{
    if (isDateValid(*promo, context) && isDayValid(*promo, context) && isDepartmentsValid(*promo))
        updateListMatchedPromo(promo, true, true);
}

void ProductDiscountController::checkDiscountMinimumProduct(const PromoRef &promo, const MatchContext &context)
{
    if (!(isDateValid(*promo, context) && isDayValid(*promo, context) && isDepartmentsValid(*promo)))
        return;
    updateListMatchedPromo(promo, context.onOrder, isRestrictedProductValid(*promo, context));
}

bool ProductDiscountController::isDateValid(const ProductDiscount &promo, const MatchContext &context) const
{
    const std::optional<qint64> start = stampOf(promo.validDate.start, promo.validTime.start);
    const std::optional<qint64> end = stampOf(promo.validDate.end, promo.validTime.end);
    // An unreadable validity never matches.
    if (!start || !end)
        return false;
    // Both bounds strictly: a clock past the start's whole second is after it.
    const bool afterStart = context.now > *start || (context.now == *start && context.secondFraction);
    return afterStart && context.now < *end;
}

bool ProductDiscountController::isDayValid(const ProductDiscount &promo, const MatchContext &context) const
{
    const PeriodDay &d = promo.validDay;
    switch (context.weekday) {
    case 1: return d.monday;
    case 2: return d.tuesday;
    case 3: return d.wednesday;
    case 4: return d.thursday;
    case 5: return d.friday;
    case 6: return d.saturday;
    case 7: return d.sunday;
    default: return false;
    }
}

bool ProductDiscountController::isDepartmentsValid(const ProductDiscount &promo) const
{
    if (promo.restrictedDepartments.isEmpty())
        return true;
    if (m_currentOutletId.isEmpty())
        return false;
    for (const QJsonValue &outlet : promo.restrictedDepartments) {
        const QJsonValue id = outlet.toObject().value(QStringLiteral("id"));
        const QString text = id.isString() ? id.toString() : id.toVariant().toString();
        if (text == m_currentOutletId)
            return true;
    }
    return false;
}

bool ProductDiscountController::isRestrictedProductValid(const ProductDiscount &promo, const MatchContext &context) const
{
    for (const RestrictedProducts &group : promo.restrictedProducts) {
        if (group.products.isEmpty())
            continue;
        bool met = true;
        for (const PromoProducts &line : group.products) {
            const auto found = context.counts.constFind(idOf(line.product));
            if (found == context.counts.cend() || *found < double(line.minimumQuantity)) {
                met = false;
                break;
            }
        }
        if (met)
            return true;
    }
    return false;
}

bool ProductDiscountController::keepsByProductClaim(const ProductDiscount &promo, const MatchContext &context) const
{
    // The very record must still be listed: a reload of activePromos ends the claim.
    const bool listed = std::any_of(m_activePromos.cbegin(), m_activePromos.cend(),
                                    [&](const PromoRef &p) { return p.get() == &promo; });
    return listed && promo.isActive && isDateValid(promo, context) && isDayValid(promo, context)
           && isDepartmentsValid(promo) && isRestrictedProductValid(promo, context);
}

bool ProductDiscountController::isClaimed(const PromoRef &promo) const
{
    return m_claimedPromos.contains(promo);
}

QCoro::Task<bool> ProductDiscountController::isQuotaValid(PromoRef promo)
{
    if (!promo)
        co_return false;
    if (promo->quota.allocation == 0)
        co_return true;
    QPointer<ProductDiscountController> self(this);
    ++m_checkingQuota;
    emit updated();
    double remaining = 0;
    bool read = false;
    try {
        ProductDiscountRepository repository;
        const QString id = promo->id;
        const ProductDiscount server = co_await repository.getDetail(id);
        remaining = server.quota.remaining;
        read = true;
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "the promotion's quota could not be read: " + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return false;
    --m_checkingQuota;
    if (read && remaining > 0) {
        emit updated();
        co_return true;
    }
    if (read) {
        // Used up: the cards and chips show the engine's own record disabled.
        const QList<PromoRef> &where = promo->type == kByProduct ? m_matchedPromos : m_eligiblePromos;
        for (const PromoRef &p : where) {
            if (p->id == promo->id) {
                p->quota.remaining = -1;
                break;
            }
        }
    }
    redrawAll();
    co_return false;
}

// ---------------------------------------------------------------- claims in the order

QCoro::Task<> ProductDiscountController::claimPromo(PromoRef promo)
{
    // Removing a reward line can call back here for the promotion being unclaimed.
    if (!promo || m_unclaiming.contains(promo.get()))
        co_return;
    // A copy read elsewhere (a held order's promotion) is claimed as the active record of its id,
    // which re-matching keeps; claims of records a reload replaced still end.
    if (!isClaimed(promo) && !m_activePromos.contains(promo)) {
        for (const PromoRef &p : std::as_const(m_activePromos)) {
            if (p->id == promo->id) {
                promo = p;
                break;
            }
        }
    }
    QPointer<ProductDiscountController> self(this);
    if (m_cart)
        m_savedTotal = m_cart->cartTotal();
    if (isClaimed(promo)) {
        m_unclaiming.insert(promo.get());
        if (promo->type == kByProduct) {
            const double value = co_await removeOrderItem(promo);
            if (!self)
                co_return;
            if (m_cart)
                m_cart->setCartTotal(m_cart->cartTotal() - value);
            m_chosenRewards.clear();
        }
        m_unclaiming.remove(promo.get());
        m_claimedPromos.removeOne(promo);
        if (m_cart) {
            QList<UsedPromo> &used = m_cart->cartUsedPromos();
            for (qsizetype i = 0; i < used.size(); ++i) {
                if (used.at(i).parentLineNumber == 1 && used.at(i).promo.id == promo->id) {
                    used.removeAt(i);
                    break;
                }
            }
        }
    } else {
        const bool valid = co_await isQuotaValid(promo);
        if (!self)
            co_return;
        // Two claims may wait for the server together: the first one that passes claims.
        if (valid && !isClaimed(promo)) {
            if (promo->type == kByProduct) {
                const double value = co_await addOrderItem(promo);
                if (!self)
                    co_return;
                if (m_cart)
                    m_cart->setCartTotal(m_cart->cartTotal() + value);
            }
            m_claimedPromos.append(promo);
            if (m_cart) {
                UsedPromo record;
                record.parentLineNumber = 1;
                record.promo = *promo;
                m_cart->cartUsedPromos().append(record);
            }
        }
    }
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::claimPromoDebounce(PromoRef promo)
{
    const int generation = ++m_claimGeneration;
    m_claimPending = true;
    Clock::instance()->singleShot(kClaimDebounceMs, this, [this, generation, promo] {
        if (generation != m_claimGeneration)
            return;
        m_claimPending = false;
        runDetached(claimPromo(promo), QStringLiteral("claiming a promotion"));
    });
}

std::optional<Product> ProductDiscountController::getProduct(const QString &itemId)
{
    if (!m_cart)
        return std::nullopt;
    const QList<Product> feed = m_cart->cartProducts();
    for (const Product &entry : feed) {
        m_rewardItemIndex = -1;
        for (const ProductVariantModel &item : entry.products) {
            ++m_rewardItemIndex;
            if (idOf(item) == itemId)
                return entry;
        }
    }
    m_rewardItemIndex = -1;
    return std::nullopt;
}

double ProductDiscountController::rewardQuantity(const ProductDiscount &promo, const DiscountedProducts &reward) const
{
    if (!promo.reward.isOptional)
        return reward.quantity;
    const QString id = idOf(reward.product);
    return double(std::count_if(m_chosenRewards.cbegin(), m_chosenRewards.cend(),
                                [&](const DiscountedProducts &r) { return idOf(r.product) == id; }));
}

void ProductDiscountController::belongRewardsTo(const ProductDiscount &promo)
{
    if (m_rewardPromoId != promo.id) {
        m_rewardPromoId = promo.id;
        m_chosenRewards.clear();
    }
}

void ProductDiscountController::setRewardPromoId(const QString &id)
{
    if (m_rewardPromoId != id) {
        m_rewardPromoId = id;
        m_chosenRewards.clear();
    }
}

namespace {

// A reward item's value: what the discounted units cost for a rate, the money off for an amount,
// both within the line's gross.
double rewardValue(const DiscountedProducts &reward, const Product &entry, double quantity)
{
    const double unitPrice = entry.products.isEmpty() ? 0 : entry.products.first().unitPrice;
    const double gross = unitPrice * quantity;
    if (reward.discount.type == kRate) {
        const double rate = std::clamp(double(reward.discount.rate), 0.0, 100.0);
        return gross - gross * rate / 100;
    }
    return std::clamp(double(reward.discount.amount) * quantity, 0.0, std::max(gross, 0.0));
}

} // namespace

QCoro::Task<double> ProductDiscountController::addOrderItem(PromoRef promo)
{
    double total = 0;
    if (!promo || promo->discountedProducts.isEmpty())
        co_return total;
    QPointer<ProductDiscountController> self(this);
    const QList<DiscountedProducts> rewards = promo->discountedProducts;
    for (const DiscountedProducts &reward : rewards) {
        const std::optional<Product> entry = getProduct(idOf(reward.product));
        if (!entry)
            continue;
        const int index = m_rewardItemIndex;
        const double quantity = rewardQuantity(*promo, reward);
        if (quantity > 0) {
            if (!promo->reward.isOptional) {
                belongRewardsTo(*promo);
                m_chosenRewards.append(reward);
            }
            Discount discount;
            discount.type = reward.discount.type;
            discount.rate = double(reward.discount.rate);
            discount.amount = double(reward.discount.amount);
            const double unitPrice = entry->products.isEmpty() ? 0 : entry->products.first().unitPrice;
            const Discount capped = cappedLineDiscount(discount, unitPrice * quantity);
            const int at = entry->products.size() > 1 && index != -1 ? index : 0;
            const QString name = promo->name;
            const Product line = *entry;
            if (m_cart)
                co_await m_cart->plusItems(line, capped, at, true, name, quantity);
            if (!self)
                co_return total;
        }
        total += rewardValue(reward, *entry, quantity);
    }
    co_return total;
}

QCoro::Task<double> ProductDiscountController::removeOrderItem(PromoRef promo)
{
    double total = 0;
    if (!promo || promo->discountedProducts.isEmpty() || !m_cart)
        co_return total;
    QPointer<ProductDiscountController> self(this);
    const QList<DiscountedProducts> rewards = promo->discountedProducts;
    for (const DiscountedProducts &reward : rewards) {
        const QString itemId = idOf(reward.product);
        const QList<Product> feed = m_cart->cartProducts();
        const auto entry = std::find_if(feed.cbegin(), feed.cend(), [&](const Product &p) {
            return std::any_of(p.products.cbegin(), p.products.cend(),
                               [&](const ProductVariantModel &item) { return idOf(item) == itemId; });
        });
        if (entry == feed.cend())
            continue;
        const double quantity = rewardQuantity(*promo, reward);
        if (quantity > 0) {
            if (!promo->reward.isOptional) {
                belongRewardsTo(*promo);
                for (qsizetype i = 0; i < m_chosenRewards.size(); ++i) {
                    if (idOf(m_chosenRewards.at(i).product) == itemId && m_chosenRewards.at(i).id == reward.id) {
                        m_chosenRewards.removeAt(i);
                        break;
                    }
                }
            }
            const QList<ProductVariantModel> items = entry->products;
            const QString name = promo->name;
            for (const ProductVariantModel &item : items) {
                if (!m_cart)
                    break;
                co_await m_cart->minusRewardItems(item, name);
                if (!self)
                    co_return total;
            }
        }
        total += rewardValue(reward, *entry, quantity);
    }
    co_return total;
}

// ---------------------------------------------------------------- the payment-time promotion

double ProductDiscountController::getDiscountPrice(const ProductDiscount &promo) const
{
    const double price = promo.discount.type == kRate ? m_savedTotal * promo.discount.rate / 100 : promo.discount.amount;
    // A claim never takes more than the order is worth.
    return std::clamp(price, 0.0, std::max(m_savedTotal, 0.0));
}

double ProductDiscountController::getDiscountPricePercent(const ProductDiscount &promo) const
{
    return promo.discount.type == kRate ? promo.discount.rate : promo.discount.amount;
}

void ProductDiscountController::setPaymentTotals(double total)
{
    if (m_cart)
        m_cart->setCartTotal(total);
    if (m_checkout)
        m_checkout->setPromoTotals(total, m_savedTotal);
}

void ProductDiscountController::setClaimedPaymentPromo(PromoRef promo)
{
    m_claimedPaymentPromo = std::move(promo);
    emit paymentSectionChanged();
}

QCoro::Task<> ProductDiscountController::claimPromoPayment(PromoRef promo)
{
    if (!promo || !(promo->type == kSpecial || promo->type == kByAmount || promo->type == kByQuantity))
        co_return;
    QPointer<ProductDiscountController> self(this);
    if (promo == m_claimedPaymentPromo) {
        clearClaimedPromoPayment();
    } else {
        const int ticket = ++m_paymentClaimTicket;
        ++m_paymentClaimsAsked;
        bool valid = false;
        try {
            valid = co_await isQuotaValid(promo);
        } catch (...) {
            if (self)
                --m_paymentClaimsAsked;
            throw;
        }
        if (!self)
            co_return;
        --m_paymentClaimsAsked;
        // A claim or release made while the server answered is the newer one: it stands.
        if (ticket != m_paymentClaimTicket)
            co_return;
        // A refused claim leaves the earlier claim and its totals as they were.
        if (valid)
            applyPaymentPromo(promo);
    }
    emit paymentSectionChanged();
    emit promoWidgetChanged();
}

void ProductDiscountController::applyPaymentPromo(const PromoRef &promo)
{
    if (m_cart) {
        QList<UsedPromo> &used = m_cart->cartUsedPromos();
        // One payment-time record at most, also when a reload made a new record of the same promotion.
        used.removeIf([](const UsedPromo &u) { return u.parentLineNumber == -1; });
        UsedPromo record;
        record.parentLineNumber = -1;
        record.promo = *promo;
        used.append(record);
    }
    m_claimedPaymentPromo = promo;
    // Both totals from savedTotal less this one price, whatever was claimed before.
    setPaymentTotals(m_savedTotal - getDiscountPrice(*promo));
    if (m_checkout) {
        const double value = getDiscountPricePercent(*promo);
        const bool rate = promo->discount.type == kRate;
        QString text = QString::number(value, 'g', 15);
        if (rate && value == std::floor(value) && std::isfinite(value))
            text += QStringLiteral(".0");
        m_checkout->setPromoDiscount(text, rate ? QStringLiteral("%") : GFunction::getCurrencySymbol());
        m_checkout->recalculate();
    }
}

PromoRef ProductDiscountController::eligibleById(const QString &id) const
{
    for (const PromoRef &p : m_eligiblePromos) {
        if (p->id == id)
            return p;
    }
    return {};
}

void ProductDiscountController::tapPaymentChip(PromoRef promo)
{
    // A used-up promotion takes no taps.
    if (!promo || promo->quota.remaining == -1)
        return;
    if (m_claimedPaymentPromo && m_claimedPaymentPromo->id == promo->id) {
        // The claim below finds it claimed and releases it.
        promo = m_claimedPaymentPromo;
        if (m_cart)
            m_cart->recalculatePrice();
    } else {
        clearClaimedPromoPayment();
    }
    const int generation = ++m_paymentChipGeneration;
    m_paymentChipPending = true;
    Clock::instance()->singleShot(kClaimDebounceMs, this, [this, generation, promo] {
        if (generation != m_paymentChipGeneration)
            return;
        m_paymentChipPending = false;
        // The claim's base is the order without any payment-time promotion, however taps fell.
        if (m_cart)
            m_savedTotal = m_cart->cartLinesTotal();
        runDetached(claimPromoPayment(promo), QStringLiteral("claiming the payment promotion"));
    });
}

void ProductDiscountController::tapEligiblePromoChip(int index)
{
    if (index >= 0 && index < m_eligiblePromos.size())
        tapPaymentChip(m_eligiblePromos.at(index));
}

void ProductDiscountController::resumePaymentPromo()
{
    if (m_cart)
        m_savedTotal = m_cart->cartLinesTotal();
    const PromoRef claimed = m_claimedPaymentPromo ? eligibleById(m_claimedPaymentPromo->id) : PromoRef();
    if (claimed) {
        ++m_paymentClaimTicket;
        applyPaymentPromo(claimed);
    } else {
        // Without a claim the order carries no payment-time record and no reduced total.
        m_claimedPaymentPromo.reset();
        if (m_cart) {
            m_cart->cartUsedPromos().removeIf([](const UsedPromo &u) { return u.parentLineNumber == -1; });
            m_cart->setCartTotal(m_savedTotal);
        }
    }
    emit paymentSectionChanged();
    emit promoWidgetChanged();
}

void ProductDiscountController::cartRecomputed()
{
    if (!m_claimedPaymentPromo || !m_cart)
        return;
    m_savedTotal = m_cart->cartLinesTotal();
    const PromoRef claimed = eligibleById(m_claimedPaymentPromo->id);
    if (m_cart->cartItems().isEmpty() || !claimed) {
        clearClaimedPromoPayment();
        return;
    }
    applyPaymentPromo(claimed);
    emit paymentSectionChanged();
    emit promoWidgetChanged();
}

void ProductDiscountController::clearClaimedPromoPayment()
{
    // A claim still waiting for the server is older than this release.
    ++m_paymentClaimTicket;
    if (m_cart && m_claimedPaymentPromo) {
        QList<UsedPromo> &used = m_cart->cartUsedPromos();
        // Only the payment-time record: a claim of the same promotion in the order stays.
        for (qsizetype i = 0; i < used.size(); ++i) {
            if (used.at(i).parentLineNumber == -1 && used.at(i).promo.id == m_claimedPaymentPromo->id) {
                used.removeAt(i);
                break;
            }
        }
    }
    const bool claimed = m_claimedPaymentPromo != nullptr || m_paymentClaimsAsked > 0;
    m_claimedPaymentPromo.reset();
    // With nothing claimed or being claimed the cart's total is its own: the saved one belongs to no claim.
    if (claimed)
        setPaymentTotals(m_savedTotal);
    else if (m_checkout)
        m_checkout->setPromoTotals(m_savedTotal, m_savedTotal);
    if (m_checkout) {
        m_checkout->setPromoDiscount(QString(), QString());
        m_checkout->recalculate();
    }
    if (PlatformType::isDesktop() && m_cart)
        m_cart->recalculatePrice();
    emit paymentSectionChanged();
    emit promoWidgetChanged();
}

// ---------------------------------------------------------------- panel state

double ProductDiscountController::bannerSlideAt(int ms)
{
    constexpr double edge = kBannerRunMs / 5.0; // weights 1, 3, 1
    if (ms <= 0)
        return 1;
    if (ms < edge)
        return 1 - ms / edge;
    if (ms <= kBannerRunMs - edge)
        return 0;
    if (ms >= kBannerRunMs)
        return -1;
    return -(ms - (kBannerRunMs - edge)) / edge;
}

double ProductDiscountController::bannerFadeAt(int ms)
{
    return 1 - std::abs(bannerSlideAt(ms));
}

void ProductDiscountController::initAnimation()
{
    if (Navigator::instance().currentName() != Routes::order || m_matchedPromos.isEmpty())
        return;
    // A new banner replaces the one running.
    const int generation = ++m_bannerGeneration;
    m_bannerLive = generation;
    ++m_bannerRun;
    emit promoWidgetChanged();
    Clock::instance()->singleShot(kBannerRunMs, this, [this, generation] { bannerTick(generation); });
}

void ProductDiscountController::bannerTick(int generation)
{
    if (generation != m_bannerLive)
        return;
    const qsizetype count = m_matchedPromos.size();
    if (count == 0) {
        // Nothing left to show: the banner stops on the first place.
        m_bannerIndex = 0;
        m_bannerLive = 0;
        emit promoWidgetChanged();
        return;
    }
    m_bannerIndex = m_bannerIndex + 1 >= count ? 0 : m_bannerIndex + 1;
    ++m_bannerRun;
    emit promoWidgetChanged();
    Clock::instance()->singleShot(kBannerRunMs, this, [this, generation] { bannerTick(generation); });
}

void ProductDiscountController::disposeAnimation()
{
    if (m_bannerLive == 0)
        return;
    m_bannerLive = 0;
    emit promoWidgetChanged();
}

QString ProductDiscountController::bannerName() const
{
    if (m_matchedPromos.isEmpty())
        return {};
    const qsizetype at = m_bannerIndex < m_matchedPromos.size() ? m_bannerIndex : 0;
    return m_matchedPromos.at(at)->name;
}

void ProductDiscountController::onExpansionInit()
{
    m_expandedCards = QList<bool>(m_matchedPromos.size(), false);
    redrawAll();
}

void ProductDiscountController::onExpansionChanged(std::optional<int> index)
{
    if (!index)
        m_expandedCards.clear();
    else if (*index >= 0 && *index < m_expandedCards.size())
        m_expandedCards[*index] = !m_expandedCards.at(*index);
    redrawAll();
}

QCoro::Task<> ProductDiscountController::seeAllPromo()
{
    const QUrl page = g_activePromoDialog;
    if (page.isEmpty())
        co_return;
    QPointer<ProductDiscountController> self(this);
    onExpansionInit();
    const QVariantMap properties{{QStringLiteral("closePolicy"), 0}};
    co_await Navigator::instance().showDialog(page, properties);
    if (!self)
        co_return;
    onExpansionChanged(std::nullopt);
}

void ProductDiscountController::selectPromo(const QString &id, const QString &type)
{
    const QVariantMap argument{{QStringLiteral("id"), id},
                               {QStringLiteral("type"), type},
                               {QStringLiteral("title"), QStringLiteral("Detail Promo")}};
    Navigator::instance().go(Routes::promoDiscountDetailView, argument);
}

QCoro::Task<> ProductDiscountController::onChangeCategory()
{
    QPointer<ProductDiscountController> self(this);
    co_await getActiveDiscounts();
    if (!self)
        co_return;
    checkMatchedPromo();
    redrawAll();
}

void ProductDiscountController::getActiveDiscountsDetached()
{
    runDetached(getActiveDiscounts(), QStringLiteral("reading the active promotions"));
}

void ProductDiscountController::seeAllPromoDetached()
{
    runDetached(seeAllPromo(), QStringLiteral("the list of matched promotions"));
}

void ProductDiscountController::claimMatchedPromo(int index)
{
    if (index >= 0 && index < m_matchedPromos.size())
        claimPromoDebounce(m_matchedPromos.at(index));
}

void ProductDiscountController::claimEligiblePromoPayment(int index)
{
    if (index >= 0 && index < m_eligiblePromos.size())
        runDetached(claimPromoPayment(m_eligiblePromos.at(index)), QStringLiteral("claiming the payment promotion"));
}

// ---------------------------------------------------------------- the download

void ProductDiscountController::attachDownloads()
{
    DownloadSets::attachOpenList(
        QStringLiteral("promos"),
        [](SetDescription::Change change, const QJsonObject &record) { to()->followDownload(change, record); },
        [] { to()->notifyProductList(); });
}

void ProductDiscountController::followDownload(SetDescription::Change change, const QJsonObject &record)
{
    ProductDiscount promo;
    try {
        promo = ProductDiscount::fromJson(record);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "a downloaded promotion could not be read: " + QString::fromUtf8(e.what());
        return;
    }
    const QString id = promo.id;
    switch (change) {
    case SetDescription::Change::Created:
        m_activePromos.removeIf([&](const PromoRef &p) { return p->id == id; });
        m_activePromos.prepend(std::make_shared<ProductDiscount>(std::move(promo)));
        break;
    case SetDescription::Change::Modified:
        for (PromoRef &p : m_activePromos) {
            if (p->id == id) {
                p = std::make_shared<ProductDiscount>(std::move(promo));
                break;
            }
        }
        break;
    case SetDescription::Change::Deleted:
        m_activePromos.removeIf([&](const PromoRef &p) { return p->id == id; });
        break;
    }
}

void ProductDiscountController::notifyProductList()
{
    // What changed must match, or stop matching, at once.
    checkMatchedPromo();
    emit productListChanged();
    emit promoWidgetChanged();
}

// ---------------------------------------------------------------- for QML

QVariantList ProductDiscountController::activePromosVariant() const
{
    return variantsOf(m_activePromos);
}

QVariantList ProductDiscountController::matchedPromosVariant() const
{
    return variantsOf(m_matchedPromos);
}

QVariantList ProductDiscountController::eligiblePromosVariant() const
{
    return variantsOf(m_eligiblePromos);
}

QVariantList ProductDiscountController::claimedPromosVariant() const
{
    return variantsOf(m_claimedPromos);
}

QVariantList ProductDiscountController::expandedCardsVariant() const
{
    QVariantList out;
    for (bool flag : m_expandedCards)
        out.append(flag);
    return out;
}

QVariantMap ProductDiscountController::claimedPaymentPromoVariant() const
{
    return m_claimedPaymentPromo ? m_claimedPaymentPromo->toJson().toVariantMap() : QVariantMap();
}
