/*
 * Keeps a QML list model in step with the cart's summary lines, holding for each one its converted
 * maps, its child and grandchild lines and a total. rowAt builds a row from the cart and fill then
 * converts it for QML, in that order. inserted and removed take single changes, so that a view can
 * animate them, while sync runs on the cart's two change signals and repairs whatever still
 * differs. remove and select work the other way, from a row index back to the cart.
 */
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

#include <algorithm>
#include <tuple>

const QString SummaryRows::menuSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");

namespace {
// The shown parts of a row, converted for QML from its source.
void fill(QVariantMap &line, QVariantList &children, QVariantList &grandChildren, const QJsonObject &source)
{
    QJsonObject own = source;
    // take() removes the key as it reads it, so the child lines do not end up inside the map of
    // the line itself. The leading space belongs to the key: rowAt inserts it with the same
    // spelling, and the two must stay alike.
    const QJsonArray childSources = own.take(QStringLiteral(" children")).toArray();
    line = own.toVariantMap();
    children.clear();
    grandChildren.clear();
    for (const QJsonValue &c : childSources) {
        const QJsonObject child = c.toObject();
        children.append(child.value(QStringLiteral("line")).toObject().toVariantMap());
        // Kept parallel to children: entry i holds the lines below child i, and is an empty list
        // when there are none.
        grandChildren.append(QVariant(child.value(QStringLiteral("children")).toArray().toVariantList()));
    }
}

// Equal lines, field by field: a row whose lines are all equal to those it was made from is not
// converted again, so a change to the cart costs the rows it touches, not every row.
bool same(const StampUser &a, const StampUser &b)
{
    return std::tie(a.id, a.name, a.email) == std::tie(b.id, b.name, b.email);
}

bool same(const Unit &a, const Unit &b)
{
    return std::tie(a.id, a.name, a.code, a.isActive, a.isBase, a.created.time, a.updated.time, a.deleted.time)
               == std::tie(b.id, b.name, b.code, b.isActive, b.isBase, b.created.time, b.updated.time, b.deleted.time)
           && same(a.created.user, b.created.user);
}

bool same(const ProductCategory &a, const ProductCategory &b)
{
    return std::tie(a.id, a.name, a.isActive, a.isPurchasable, a.isSalable, a.isTrackedAsInventory, a.isAddOn, a.created.time,
                    a.updated.time, a.deleted.time)
               == std::tie(b.id, b.name, b.isActive, b.isPurchasable, b.isSalable, b.isTrackedAsInventory, b.isAddOn,
                           b.created.time, b.updated.time, b.deleted.time)
           && same(a.created.user, b.created.user);
}

bool same(const std::optional<AttachmentModel> &a, const std::optional<AttachmentModel> &b)
{
    // Two absent values are equal, and an absent one differs from a present one. The fields are
    // read only when both are there.
    if (!a || !b)
        return a.has_value() == b.has_value();
    return std::tie(a->id, a->name, a->extension, a->url) == std::tie(b->id, b->name, b->extension, b->url);
}

bool same(const std::optional<ProductItems> &a, const std::optional<ProductItems> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    // The four-iterator std::equal also answers false when the lengths differ. Attachments are
    // compared in order, so the same ones rearranged count as a change.
    return std::tie(a->id, a->name, a->catalog.id, a->catalog.code, a->catalog.name, a->variants)
               == std::tie(b->id, b->name, b->catalog.id, b->catalog.code, b->catalog.name, b->variants)
           && same(a->productCategory, b->productCategory)
           && std::equal(a->attachments.cbegin(), a->attachments.cend(), b->attachments.cbegin(), b->attachments.cend(),
                         [](const auto &x, const auto &y) { return same(x, y); });
}

// Decides whether sync may skip a row. A field that is shown but not compared here would change in
// the cart without its row being redrawn, so a new field of the line belongs in both ties, at the
// same position.
bool same(const OrderItems &a, const OrderItems &b)
{
    const auto sameTax = [](const SellingTaxes &x, const SellingTaxes &y) {
        return std::tie(x.code, x.id, x.name, x.rate) == std::tie(y.code, y.id, y.name, y.rate);
    };
    const auto sameUnit = [](const std::optional<Unit> &x, const std::optional<Unit> &y) {
        return x && y ? same(*x, *y) : x.has_value() == y.has_value();
    };
    return std::tie(a.parentLineNumber, a.lineNumber, a.quantity, a.unitPrice, a.discount.type, a.discount.amount, a.discount.rate,
                    a.description, a.note, a.parentProductId, a.status, a.id, a.isTakeAway, a.variants, a.isReward, a.promoName)
               == std::tie(b.parentLineNumber, b.lineNumber, b.quantity, b.unitPrice, b.discount.type, b.discount.amount,
                           b.discount.rate, b.description, b.note, b.parentProductId, b.status, b.id, b.isTakeAway, b.variants,
                           b.isReward, b.promoName)
           && same(a.product, b.product) && sameUnit(a.unit, b.unit)
           && std::equal(a.taxes.cbegin(), a.taxes.cend(), b.taxes.cbegin(), b.taxes.cend(), sameTax);
}
} // namespace

