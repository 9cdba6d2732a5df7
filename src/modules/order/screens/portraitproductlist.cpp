/*
 * Works out what the portrait product list and its custom-order sheet show, computing it from the
 * cart on request instead of storing rows. The static functions take an entry and the cart's
 * lines, and the invokable ones supply them from the shared OrdersController and convert to
 * QVariant maps for QML. Cart signals raise a revision counter whose notification makes QML read
 * the lines again. openLinesOf() has to run before the sheet is used, because it sets the cart's
 * selectedProduct, on which the sheet's lines, edit and minus depend.
 */
#include "modules/order/screens/portraitproductlist.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/detached.h"
#include "modules/order/controllers/orderscontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {
// Tests whether a parent number is present, not its value, so a line with parent number 0 still
// counts as a child.
bool isTopLevel(const OrderItems &line)
{
    return !line.parentLineNumber.has_value();
}

QString itemIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

// The cart lines whose parent is one of the given line numbers.
QList<OrderItems> childLinesOf(const QSet<qint64> &numbers, const QList<OrderItems> &cart)
{
    // The result keeps the cart's order, which is also the order of the add-on names in the sheet.
    QList<OrderItems> out;
    for (const OrderItems &line : cart) {
        if (line.parentLineNumber && numbers.contains(*line.parentLineNumber))
            out.append(line);
    }
    return out;
}
} // namespace

PortraitProductList::PortraitProductList(QObject *parent)
    : QObject(parent)
{
    // Three cart signals feed one counter; Qt removes the connections when either object is
    // destroyed.
    OrdersController *cart = OrdersController::to();
    connect(cart, &OrdersController::orderSectionChanged, this, &PortraitProductList::bump);
    connect(cart, &OrdersController::orderModalSectionChanged, this, &PortraitProductList::bump);
    connect(cart, &OrdersController::updated, this, &PortraitProductList::bump);
}

void PortraitProductList::bump()
{
    // Raised before the signal so that a binding woken by it already reads the new number.
    ++m_revision;
    emit revisionChanged();
}

PortraitProductList::RowControl PortraitProductList::rowControl(const Product &entry, const QList<OrderItems> &cart)
{
    // Items without an id are left out, so they cannot match a cart line.
    QSet<QString> itemIds;
    for (const ProductVariantModel &item : entry.products) {
        if (item.id)
            itemIds.insert(*item.id);
    }
    QList<OrderItems> own;
    QSet<qint64> numbers;
    for (const OrderItems &line : cart) {
        if (isTopLevel(line) && itemIds.contains(itemIdOf(line))) {
            own.append(line);
            // A line without a number still counts as the product's own, but no child line can
            // refer to it.
            if (line.lineNumber)
                numbers.insert(*line.lineNumber);
        }
    }
    RowControl control;
    control.lines = int(own.size());
    // For a product with one item, a single line numbered 3 gives "stepper"; an add-on line whose
    // parent is 3 turns that into "count". A product with two items gives "count" even for one
    // plain line.
    if (own.isEmpty())
        control.kind = QStringLiteral("none");
    else if (entry.products.size() == 1 && childLinesOf(numbers, cart).isEmpty())
        control.kind = QStringLiteral("stepper");
    else
        control.kind = QStringLiteral("count");
    control.quantity = own.isEmpty() ? 0 : own.first().quantity;
    return control;
}

QVariantMap PortraitProductList::rowControl(const QVariantMap &entry) const
{
    const RowControl c = rowControl(Product::fromJson(QJsonObject::fromVariantMap(entry)), OrdersController::to()->items);
    return {{QStringLiteral("kind"), c.kind}, {QStringLiteral("quantity"), c.quantity}, {QStringLiteral("lines"), c.lines}};
}

QVariantMap PortraitProductList::entryAt(int index) const
{
    OrdersController *cart = OrdersController::to();
    // An index outside the feed gives an empty map, so a row that outlives a shrinking list causes
    // no out-of-range access.
    if (index < 0 || index >= cart->product.size())
        return {};
    Product &entry = cart->product[index];
    if (!entry.name)
        entry.name = QStringLiteral("-");
    return entry.toJson().toVariantMap();
}

double PortraitProductList::panelHeight(int lines)
{
    // The height grows up to four lines: 1 line gives 200, 3 give 400, and 4 or 9 both give 500.
    return 100.0 + 100.0 * std::min(lines, 4);
}

