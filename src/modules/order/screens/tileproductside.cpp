#include "modules/order/screens/tileproductside.h"

#include "core/container.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"

#include <QRegularExpression>
#include <algorithm>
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

TileRows::TileRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TileRows::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &QAbstractItemModel::modelReset, this, &TileRows::restart);
        connect(source, &QAbstractItemModel::layoutChanged, this, &TileRows::restart);
        connect(source, &QAbstractItemModel::rowsMoved, this, &TileRows::restart);
        connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int) { followCount(first); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int) { followCount(first); });
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { changed(from.row(), to.row()); });
    }
    restart();
    emit sourceChanged();
}

void TileRows::setColumns(int columns)
{
    if (columns == m_columns || columns < 1)
        return;
    m_columns = columns;
    restart();
    emit columnsChanged();
}

void TileRows::restart()
{
    beginResetModel();
    m_entries = m_source ? m_source->rowCount() : 0;
    m_recordRole = m_source ? m_source->roleNames().key(QByteArrayLiteral("record"), -1) : -1;
    endResetModel();
}

void TileRows::followCount(int first)
{
    const int now = m_source ? m_source->rowCount() : 0;
    const int before = rowsFor(m_entries);
    const int after = rowsFor(now);
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_entries = now;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_entries = now;
        endRemoveRows();
    } else {
        m_entries = now;
    }
    // The rows kept from the one the change starts in hold other entries now (or more of them).
    const int from = m_columns > 0 ? first / m_columns : 0;
    const int last = std::min(before, after) - 1;
    if (from <= last)
        emit dataChanged(index(from), index(last), {RecordsRole});
}

void TileRows::changed(int firstEntry, int lastEntry)
{
    if (m_columns < 1 || firstEntry < 0)
        return;
    const int last = std::min(lastEntry / m_columns, rowCount() - 1);
    if (firstEntry / m_columns <= last)
        emit dataChanged(index(firstEntry / m_columns), index(last), {RecordsRole});
}

int TileRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowsFor(m_entries);
}

QVariant TileRows::data(const QModelIndex &index, int role) const
{
    if (role != RecordsRole || !m_source || !index.isValid() || index.row() >= rowCount())
        return {};
    QVariantList out;
    const int from = index.row() * m_columns;
    const int to = std::min(from + m_columns, m_entries);
    for (int i = from; i < to; ++i)
        out.append(m_source->data(m_source->index(i, 0), m_recordRole));
    return out;
}

QHash<int, QByteArray> TileRows::roleNames() const
{
    return {{RecordsRole, "records"}};
}
