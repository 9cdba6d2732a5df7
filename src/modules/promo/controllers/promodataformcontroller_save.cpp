#include "modules/promo/controllers/promodataformcontroller.h"

QJsonObject PromoDataFormController::bodyReq(const QString &) const
{
    return {};
}

QCoro::Task<> PromoDataFormController::onCreatePromo(QString kind)
{
    co_await savePromo(kind, false);
}

QCoro::Task<> PromoDataFormController::onEditPromo(QString kind)
{
    co_await savePromo(kind, true);
}

void PromoDataFormController::save(const QString &) {}

QCoro::Task<> PromoDataFormController::savePromo(QString, bool)
{
    co_return;
}

QCoro::Task<QString> PromoDataFormController::onDeletePromo(ProductDiscount)
{
    co_return QStringLiteral("deleted");
}

std::optional<double> PromoDataFormController::readNumber(const QString &)
{
    return std::nullopt;
}