// Fills the list directly, without insert signals, because no view can be attached yet. The
// connections follow, and from then on sync does the updating.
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

// Reads the cart two levels deep, and index must be valid in summaryItems. The row comes back with
// its source, total and compared lines set but its QML maps empty, so a caller that shows it has
// to run fill first.
SummaryRows::Row SummaryRows::rowAt(int index, const QHash<qint64, QList<int>> &byParent) const
{
    const QList<OrderItems> &lines = m_cart->items;
    const OrderItems &line = m_cart->summaryItems.at(index);
    const auto childrenOf = [&](const OrderItems &parent) {
        QList<OrderItems> out;
        // A line without a number cannot be named as a parent, so it has no children. A number
        // missing from the map gives an empty list too.
        if (parent.lineNumber) {
            for (int i : byParent.value(*parent.lineNumber))
                out.append(lines.at(i));
        }
        return out;
    };
    Row row;
    row.source = line.toJson();
    row.from = line;
    const QList<OrderItems> children = childrenOf(line);
    row.fromChildren = children;
    QJsonArray childSources;
    for (const OrderItems &child : children) {
        const QList<OrderItems> below = childrenOf(child);
        // Appended for each child, even when nothing lies below it, because madeFrom looks up this
        // list by the child's position.
        row.fromGrandChildren.append(below);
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

// Compares the cart's current lines with the copies kept in the row, without building any JSON.
// Sizes are checked before elements, which keeps the lookups by position in range, and the first
// difference ends the work.
bool SummaryRows::madeFrom(const Row &row, int index, const QHash<qint64, QList<int>> &byParent) const
{
    const QList<OrderItems> &lines = m_cart->items;
    const OrderItems &line = m_cart->summaryItems.at(index);
    if (!same(row.from, line))
        return false;
    const auto childIndexes = [&byParent](const OrderItems &parent) {
        return parent.lineNumber ? byParent.value(*parent.lineNumber) : QList<int>();
    };
    const QList<int> children = childIndexes(line);
    if (children.size() != row.fromChildren.size())
        return false;
    for (qsizetype c = 0; c < children.size(); ++c) {
        const OrderItems &child = lines.at(children.at(c));
        if (!same(row.fromChildren.at(c), child))
            return false;
        const QList<int> below = childIndexes(child);
        const QList<OrderItems> &was = row.fromGrandChildren.at(c);
        if (below.size() != was.size())
            return false;
        for (qsizetype g = 0; g < below.size(); ++g) {
            if (!same(was.at(g), lines.at(below.at(g))))
                return false;
        }
    }
    return true;
}

int SummaryRows::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no rows below them, so a valid parent has a count of zero.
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
        // Read from the converted map, so a line without this key gives an invalid QVariant.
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

// Expects the cart to hold the new line already, since the row is built from it.
void SummaryRows::inserted(int index)
{
    if (!m_cart)
        return;
    const QList<OrderItems> &cart = m_cart->summaryItems;
    // index may equal the number of rows, which appends, but it must exist in the cart. With 3
    // rows and 4 summary lines, 3 is accepted and 4 is ignored.
    if (index < 0 || index > m_rows.size() || index >= cart.size())
        return;
    // Built and converted before beginInsertRows, so that between the begin and end calls nothing
    // but the list changes.
    Row row = rowAt(index, linesByParent());
    fill(row.line, row.children, row.grandChildren, row.source);
    beginInsertRows({}, index, index);
    m_rows.insert(index, std::move(row));
    endInsertRows();
    emit countChanged();
}

// Works on the rows alone and does not read the cart, so it can run before the line has left it.
void SummaryRows::removed(int index)
{
    // A pending swipe overrides the index given. If the same item stands in rows 0 and 2 and row 2
    // was swiped, the cart reports 0 but row 2 is taken out.
    if (m_swiped >= 0 && m_swiped < m_rows.size())
        index = m_swiped;
    // Used up even when the index turns out to be invalid, so that one swipe redirects one removal
    // at most.
    m_swiped = -1;
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

// Matches rows to cart lines by position: surplus rows go from the end, the remaining ones are
// refreshed in place, missing ones are appended. If rows A, B, C meet a cart of A, C without a
// call to removed, the last row is dropped and the second is redrawn as C. The content comes out
// right, but the view sees no removal of B, which is what removed is for.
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
    // Made once here and shared by the whole pass, so the cart's lines are not searched again for
    // every row.
    const QHash<qint64, QList<int>> byParent = linesByParent();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (madeFrom(m_rows.at(i), int(i), byParent))
            continue;
        Row row = rowAt(int(i), byParent);
        // The second and dearer test, reached when a compared field differs. Views are told only
        // if the JSON differs as well.
        if (m_rows.at(i).source != row.source) {
            fill(row.line, row.children, row.grandChildren, row.source);
            m_rows[i] = std::move(row);
            emit dataChanged(index(int(i)), index(int(i)));
        } else {
            // Nothing shown differs: the row only takes the lines it now stands for.
            Row &kept = m_rows[i];
            // Without the new lines madeFrom would fail again on every later sync, and the row
            // would be turned into JSON each time for nothing.
            kept.from = std::move(row.from);
            kept.fromChildren = std::move(row.fromChildren);
            kept.fromGrandChildren = std::move(row.fromGrandChildren);
        }
    }
    if (m_rows.size() < cart.size()) {
        // The last row is inclusive: going from 2 rows to 5 announces 2 to 4.
        beginInsertRows({}, int(m_rows.size()), int(cart.size() - 1));
        for (qsizetype i = m_rows.size(); i < cart.size(); ++i) {
            Row row = rowAt(int(i), byParent);
            fill(row.line, row.children, row.grandChildren, row.source);
            m_rows.append(std::move(row));
        }
        endInsertRows();
    }
    // Trimming and appending exclude each other, so comparing the sizes is enough and the signal
    // comes once at most.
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
    // A copy, because the removal changes the list it comes from, and because the product id
    // filled in below is meant for this call and not for the cart's line.
    OrderItems line = m_cart->summaryItems.at(index);
    if (line.parentProductId.isEmpty() && line.product)
        line.parentProductId = line.product->catalog.id.value_or(QString());
    // Set before the call because a QCoro task starts running at once: a removal reported before
    // its first suspension already finds the swiped row.
    m_swiped = index;
    runDetached(m_cart->removePerItems(line), QStringLiteral("summary row removal"));
    // A reward line's promotion takes the row away later, or the line had no row to name.
    m_swiped = -1;
}

// Needs both the catalogue entry and the item inside it. Nothing in the cart is touched until both
// are found.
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
    // The cart is given the line and the item before the page opens, and the page receives the
    // same line map among its arguments.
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
