/*
 * Keeps the drawn state of one product tile and carries out its tap, plus and minus on the cart.
 * The entry arrives as a map or as a Product record; show() converts it once and caches the values
 * that the getters hand out. Cart signals then refresh the line values and a currency change the
 * price, while m_revision moves with both for bindings that call the map-taking methods. Taps run
 * as detached coroutines: the tablet's goes through the shared picker, the phone's is decided here
 * and may open the menu page.
 */
#include "modules/order/screens/producttileactions.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/order/controllers/productpicker.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>

#include <utility>

namespace {
Product entryOf(const QVariantMap &map)
{
    return Product::fromJson(QJsonObject::fromVariantMap(map));
}

ProductPicker &picker()
{
    return *Container::instance().findOrPut<ProductPicker>(true);
}

bool highlighted(const OrdersController &cart, const Product &entry)
{
    // An entry with two items and no packages stays unmarked even with a line in the cart, so
    // refreshLine() gives it quantity 0.
    return cart.isExistItems(entry) && (entry.products.size() == 1 || !entry.packages.isEmpty());
}

QString itemIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}
} // namespace

ProductTileActions::ProductTileActions(QObject *parent)
    : QObject(parent)
{
    // Followed from the start, so revision moves with the cart even for an object that is never
    // given an entry.
    follow(OrdersController::to());
    // The currency arrives after the first drawing on a fresh start.
    connect(GFunction::cmpc(), &CompanyFormat::currencyChanged, this, [this] {
        ++m_revision;
        emit changed();
        if (m_hasEntry)
            refreshPrice();
    });
}

void ProductTileActions::setEntry(const QVariantMap &entry)
{
    // An equal map costs no second conversion. The m_hasEntry test lets the first set through even
    // when it is an empty map, which equals the initial m_entry.
    if (m_hasEntry && entry == m_entry)
        return;
    m_hasEntry = true;
    m_entry = entry;
    // The map is stored but not drawn while a record is held; setRecord() falls back to it when
    // the record goes.
    if (m_fromRecord)
        return;
    m_emptyWaiting = m_building && entry.isEmpty();
    if (!m_emptyWaiting)
        show();
}

void ProductTileActions::classBegin()
{
    m_building = true;
}

void ProductTileActions::componentComplete()
{
    m_building = false;
    // The mark is cleared in the same step as it is read, so the waiting entry is drawn once. A
    // record set during the build has already been drawn.
    if (std::exchange(m_emptyWaiting, false) && !m_fromRecord)
        show();
}

void ProductTileActions::setRecord(const QVariant &record)
{
    // Only a variant holding exactly a Product counts as a record. Another value ends an earlier
    // record and brings m_entry back, or does nothing when there was none.
    const bool holds = record.metaType() == QMetaType::fromType<Product>();
    if (!holds && !m_fromRecord)
        return;
    m_fromRecord = holds;
    m_record = holds ? record : QVariant();
    // The cached map belongs to the previous record; if it stayed, entry() would return the old
    // product.
    m_recordMap.reset();
    if (holds)
        m_hasEntry = true;
    show();
}

QVariantMap ProductTileActions::entry() const
{
    if (!m_fromRecord)
        return m_entry;
    if (!m_recordMap)
        m_recordMap = m_product.toJson().toVariantMap();
    return *m_recordMap;
}

void ProductTileActions::show()
{
    if (m_fromRecord) {
        m_product = m_record.value<Product>();
        m_name = m_product.name ? *m_product.name : QStringLiteral("-");
        m_soldOut = m_product.status.value_or(QString()).toLower() == u"sold_out";
        m_package = m_product.isPackage;
    } else {
        m_product = entryOf(m_entry);
        m_name = displayName(m_entry);
        m_soldOut = isSoldOut(m_entry);
        const QVariant package = m_entry.value(QStringLiteral("is_package"));
        // Only a real bool counts: a number 1 or the text "true" leaves the tile a non-package.
        m_package = package.metaType().id() == QMetaType::Bool && package.toBool();
    }
    // The last item alone decides: items with 1 and 3 selling prices give true, items with 3 and 1
    // give false.
    m_multiPrice = !m_product.products.isEmpty() && m_product.products.last().sellingPrices.size() > 1;
    m_picture = ProductsController::imageAddress(m_product);
    // Sent on each call without comparing, while the price and line steps below signal only a
    // difference.
    emit entryChanged();
    refreshPrice();
    refreshLine();
}

void ProductTileActions::refreshPrice()
{
    // On a copy: drawing a tile never changes the cart's entries.
    Product copy = m_product;
    QString text = ProductsController::rangePrice(copy);
    if (text == m_price)
        return;
    m_price = std::move(text);
    emit priceChanged();
}

