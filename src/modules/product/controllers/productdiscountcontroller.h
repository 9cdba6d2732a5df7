#pragma once

#include "modules/product/controllers/promoneighbours.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "records/order/orderitems.h"
#include "records/product/product.h"
#include "records/promo/productdiscount.h"
#include "sync/setdownload.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

// A promotion as the engine holds it. The matched, eligible and claimed lists share the very
// records of activePromos, so "is it claimed" compares pointers: a reload makes new records and
// the old claims no longer match any of them.
using PromoRef = std::shared_ptr<ProductDiscount>;

// One of the engine's promotion lists for a panel's Repeater or ListView: one role, what the
// panels' rows read of the record (id, name, type, quota), the delegate's modelData. A refresh
// tells only the rows that came, went or changed, so a list that stays the same keeps its delegates.
class PromoRows : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit PromoRows(const QList<PromoRef> *promos, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The list read again; the rows are matched by promotion id.
    void refresh();

signals:
    void countChanged();

private:
    const QList<PromoRef> *m_promos;
    QStringList m_ids;
    QList<QVariantMap> m_records;
};

// The promotion engine, one shared instance: the active promotions of the local store, the
// matching list of ordered units the cart feeds in, the promotions that match and that may be
// claimed, the claims with their reward lines, the payment-time promotion, and the panel state
// (banner, card flags). It reaches the cart and the checkout through PromoCart and PromoCheckout.
class ProductDiscountController : public QObject
{
    Q_OBJECT
    // "product_list": the lists the download redraws.
    Q_PROPERTY(QVariantList activePromos READ activePromosVariant NOTIFY productListChanged)
    Q_PROPERTY(QVariantList matchedPromos READ matchedPromosVariant NOTIFY productListChanged)
    Q_PROPERTY(QVariantList eligiblePromos READ eligiblePromosVariant NOTIFY productListChanged)
    Q_PROPERTY(QVariantList claimedPromos READ claimedPromosVariant NOTIFY productListChanged)
    // matchedPromos and eligiblePromos as item models, for the panels' rows.
    Q_PROPERTY(QObject *matchedRows READ matchedRows CONSTANT)
    Q_PROPERTY(QObject *eligibleRows READ eligibleRows CONSTANT)
    // "promo_widget": the panels.
    Q_PROPERTY(QVariantList expandedCards READ expandedCardsVariant NOTIFY promoWidgetChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY promoWidgetChanged)
    Q_PROPERTY(int bannerIndex READ bannerIndex NOTIFY promoWidgetChanged)
    Q_PROPERTY(QString bannerName READ bannerName NOTIFY promoWidgetChanged)
    // Counts the banner's runs: each change starts the slide-in, hold and slide-out once.
    Q_PROPERTY(int bannerRun READ bannerRun NOTIFY promoWidgetChanged)
    // "payment_section": the payment chips.
    Q_PROPERTY(QVariantMap claimedPaymentPromo READ claimedPaymentPromoVariant NOTIFY paymentSectionChanged)
    // Its id alone ("" without one), for the obtained promotions' chips.
    Q_PROPERTY(QString claimedPaymentPromoId READ claimedPaymentPromoId NOTIFY paymentSectionChanged)
    // True while a claim waits for the server's quota answer.
    Q_PROPERTY(bool isCheckingQuota READ isCheckingQuota NOTIFY updated)

public:
    explicit ProductDiscountController(QObject *parent = nullptr);
    ~ProductDiscountController() override;

    // The registered instance, registered (permanent) when none is.
    static ProductDiscountController *to();
    // Hooks the "promos" download to the registered engine's activePromos (once, at start-up).
    static void attachDownloads();

    // The cart and the checkout the engine reads and changes; not owned (nullptr: none).
    void setCart(PromoCart *cart) { m_cart = cart; }
    void setCheckout(PromoCheckout *checkout) { m_checkout = checkout; }
    PromoCart *cart() const { return m_cart; }
    PromoCheckout *checkout() const { return m_checkout; }

    // --- active promotions and matching
    // Reads up to 100 active promotions of the local store, re-matches, starts the banner away from
    // desktops. A failed read leaves the list as it was and still clears isLoading.
    virtual QCoro::Task<> getActiveDiscounts();
    // Resets for a new order: the lists, the claims, the cart's used promotions; reads the outlet.
    Q_INVOKABLE virtual void clear();
    virtual QCoro::Task<> addChooseProduct(Product entry);
    // Removes the first entry with the entry's id.
    virtual void removeChooseProduct(const Product &entry);
    // Removes every entry with that id.
    virtual void removeSpecificChoosedProduct(const QString &id);
    // Every entry with the entry's id replaced by count units (2.5 gives 3, 0 none).
    virtual void updateManyChoosedProduct(double count, const Product &entry);
    // The price as "unit_price" of every sellable item with that id, here and in the cart's feed.
    virtual void updateListChoosedProductUnitPrice(double price, const QString &itemId);
    // The quota check: passes at once without a quota, else asks the server; any failure fails.
    virtual QCoro::Task<bool> isQuotaValid(PromoRef promo);

