#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/container.h"

ProductDiscountController::ProductDiscountController(QObject *parent) : QObject(parent) {}
ProductDiscountController::~ProductDiscountController() = default;

ProductDiscountController *ProductDiscountController::to()
{
    return Container::instance().findOrPut<ProductDiscountController>(true);
}

void ProductDiscountController::attachDownloads() {}
QCoro::Task<> ProductDiscountController::getActiveDiscounts() { co_return; }
void ProductDiscountController::clear() {}
QCoro::Task<> ProductDiscountController::addChooseProduct(Product entry)
{
    m_chosenProducts.append(entry);
    co_return;
}
void ProductDiscountController::removeChooseProduct(const Product &) {}
void ProductDiscountController::removeSpecificChoosedProduct(const QString &) {}
void ProductDiscountController::updateManyChoosedProduct(double, const Product &) {}
void ProductDiscountController::updateListChoosedProductUnitPrice(double, const QString &) {}
QCoro::Task<bool> ProductDiscountController::isQuotaValid(PromoRef) { co_return false; }
QCoro::Task<> ProductDiscountController::claimPromo(PromoRef) { co_return; }
void ProductDiscountController::claimPromoDebounce(PromoRef) {}
QCoro::Task<> ProductDiscountController::claimPromoPayment(PromoRef) { co_return; }
void ProductDiscountController::clearClaimedPromoPayment() {}
void ProductDiscountController::initAnimation() {}
void ProductDiscountController::disposeAnimation() {}
void ProductDiscountController::onExpansionInit() {}
void ProductDiscountController::onExpansionChanged(std::optional<int>) {}
QCoro::Task<> ProductDiscountController::seeAllPromo() { co_return; }
void ProductDiscountController::selectPromo(const QString &, const QString &) {}
QCoro::Task<> ProductDiscountController::onChangeCategory() { co_return; }
void ProductDiscountController::getActiveDiscountsDetached() {}
void ProductDiscountController::seeAllPromoDetached() {}
void ProductDiscountController::claimMatchedPromo(int) {}
void ProductDiscountController::claimEligiblePromoPayment(int) {}
double ProductDiscountController::bannerSlideAt(int) { return 0; }
double ProductDiscountController::bannerFadeAt(int) { return 0; }
void ProductDiscountController::followDownload(SetDescription::Change, const QJsonObject &) {}
void ProductDiscountController::notifyProductList() {}
void ProductDiscountController::setClaimedPaymentPromo(PromoRef promo) { m_claimedPaymentPromo = std::move(promo); }
void ProductDiscountController::setRewardPromoId(const QString &id) { m_rewardPromoId = id; }
QString ProductDiscountController::bannerName() const { return {}; }
double ProductDiscountController::getDiscountPrice(const ProductDiscount &) const { return 0; }
double ProductDiscountController::getDiscountPricePercent(const ProductDiscount &) const { return 0; }
QVariantList ProductDiscountController::activePromosVariant() const { return {}; }
QVariantList ProductDiscountController::matchedPromosVariant() const { return {}; }
QVariantList ProductDiscountController::eligiblePromosVariant() const { return {}; }
QVariantList ProductDiscountController::claimedPromosVariant() const { return {}; }
QVariantList ProductDiscountController::expandedCardsVariant() const { return {}; }
QVariantMap ProductDiscountController::claimedPaymentPromoVariant() const { return {}; }