void ProductTileActions::refreshLine()
{
    const OrdersController &orders = cart();
    const bool on = highlighted(orders, m_product);
    const int quantity = on ? orders.getTotalItems(m_product) : 0;
    QString colour = m_soldOut ? QStringLiteral("#EDEEF1") : orders.setBorderColorItem(m_product);
    // The three values share one signal, so a cart redraw that leaves them as they were wakes none
    // of the tile's line bindings.
    if (on == m_inCart && quantity == m_inCartQuantity && colour == m_color)
        return;
    m_inCart = on;
    m_inCartQuantity = quantity;
    m_color = std::move(colour);
    emit lineChanged();
}

OrdersController &ProductTileActions::cart() const
{
    OrdersController *current = OrdersController::to();
    // The current cart is compared at each access, and the connections move over when it is
    // another one. A destroyed cart leaves m_followed null and takes the same path. The cast lets
    // const readers do this.
    if (current != m_followed)
        const_cast<ProductTileActions *>(this)->follow(current);
    return *current;
}

void ProductTileActions::follow(OrdersController *cart)
{
    // Without this, a former cart that still lives would go on moving the revision.
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = cart;
    const auto bump = [this] {
        ++m_revision;
        emit changed();
        if (m_hasEntry)
            refreshLine();
    };
    connect(cart, &OrdersController::orderSectionChanged, this, bump);
    connect(cart, &OrdersController::updated, this, bump);
}

QString ProductTileActions::priceText(const QVariantMap &entry) const
{
    // On a copy: drawing a tile never changes the cart's entries.
    Product copy = entryOf(entry);
    return ProductsController::rangePrice(copy);
}

bool ProductTileActions::isMultiPrice(const QVariantMap &entry) const
{
    const Product product = entryOf(entry);
    return !product.products.isEmpty() && product.products.last().sellingPrices.size() > 1;
}

bool ProductTileActions::hasPicture(const QVariantMap &entry) const
{
    return !pictureUrl(entry).isEmpty();
}

QString ProductTileActions::pictureUrl(const QVariantMap &entry) const
{
    return ProductsController::imageAddress(entryOf(entry));
}

int ProductTileActions::pictureSize() const
{
    return cart().androidVersion <= 10 ? 120 : 300;
}

bool ProductTileActions::isHighlighted(const QVariantMap &entry) const
{
    return highlighted(cart(), entryOf(entry));
}

int ProductTileActions::quantity(const QVariantMap &entry) const
{
    // Asked without the highlighted() test, so an entry with several items can give a number here
    // while inCartQuantity stays 0.
    return cart().getTotalItems(entryOf(entry));
}

QString ProductTileActions::tileColor(const QVariantMap &entry) const
{
    if (isSoldOut(entry))
        return QStringLiteral("#EDEEF1");
    return cart().setBorderColorItem(entryOf(entry));
}

bool ProductTileActions::isSoldOut(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("status")).toString().toLower() == u"sold_out";
}

bool ProductTileActions::isAvailable(const QVariantMap &entry)
{
    const QVariant status = entry.value(QStringLiteral("status"));
    // The comparison is exact, while isSoldOut() ignores letter case: "Available" is refused here
    // although it is not sold out either.
    return !status.isValid() || status.isNull() || status.toString() == u"available";
}

QString ProductTileActions::displayName(const QVariantMap &entry)
{
    const QVariant name = entry.value(QStringLiteral("name"));
    return name.isNull() || !name.isValid() ? QStringLiteral("-") : name.toString();
}

QVariantMap ProductTileActions::rowControl(const QVariantMap &entry) const
{
    const Product product = entryOf(entry);
    const QList<OrderItems> &lines = cart().items;
    // Points into the cart's own list, so the pointers hold only while that list is unchanged, as
    // it is throughout this method.
    QList<const OrderItems *> parents;
    for (const OrderItems &line : lines) {
        // Lines with a parent are not counted as the entry's own; they matter only for hasChildren
        // below.
        if (line.parentLineNumber)
            continue;
        const QString id = itemIdOf(line);
        const bool ofEntry = std::any_of(product.products.cbegin(), product.products.cend(),
                                         [&id](const ProductVariantModel &item) { return item.id.value_or(QString()) == id; });
        if (ofEntry)
            parents.append(&line);
    }
    QVariantMap out{{QStringLiteral("kind"), QStringLiteral("none")},
                    {QStringLiteral("quantity"), 0},
                    {QStringLiteral("count"), parents.size()}};
    if (parents.isEmpty())
        return out;
    const bool hasChildren = std::any_of(lines.cbegin(), lines.cend(), [&parents](const OrderItems &line) {
        return line.parentLineNumber && std::any_of(parents.cbegin(), parents.cend(), [&line](const OrderItems *p) {
                   return p->lineNumber && *line.parentLineNumber == *p->lineNumber;
               });
    });
    // One item without child lines gives "stepper"; with a child line it gives "items", unless the
    // entry has packages. Two items give "items" in either case.
    const bool stepper = product.products.size() <= 1 && (!hasChildren || !product.packages.isEmpty());
    out.insert(QStringLiteral("kind"), stepper ? QStringLiteral("stepper") : QStringLiteral("items"));
    out.insert(QStringLiteral("quantity"), parents.first()->quantity);
    return out;
}