    // --- claims
    // Toggles the promotion in the order (reward lines for "by_product").
    virtual QCoro::Task<> claimPromo(PromoRef promo);
    // claimPromo 500 ms after the last call.
    virtual void claimPromoDebounce(PromoRef promo);
    // Toggles the payment-time promotion (the order's final discount).
    virtual QCoro::Task<> claimPromoPayment(PromoRef promo);
    virtual void clearClaimedPromoPayment();
    // A tap on an obtained promotion's chip: the earlier claim released (or, on the claimed one,
    // the cart recomputed), then 500 ms later the claim over the order without any payment-time
    // promotion. A newer tap replaces the one still waiting; a used-up promotion takes none.
    void tapPaymentChip(PromoRef promo);
    Q_INVOKABLE void tapEligiblePromoChip(int index);
    // Checkout opens: savedTotal becomes the order without any payment-time promotion and the
    // promotion claimed on the order screen its final discount; a record no claim backs goes.
    void resumePaymentPromo();
    // The cart recomputed its total from the lines: the payment-time claim is priced again, or
    // released when the order is empty or no longer obtains it.
    void cartRecomputed();

    // --- panel state
    void initAnimation();
    Q_INVOKABLE void disposeAnimation();
    Q_INVOKABLE void onExpansionInit();
    // Without an index empties the flags; with one flips it.
    void onExpansionChanged(std::optional<int> index = std::nullopt);
    Q_INVOKABLE void onExpansionChanged(int index) { onExpansionChanged(std::optional<int>(index)); }
    Q_INVOKABLE void collapseAll() { onExpansionChanged(std::nullopt); }
    // Opens the dialog of every matched promotion and waits for it.
    QCoro::Task<> seeAllPromo();
    Q_INVOKABLE void selectPromo(const QString &id, const QString &type);
    // The page of the dialog seeAllPromo opens (the order panels' dialog of matched promotions).
    static void setActivePromoDialog(const QUrl &page);
    virtual QCoro::Task<> onChangeCategory();

    // For the panels: the operations above on the promotion at index of a list.
    Q_INVOKABLE void getActiveDiscountsDetached();
    Q_INVOKABLE void seeAllPromoDetached();
    Q_INVOKABLE void claimMatchedPromo(int index);
    Q_INVOKABLE void claimEligiblePromoPayment(int index);

    // The banner's slide (vertical offset, in banner heights) and opacity ms into a 3 s run.
    Q_INVOKABLE static double bannerSlideAt(int ms);
    Q_INVOKABLE static double bannerFadeAt(int ms);
    static constexpr int kBannerRunMs = 3000;
    static constexpr int kClaimDebounceMs = 500;

    // --- the download keeps activePromos current
    void followDownload(SetDescription::Change change, const QJsonObject &record);
    void notifyProductList();

    // --- state
    const QList<PromoRef> &activePromos() const { return m_activePromos; }
    void setActivePromos(QList<PromoRef> promos) { m_activePromos = std::move(promos); }
    const QList<PromoRef> &matchedPromos() const { return m_matchedPromos; }
    const QList<PromoRef> &eligiblePromos() const { return m_eligiblePromos; }
    PromoRows *matchedRows() const { return m_matchedRows; }
    PromoRows *eligibleRows() const { return m_eligibleRows; }
    const QList<bool> &expandedCards() const { return m_expandedCards; }
    const QList<Product> &chosenProducts() const { return m_chosenProducts; }
    const QList<PromoRef> &claimedPromos() const { return m_claimedPromos; }
    QList<DiscountedProducts> &chosenRewards() { return m_chosenRewards; }
    const PromoRef &claimedPaymentPromo() const { return m_claimedPaymentPromo; }
    void setClaimedPaymentPromo(PromoRef promo);
    QString claimedPaymentPromoId() const { return m_claimedPaymentPromo ? m_claimedPaymentPromo->id : QString(); }
    bool isLoading() const { return m_isLoading; }
    bool isCheckingQuota() const { return m_checkingQuota > 0; }
    double savedTotal() const { return m_savedTotal; }
    void setSavedTotal(double total) { m_savedTotal = total; }
    const QString &currentOutletId() const { return m_currentOutletId; }
    const QString &rewardPromoId() const { return m_rewardPromoId; }
    void setRewardPromoId(const QString &id);
    bool isClaimPending() const { return m_claimPending; }
    bool isPaymentChipPending() const { return m_paymentChipPending; }
    int rewardItemIndex() const { return m_rewardItemIndex; }
    int bannerIndex() const { return m_bannerIndex; }
    QString bannerName() const;
    int bannerRun() const { return m_bannerRun; }
    bool isBannerRunning() const { return m_bannerLive > 0; }