double PortraitProductList::openLinesOf(const QVariantMap &entry)
{
    OrdersController *cart = OrdersController::to();
    const Product product = Product::fromJson(QJsonObject::fromVariantMap(entry));
    const double height = panelHeight(rowControl(product, cart->items).lines);
    // Set before update(), so that whoever redraws on it reads the lines of the new product and
    // not of the previous one.
    cart->selectedProduct = product;
    Container::instance().findOrPut<PanelGlobalController>()->setMaxHeight(height);
    cart->update({QStringLiteral("order_modal_section")});
    return height;
}

QList<PortraitProductList::CustomLine> PortraitProductList::customLines(const Product &entry,
                                                                        const QList<OrderItems> &cart)
{
    QList<CustomLine> out;
    // Without this exit, an entry that has no id would match every top-level line whose
    // parentProductId is empty.
    const QString entryId = entry.id.value_or(QString());
    if (entryId.isEmpty())
        return out;
    // Only the first item is looked at to decide whether names are shortened.
    const bool hasVariants = !entry.products.isEmpty() && !entry.products.first().variants.isEmpty();
    const QString entryName = entry.name.value_or(QString()) + QLatin1Char(' ');
    for (const OrderItems &line : cart) {
        if (!isTopLevel(line) || line.parentProductId != entryId)
            continue;
        CustomLine row;
        row.line = line;
        row.name = line.product ? line.product->name : QString();
        // The size is above 1 only when the entry has a name, as the added space counts for one.
        // With entry "Tea", the line "Tea Large" becomes "Large".
        if (hasVariants && entryName.size() > 1)
            row.name.remove(entryName);
        row.price = line.unitPrice.value_or(0);
        QStringList names;
        if (line.lineNumber) {
            for (const OrderItems &child : childLinesOf({*line.lineNumber}, cart)) {
                names << (child.product ? child.product->name : QString());
                // Unit prices are summed without quantities: a line at 10 with add-ons at 2 and
                // 1.5 shows 13.5.
                row.price += child.unitPrice.value_or(0);
            }
        }
        row.addOns = names.join(QStringLiteral(", "));
        out.append(row);
    }
    return out;
}

QVariantList PortraitProductList::customLinesVariant() const
{
    const OrdersController *cart = OrdersController::to();
    QVariantList out;
    for (const CustomLine &row : customLines(cart->selectedProduct, cart->items)) {
        // The whole line travels as JSON because editCustomLine() and minusCustomLine() rebuild it
        // from the map QML hands back.
        out.append(QVariantMap{{QStringLiteral("line"), row.line.toJson().toVariantMap()},
                               {QStringLiteral("name"), row.name},
                               {QStringLiteral("addOns"), row.addOns},
                               {QStringLiteral("price"), row.price},
                               {QStringLiteral("quantity"), row.line.quantity}});
    }
    return out;
}

ProductVariantModel PortraitProductList::itemOf(const Product &entry, const OrderItems &line)
{
    const QString id = itemIdOf(line);
    // A missing item id is compared as an empty string, so a line without a product can match an
    // item that has no id.
    const auto it = std::find_if(entry.products.cbegin(), entry.products.cend(),
                                 [&](const ProductVariantModel &item) { return item.id.value_or(QString()) == id; });
    return it == entry.products.cend() ? ProductVariantModel{} : *it;
}

void PortraitProductList::editCustomLine(const QVariantMap &lineMap)
{
    OrdersController *cart = OrdersController::to();
    const OrderItems line = OrderItems::fromJson(QJsonObject::fromVariantMap(lineMap));
    // Copied before addAllItems() starts, so the route carries the product as it was at the press
    // even if the cart's selection changes.
    const Product entry = cart->selectedProduct;
    runDetached(cart->addAllItems(line, itemOf(entry, line)), QStringLiteral("custom line into the menu"));
    Navigator::instance().go(Routes::menuProductPortrait,
                             QVariantMap{{QStringLiteral("product"), entry.toJson().toVariantMap()},
                                         {QStringLiteral("orderItem"), lineMap},
                                         {QStringLiteral("isEditModal"), true}});
}

void PortraitProductList::minusCustomLine(const QVariantMap &lineMap)
{
    OrdersController *cart = OrdersController::to();
    const OrderItems line = OrderItems::fromJson(QJsonObject::fromVariantMap(lineMap));
    // The item is looked up in selectedProduct, so the line has to belong to the product whose
    // sheet is open.
    runDetached(cart->minusCustomItems(line, itemOf(cart->selectedProduct, line)), QStringLiteral("custom line minus"));
}
