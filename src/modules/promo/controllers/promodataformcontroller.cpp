#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/container.h"

PromoDataFormController::PromoDataFormController(QObject *parent)
    : QObject(parent)
{
}

PromoDataFormController::~PromoDataFormController() = default;

PromoDataFormController &PromoDataFormController::to()
{
    return *Container::instance().findOrPut<PromoDataFormController>();
}

void PromoDataFormController::initForm() {}

QCoro::Task<> PromoDataFormController::getOutlets()
{
    co_return;
}

QCoro::Task<> PromoDataFormController::initEditForm(QString promoId)
{
    m_promoId = promoId;
    co_return;
}

void PromoDataFormController::startInitEditForm(const QString &promoId)
{
    m_promoId = promoId;
}

void PromoDataFormController::reset() {}
void PromoDataFormController::onSelect(const QString &, const QVariant &, int) {}
void PromoDataFormController::onSelectAll(const QString &) {}
void PromoDataFormController::onChange(const QString &, const QVariant &) {}
void PromoDataFormController::setRowText(const QString &, int, const QString &) {}

QStringList *PromoDataFormController::rowFamily(const QString &)
{
    return nullptr;
}

QString PromoDataFormController::startDateText() const { return {}; }
QString PromoDataFormController::endDateText() const { return {}; }
QString PromoDataFormController::startTimeText() const { return {}; }
QString PromoDataFormController::endTimeText() const { return {}; }
QVariantMap PromoDataFormController::outletsVariant() const { return {}; }
QVariantList PromoDataFormController::requiredProductsVariant() const { return {}; }
QVariantList PromoDataFormController::rewardProductsVariant() const { return {}; }
QVariantList PromoDataFormController::bundleProductsVariant() const { return {}; }