    // The one claimed price of a payment-time promotion of savedTotal, at most savedTotal.
    double getDiscountPrice(const ProductDiscount &promo) const;
    double getDiscountPricePercent(const ProductDiscount &promo) const;

signals:
    void productListChanged();    // "product_list"
    void promoWidgetChanged();    // "promo_widget"
    void paymentSectionChanged(); // "payment_section"
    void updated();               // every view of the engine

private:
    // A plain update: every channel.
    void redrawAll();
    // Re-matching: matchedPromos and eligiblePromos from activePromos, then unclaims what no
    // longer matches.
    void checkMatchedPromo();
    void updateListMatchedPromo(const PromoRef &promo, bool matched, bool eligible);
    // What every promotion of one re-matching is tested against: the time, the route, the units.
    struct MatchContext;
    MatchContext matchContext() const;
    void checkDiscountSpecial(const PromoRef &promo, const MatchContext &context);
    void checkDiscountMinimumProduct(const PromoRef &promo, const MatchContext &context);
    bool isDateValid(const ProductDiscount &promo, const MatchContext &context) const;
    bool isDayValid(const ProductDiscount &promo, const MatchContext &context) const;
    bool isDepartmentsValid(const ProductDiscount &promo) const;
    bool isRestrictedProductValid(const ProductDiscount &promo, const MatchContext &context) const;
    // A claimed "by_product" promotion stays claimed while valid and one of its groups is met.
    bool keepsByProductClaim(const ProductDiscount &promo, const MatchContext &context) const;
    void getCurrentDepartments();
    bool isClaimed(const PromoRef &promo) const;

    // Reward lines: add or remove them through the cart, giving their value.
    QCoro::Task<double> addOrderItem(PromoRef promo);
    QCoro::Task<double> removeOrderItem(PromoRef promo);
    // The feed entry holding the sellable item; rewardItemIndex its position there.
    std::optional<Product> getProduct(const QString &itemId);
    double rewardQuantity(const ProductDiscount &promo, const DiscountedProducts &reward) const;
    void belongRewardsTo(const ProductDiscount &promo);
    void setPaymentTotals(double total);
    // The claim's record, figures and checkout discount over savedTotal.
    void applyPaymentPromo(const PromoRef &promo);
    // The obtained promotion of that id (a reload makes new records of the same promotions).
    PromoRef eligibleById(const QString &id) const;
    void bannerTick(int run);

    QVariantList activePromosVariant() const;
    QVariantList matchedPromosVariant() const;
    QVariantList eligiblePromosVariant() const;
    QVariantList claimedPromosVariant() const;
    QVariantList expandedCardsVariant() const;
    QVariantMap claimedPaymentPromoVariant() const;

    PromoCart *m_cart = nullptr;
    PromoCheckout *m_checkout = nullptr;
    QList<PromoRef> m_activePromos;
    QList<PromoRef> m_matchedPromos;
    QList<PromoRef> m_eligiblePromos;
    PromoRows *m_matchedRows = nullptr;
    PromoRows *m_eligibleRows = nullptr;
    QList<bool> m_expandedCards;
    QList<Product> m_chosenProducts;
    QList<PromoRef> m_claimedPromos;
    QList<DiscountedProducts> m_chosenRewards;
    PromoRef m_claimedPaymentPromo;
    // Payment claims whose quota the server is still asked for.
    int m_paymentClaimsAsked = 0;
    bool m_isLoading = false;
    double m_savedTotal = 0;
    QString m_currentOutletId;
    QString m_rewardPromoId;
    // The pending debounced claim: a generation counter cancels the older timers.
    int m_claimGeneration = 0;
    bool m_claimPending = false;
    int m_rewardItemIndex = -1;
    int m_bannerIndex = 0;
    // Banner: the run counter; m_bannerLive is the generation of the live banner (0: none).
    int m_bannerRun = 0;
    int m_bannerLive = 0;
    int m_bannerGeneration = 0;
    int m_checkingQuota = 0;
    // The chip tap still waiting (generation counter as for the claims in the order), and the
    // payment claim that is current: an older claim answered by the server late is not applied.
    int m_paymentChipGeneration = 0;
    bool m_paymentChipPending = false;
    int m_paymentClaimTicket = 0;
    // Promotions whose unclaim is under way (their reward lines are being removed).
    QSet<const ProductDiscount *> m_unclaiming;
};
