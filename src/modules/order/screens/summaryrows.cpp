#include "modules/order/screens/summaryrows.h"

#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/orderscontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

const QString SummaryRows::menuSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");

SummaryRows::SummaryRows(QObject *parent)
    : QAbstractListModel(parent)
    , m_cart(OrdersController::to())
{
    for (const OrderItems &line : std::as_const(m_cart->summaryItems))
        m_rows.append(line.toJson().toVariantMap());
    connect(m_cart, &OrdersController::orderSectionChanged, this, &SummaryRows::sync);
    connect(m_cart, &OrdersController::updated, this, &SummaryRows::sync);
}

int SummaryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SummaryRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap &line = m_rows.at(index.row());
    if (role == LineRole)
        return line;
    if (role == LineNumberRole)
        return line.value(QStringLiteral("line_number"));
    return {};
}

QHash<int, QByteArray> SummaryRows::roleNames() const
{
    return {{LineRole, "line"}, {LineNumberRole, "lineNumber"}};
}

void SummaryRows::inserted(int index)
{
    if (!m_cart)
        return;
    const QList<OrderItems> &cart = m_cart->summaryItems;
    if (index < 0 || index > m_rows.size() || index >= cart.size())
        return;
    beginInsertRows({}, index, index);
    m_rows.insert(index, cart.at(index).toJson().toVariantMap());
    endInsertRows();
    emit countChanged();
}

void SummaryRows::removed(int index)
{
    if (m_swiped >= 0 && m_swiped < m_rows.size())
        index = m_swiped;
    m_swiped = -1;
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

void SummaryRows::sync()
{
    if (!m_cart)
        return;
    const QList<OrderItems> &cart = m_cart->summaryItems;
    const qsizetype before = m_rows.size();
    if (m_rows.size() > cart.size()) {
        beginRemoveRows({}, int(cart.size()), int(m_rows.size() - 1));
        m_rows.resize(cart.size());
        endRemoveRows();
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QVariantMap line = cart.at(i).toJson().toVariantMap();
        if (m_rows.at(i) != line) {
            m_rows[i] = line;
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    if (m_rows.size() < cart.size()) {
        beginInsertRows({}, int(m_rows.size()), int(cart.size() - 1));
        for (qsizetype i = m_rows.size(); i < cart.size(); ++i)
            m_rows.append(cart.at(i).toJson().toVariantMap());
        endInsertRows();
    }
    if (m_rows.size() != before)
        emit countChanged();
}

QVariantMap SummaryRows::lineAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : QVariantMap();
}

void SummaryRows::remove(int index)
{
    if (!m_cart || index < 0 || index >= m_cart->summaryItems.size())
        return;
    OrderItems line = m_cart->summaryItems.at(index);
    if (line.parentProductId.isEmpty() && line.product)
        line.parentProductId = line.product->catalog.id.value_or(QString());
    m_swiped = index;
    runDetached(m_cart->removePerItems(line), QStringLiteral("summary row removal"));
    // A reward line's promotion takes the row away later, or the line had no row to name.
    m_swiped = -1;
}

bool SummaryRows::select(int index)
{
    if (!m_cart || index < 0 || index >= m_cart->summaryItems.size())
        return false;
    const OrderItems line = m_cart->summaryItems.at(index);
    const QString itemId = line.product ? line.product->id : QString();
    const std::optional<Product> entry = OrdersController::entryOfItem(itemId);
    std::optional<ProductVariantModel> item;
    if (entry) {
        // Several items of that id: the last one wins.
        for (const ProductVariantModel &candidate : entry->products) {
            if (candidate.id.value_or(QString()) == itemId)
                item = candidate;
        }
    }
    if (!entry || !item) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("product_not_found")));
        return false;
    }
    const QVariantMap lineMap = line.toJson().toVariantMap();
    m_cart->startAddAllItems(lineMap, item->toJson().toVariantMap());
    const QVariantMap arguments{{QStringLiteral("product"), entry->toJson().toVariantMap()},
                                {QStringLiteral("orderItem"), lineMap},
                                {QStringLiteral("isEditModal"), true}};
    const Device *device = Device::instance();
    if (!device->isTablet() && !device->landscape())
        Navigator::instance().go(Routes::menuProductPortrait, arguments);
    else
        Navigator::instance().goDialog(QUrl(menuSheetPage), arguments);
    return true;
}
