#include "modules/order/screens/tileproductside.h"

#include "core/container.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"

#include <QRegularExpression>
#include <QTimer>
#include <QVariantMap>

namespace {
ProductCategoriesController &categories()
{
    return *Container::instance().findOrPut<ProductCategoriesController>();
}
} // namespace

TileProductSide::TileProductSide(QObject *parent)
    : QObject(parent)
{
}

void TileProductSide::setCategory(const QString &id)
{
    categories().selectCategory(id);
    OrdersController *cart = OrdersController::to();
    cart->setCategory(id);
    cart->startGet();
}

void TileProductSide::search(const QString &text)
{
    OrdersController *cart = OrdersController::to();
    cart->setSearchValue(text);
    cart->startGet();
}

QVariantList TileProductSide::categoryChips(const QVariantList &categoryList, bool hasFavorite)
{
    const auto chip = [](const QString &id, const QString &name, const QString &key) {
        return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("key"), key}};
    };
    QVariantList out{chip(QString(), QString(), QStringLiteral("all"))};
    if (hasFavorite)
        out.append(chip(QStringLiteral("favorite"), QString(), QStringLiteral("favorite")));
    for (const QVariant &value : categoryList) {
        const QVariantMap category = value.toMap();
        if (category.value(QStringLiteral("is_add_on")).toBool())
            continue;
        out.append(chip(category.value(QStringLiteral("id")).toString(), category.value(QStringLiteral("name")).toString(),
                        QString()));
    }
    return out;
}

QVariantList TileProductSide::floorCalls(const QString &value)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^[\\d]*. "));
    QString label = value;
    label.remove(leadingNumber);
    const int number = value.section(QStringLiteral(". "), 0, 0).trimmed().toInt();
    return {QVariantMap{{QStringLiteral("key"), QStringLiteral("selectedFloor")}, {QStringLiteral("value"), label}},
            QVariantMap{{QStringLiteral("key"), QStringLiteral("selectedFloorNumber")}, {QStringLiteral("value"), number}}};
}

void TileProductSide::chooseFloor(const QString &value)
{
    OrdersController *cart = OrdersController::to();
    for (const QVariant &call : floorCalls(value)) {
        const QVariantMap c = call.toMap();
        cart->startOnChangeFloorDropdown(c.value(QStringLiteral("key")).toString(), c.value(QStringLiteral("value")));
    }
}

QVariantList TileProductSide::floorLabelParts(const QString &label)
{
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = label.indexOf(separator);
    if (at < 0)
        return {label, QString()};
    return {label.left(at + separator.size()), label.mid(at + separator.size())};
}

bool TileProductSide::shouldLoadMore(double pixels, double maxExtent, int loaded, int total, bool loadingMore)
{
    return pixels > 0.9 * maxExtent && loaded < total && !loadingMore;
}

void TileProductSide::productsScrolled(double pixels, double maxExtent)
{
    OrdersController *cart = OrdersController::to();
    if (m_pagePending || !shouldLoadMore(pixels, maxExtent, int(cart->product.size()), cart->totalProducts, cart->isLoadingMore))
        return;
    m_pagePending = true;
    QTimer::singleShot(0, this, [this] {
        m_pagePending = false;
        OrdersController *now = OrdersController::to();
        if (!now->isLoadingMore && now->product.size() < now->totalProducts)
            now->startLoadMore();
    });
}

void TileProductSide::categoriesScrolled(double pixels, double maxExtent)
{
    ProductCategoriesController &c = categories();
    if (shouldLoadMore(pixels, maxExtent, int(c.categories().size()), int(c.totalCategories()), c.isLoadingMore() || c.isLoading()))
        c.loadMore();
}

void TileProductSide::leave()
{
    OrdersController *cart = OrdersController::to();
    cart->setSearchValue(QString());
    cart->setCategory(QString());
    categories().selectCategory(QString());
}
