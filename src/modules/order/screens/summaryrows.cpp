#include "modules/order/screens/summaryrows.h"

#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/screens/summaryformat.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QUrl>

const QString SummaryRows::menuSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");

namespace {
// The shown parts of a row, converted for QML from its source.
void fill(QVariantMap &line, QVariantList &children, QVariantList &grandChildren, const QJsonObject &source)
{
    QJsonObject own = source;
    const QJsonArray childSources = own.take(QStringLiteral(" children")).toArray();
    line = own.toVariantMap();
    children.clear();
    grandChildren.clear();
    for (const QJsonValue &c : childSources) {
        const QJsonObject child = c.toObject();
        children.append(child.value(QStringLiteral("line")).toObject().toVariantMap());
        grandChildren.append(QVariant(child.value(QStringLiteral("children")).toArray().toVariantList()));
    }
}
} // namespace

SummaryRows::SummaryRows(QObject *parent)
    : QAbstractListModel(parent)
    , m_cart(OrdersController::to())
{
    const QHash<qint64, QList<int>> byParent = linesByParent();
    for (int i = 0; i < m_cart->summaryItems.size(); ++i) {
        Row row = rowAt(i, byParent);
        fill(row.line, row.children, row.grandChildren, row.source);
        m_rows.append(std::move(row));
    }
    connect(m_cart, &OrdersController::orderSectionChanged, this, &SummaryRows::sync);
    connect(m_cart, &OrdersController::updated, this, &SummaryRows::sync);
}

QHash<qint64, QList<int>> SummaryRows::linesByParent() const
{
    QHash<qint64, QList<int>> out;
    const QList<OrderItems> &lines = m_cart->items;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).parentLineNumber)
            out[*lines.at(i).parentLineNumber].append(i);
    }
    return out;
}

SummaryRows::Row SummaryRows::rowAt(int index, const QHash<qint64, QList<int>> &byParent) const
{
    const QList<OrderItems> &lines = m_cart->items;
    const OrderItems &line = m_cart->summaryItems.at(index);
    const auto childrenOf = [&](const OrderItems &parent) {
        QList<OrderItems> out;
        if (parent.lineNumber) {
            for (int i : byParent.value(*parent.lineNumber))
                out.append(lines.at(i));
        }
        return out;
    };
    Row row;
    row.source = line.toJson();
    const QList<OrderItems> children = childrenOf(line);
    QJsonArray childSources;
    for (const OrderItems &child : children) {
        const QList<OrderItems> below = childrenOf(child);
        QJsonArray belowSources;
        for (const OrderItems &g : below)
            belowSources.append(g.toJson());
        childSources.append(QJsonObject{{QStringLiteral("line"), child.toJson()}, {QStringLiteral("children"), belowSources}});
    }
    // The child lines take part in the row's source: a child's change redraws its row.
    row.source.insert(QStringLiteral(" children"), childSources);
    row.total = SummaryRules::rowTotal(line, children);
    return row;
}


int SummaryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SummaryRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case LineRole:
        return row.line;
    case LineNumberRole:
        return row.line.value(QStringLiteral("line_number"));
    case ChildrenRole:
        return row.children;
    case GrandChildrenRole:
        return row.grandChildren;
    case TotalRole:
        return row.total;
    default:
        return {};
    }
}

QHash<int, QByteArray> SummaryRows::roleNames() const
{
    return {{LineRole, "line"},
            {LineNumberRole, "lineNumber"},
            {ChildrenRole, "children"},
            {GrandChildrenRole, "grandChildren"},
            {TotalRole, "total"}};
}

void SummaryRows::inserted(int index)
{
    if (!m_cart)
        return;
    const QList<OrderItems> &cart = m_cart->summaryItems;
    if (index < 0 || index > m_rows.size() || index >= cart.size())
        return;
    Row row = rowAt(index, linesByParent());
    fill(row.line, row.children, row.grandChildren, row.source);
    beginInsertRows({}, index, index);
    m_rows.insert(index, std::move(row));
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
    const QHash<qint64, QList<int>> byParent = linesByParent();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Row row = rowAt(int(i), byParent);
        if (m_rows.at(i).source != row.source) {
            fill(row.line, row.children, row.grandChildren, row.source);
            m_rows[i] = std::move(row);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    if (m_rows.size() < cart.size()) {
        beginInsertRows({}, int(m_rows.size()), int(cart.size() - 1));
        for (qsizetype i = m_rows.size(); i < cart.size(); ++i) {
            Row row = rowAt(int(i), byParent);
            fill(row.line, row.children, row.grandChildren, row.source);
            m_rows.append(std::move(row));
        }
        endInsertRows();
    }
    if (m_rows.size() != before)
        emit countChanged();
}

QVariantMap SummaryRows::lineAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).line : QVariantMap();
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
