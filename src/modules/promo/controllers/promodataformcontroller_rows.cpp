#include "modules/promo/controllers/promodataformcontroller.h"

void PromoDataFormController::addRestrictedProducts() {}
void PromoDataFormController::onAddingQtyProduct() {}
void PromoDataFormController::onChangeQtyRestrictedProducts(int, qint64, const QString &) {}
void PromoDataFormController::onDeleteRestrictedProduct(int, const QString &) {}
void PromoDataFormController::onSelectEditRestrictedProduct(int, const QString &, const QVariantList &) {}
void PromoDataFormController::onSelectEditRestrictedProduct(int, const QString &, const QList<PromoProducts> &) {}
void PromoDataFormController::onAddingBundleProduct() {}
void PromoDataFormController::onSelectProducts(int, const QVariantMap &) {}
void PromoDataFormController::onSelectProducts(int, const ProductVariantModel &) {}
void PromoDataFormController::onDeleteBundleProduct(int) {}
void PromoDataFormController::onSubmitRestrictedProduct() {}
void PromoDataFormController::onEditRestrictedProduct() {}
void PromoDataFormController::resetPickedBundleRestrictedProducts() {}
void PromoDataFormController::resetRestrictedProducts() {}
void PromoDataFormController::onAddingDiscountedProduct() {}
void PromoDataFormController::onSelectDiscountedProduct(int, const QVariantMap &) {}
void PromoDataFormController::onSelectDiscountedProduct(int, const ProductVariantModel &) {}
void PromoDataFormController::onChangeDiscountedProduct(int, const QString &, const QString &) {}
void PromoDataFormController::onDeleteDiscountedProduct(int) {}

bool PromoDataFormController::validate(const QString &, const QString &)
{
    return true;
}
