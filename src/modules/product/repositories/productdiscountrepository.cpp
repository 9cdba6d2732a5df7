#include "modules/product/repositories/productdiscountrepository.h"

QString ProductDiscountRepository::pagePath(const QueryParam &param)
{
    Q_UNUSED(param)
    return {};
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::read(QString path, Headers headers, QVariantMap extra)
{
    Q_UNUSED(path) Q_UNUSED(headers) Q_UNUSED(extra)
    co_return ProductDiscounts{};
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    Q_UNUSED(param) Q_UNUSED(isSync) Q_UNUSED(isSyncLatest)
    co_return ProductDiscounts{};
}

QCoro::Task<ProductDiscounts> ProductDiscountRepository::loadMore(QString url, bool isSyncLatest, bool isSync)
{
    Q_UNUSED(url) Q_UNUSED(isSync) Q_UNUSED(isSyncLatest)
    co_return ProductDiscounts{};
}

QCoro::Task<ProductDiscount> ProductDiscountRepository::getDetail(QString id)
{
    Q_UNUSED(id)
    co_return ProductDiscount{};
}

QCoro::Task<QJsonValue> ProductDiscountRepository::create(QJsonObject body)
{
    Q_UNUSED(body)
    co_return QJsonValue{};
}

QCoro::Task<QJsonValue> ProductDiscountRepository::edit(QJsonObject body, QString id)
{
    Q_UNUSED(body) Q_UNUSED(id)
    co_return QJsonValue{};
}

QCoro::Task<QJsonValue> ProductDiscountRepository::remove(QString id)
{
    Q_UNUSED(id)
    co_return QJsonValue{};
}