void ProductTileActions::showLines(const QVariantMap &entry)
{
    OrdersController &orders = cart();
    // Set before the update at the end, so the section's redraw already finds the new product.
    orders.selectedProduct = entryOf(entry);
    const int count = rowControl(entry).value(QStringLiteral("count")).toInt();
    // Two lines give 300; four or more give 500.
    Container::instance().findOrPut<PanelGlobalController>()->setMaxHeight(100.0 * std::min(count, 4) + 100);
    orders.update({QStringLiteral("order_section")});
}

void ProductTileActions::select(const QVariantMap &entry, const QString &layout)
{
    // The lambda captures nothing, because its closure is gone after this statement while the
    // coroutine may still be waiting. It takes the task by value and drops the outcome.
    runDetached([](QCoro::Task<Outcome> t) -> QCoro::Task<> { co_await std::move(t); }(selectProduct(entryOf(entry), layout)),
                QStringLiteral("product tile tap"));
}

QCoro::Task<ProductTileActions::Outcome> ProductTileActions::selectProduct(Product entry, QString layout)
{
    // The feed keeps only the items a tap may take; an entry left without any takes no tap.
    if (entry.products.isEmpty())
        co_return Outcome::Nothing;
    if (layout == u"phone")
        co_return co_await selectOnPhone(entry);
    // The picker outlives the tile: its menu's clean-up runs after the tile is gone.
    switch (co_await picker().selectProduct(entry)) {
    case ProductPicker::Outcome::Added:
        co_return Outcome::Added;
    case ProductPicker::Outcome::Menu:
        co_return Outcome::Menu;
    case ProductPicker::Outcome::OutOfStock:
        co_return Outcome::OutOfStock;
    case ProductPicker::Outcome::Nothing:
        break;
    }
    co_return Outcome::Nothing;
}

// The phone's tap: the same rules as the tablet's, with the menu as the page "/menu_product_portrait".
QCoro::Task<ProductTileActions::Outcome> ProductTileActions::selectOnPhone(Product entry)
{
    // A missing status passes, as in isAvailable().
    if (entry.status && *entry.status != u"available")
        co_return Outcome::Nothing;
    OrdersController &orders = cart();
    orders.clearAllChoosedItems();
    // selectProduct() has turned away entries without items, so at most one means exactly one here
    // and first() has an item to return. A new caller must keep that.
    if (entry.products.size() <= 1 && entry.addOns.isEmpty()) {
        if (!orders.hasPassedControllingStock(entry.products.first())) {
            orders.showModalOutOfStock();
            co_return Outcome::OutOfStock;
        }
        runDetached(picker().plusQuantity(entry), QStringLiteral("product tile add"));
        co_return Outcome::Added;
    }
    // A single item with add-ons needs no variant choice: its stock is checked and it is set as
    // chosen before the menu opens.
    if (entry.products.size() == 1) {
        const ProductVariantModel item = entry.products.first();
        if (!orders.hasPassedControllingStock(item)) {
            orders.showModalOutOfStock();
            co_return Outcome::OutOfStock;
        }
        orders.setProductVariant(item);
    } else {
        // The menu asks for the variant.
        orders.setChosenItem(ProductVariantModel{});
    }
    // A QCoro task starts at once, so addCounter() has run up to its first wait before the page is
    // opened.
    runDetached(orders.addCounter(entry), QStringLiteral("product menu line"));
    // The empty orderItem together with isEditModal false opens the menu for a new line rather
    // than for editing one.
    Navigator::instance().go(Routes::menuProductPortrait,
                             QVariantMap{{QStringLiteral("product"), entry.toJson().toVariantMap()},
                                         {QStringLiteral("orderItem"), QVariant()},
                                         {QStringLiteral("isEditModal"), false}});
    co_return Outcome::Menu;
}

void ProductTileActions::plus(const QVariantMap &entry)
{
    const Product product = entryOf(entry);
    // This path does not go through selectProduct(), so it turns away an entry without items
    // itself.
    if (product.products.isEmpty())
        return;
    runDetached(picker().plusQuantity(product), QStringLiteral("product tile add"));
}

void ProductTileActions::minus(const QVariantMap &entry)
{
    runDetached(minusQuantity(entryOf(entry)), QStringLiteral("product tile minus"));
}

QCoro::Task<> ProductTileActions::minusQuantity(Product entry)
{
    if (entry.products.isEmpty())
        co_return;
    // The cart may be destroyed during the wait, so it is held weakly and tested again afterwards;
    // if it is gone, the discount step is skipped. No member of the tile is used after the wait.
    QPointer<OrdersController> orders(&cart());
    co_await orders->minusItems(entry.products.first());
    if (orders)
        ProductDiscountController::to()->removeChooseProduct(entry);
}
