/*
 * Connects the product menu to the cart: product, variant picks and typed fields go in, and the
 * cart's menu state comes back as values for QML. The maps set from QML are parsed here, and
 * openPage() or prepareVariants() then passes them to the cart. Typed text is stored in the cart
 * at once and also given to MenuInputs, which calls commit() to apply it. save() flushes waiting
 * input before it writes lines, while remove() and cancel() drop it. Cart redraws return as
 * menuChanged, with bursts merged into one signal.
 */
#include "modules/order/screens/productmenuactions.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/screens/menuinputs.h"
#include "modules/product-attributes/controllers/productaddonscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "records/addon/addon.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString itemIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

} // namespace

// The callback captures this, which holds because MenuInputs is a child object and is deleted
// together with its parent.
ProductMenuActions::ProductMenuActions(QObject *parent)
    : QObject(parent)
    , m_inputs(new MenuInputs([this](const QString &field, const QString &text) { commit(field, text); }, this))
{
    setCart(OrdersController::to());
}

ProductMenuActions::~ProductMenuActions() = default;

OrdersController *ProductMenuActions::cart() const
{
    // With no cart set, commands fall back to the shared one, whereas readers such as showSave()
    // and chosenId() test m_cart and give empty values.
    return m_cart ? m_cart.data() : OrdersController::to();
}

void ProductMenuActions::setCart(OrdersController *cart)
{
    // The old link is cut first, so a replaced cart no longer triggers menuChanged and setting the
    // same cart twice does not connect it twice.
    QObject::disconnect(m_cartLink);
    m_cart = cart;
    if (cart)
        m_cartLink = connect(cart, &OrdersController::orderModalSectionChanged, this, &ProductMenuActions::scheduleMenuChanged);
    emit menuChanged();
}

void ProductMenuActions::scheduleMenuChanged()
{
    // Three cart signals within one handler lead to a single menuChanged: the first queues it, and
    // the other two return here.
    if (m_menuChangePending)
        return;
    m_menuChangePending = true;
    // Queued with this as context, so Qt discards the call if the object is destroyed before the
    // event loop reaches it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a cart change caused by one of its handlers can queue
            // the next round instead of being lost.
            m_menuChangePending = false;
            emit menuChanged();
        },
        Qt::QueuedConnection);
}

void ProductMenuActions::setProductMap(const QVariantMap &map)
{
    // Everything derived from the map is rebuilt before the signals go out, so a handler does not
    // see the new product with the old options or variant blocks.
    m_productMap = map;
    m_product = Product::fromJson(QJsonObject::fromVariantMap(map));
    m_addonOptions = addonOptionsOf(m_product);
    m_variantBlocks.clear();
    for (const QJsonValue &v : std::as_const(m_product.variants))
        m_variantBlocks.append(v.toObject().toVariantMap());
    emit argumentsChanged();
    emit menuChanged();
}

void ProductMenuActions::setOrderItemMap(const QVariantMap &map)
{
    m_orderItemMap = map;
    emit argumentsChanged();
    emit menuChanged();
}

void ProductMenuActions::setEditModal(bool on)
{
    if (m_isEditModal == on)
        return;
    m_isEditModal = on;
    emit argumentsChanged();
}

std::optional<OrderItems> ProductMenuActions::editedLine() const
{
    // An empty map stands for a new line. Each call parses afresh, so a caller may alter its
    // result without touching the stored map.
    if (m_orderItemMap.isEmpty())
        return std::nullopt;
    return OrderItems::fromJson(QJsonObject::fromVariantMap(m_orderItemMap));
}

void ProductMenuActions::openPage()
{
    OrdersController *orders = cart();
    Container::instance().findOrPut<ProductAddonsController>();
    // Product, line and mode are in the cart before initVariant() runs, and the signal comes last
    // so that the menu redraws from the finished state.
    orders->menuProduct = m_product;
    orders->orderItem = editedLine();
    orders->isEditModal = m_isEditModal;
    orders->initVariant(m_product, editedLine());
    emit orders->orderModalSectionChanged();
}

void ProductMenuActions::prepareVariants()
{
    OrdersController *orders = cart();
    Container::instance().findOrPut<ProductAddonsController>();
    // Unlike openPage(), this clears earlier variant picks first and does not set the cart's
    // menuProduct, orderItem or isEditModal.
    orders->resetSelectedVariants();
    orders->initVariant(m_product, editedLine());
    emit orders->orderModalSectionChanged();
}

void ProductMenuActions::selectVariant(const QVariantMap &category, const QVariantMap &option)
{
    runDetached(cart()->selectVariant(IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(category)),
                                      VariantOptions::fromJson(QJsonObject::fromVariantMap(option)), m_product),
                QStringLiteral("variant pick"));
}

void ProductMenuActions::plus()
{
    runDetached(cart()->plusMenuItems(m_product), QStringLiteral("menu plus"));
}

void ProductMenuActions::input(const QString &field, const QString &text)
{
    // The fields are the cart's own texts: what was typed is what the menu shows and saves.
    OrdersController *orders = cart();
    // An unknown field name changes no cart text; it still reaches MenuInputs, but commit()
    // ignores it.
    if (field == u"quantity")
        orders->menuQuantityController = text;
    else if (field == u"price")
        orders->menuPriceController = text;
    else if (field == u"discount")
        orders->menuDiscountController = text;
    else if (field == u"note")
        orders->menuNoteController = text;
    m_inputs->input(field, text);
}

void ProductMenuActions::commit(const QString &field, const QString &text)
{
    OrdersController *orders = cart();
    // Only the quantity goes through a coroutine; the other three fields are applied before this
    // call returns.
    if (field == u"quantity")
        runDetached(orders->setQuantityInput(text, QStringLiteral("0"), m_product, 0), QStringLiteral("menu quantity"));
    else if (field == u"price")
        orders->setPriceItem(text);
    else if (field == u"discount")
        orders->setDiscountItem(text);
    else if (field == u"note")
        orders->setNoteItem(text);
}

void ProductMenuActions::flushInputs()
{
    // Flushed first because it can run commit(), and a quantity committed there may itself start
    // the cart's wait, which is checked next.
    m_inputs->flush();
    OrdersController *orders = cart();
    // An empty quantity or one ending in "." waits 3 s in the cart: a save takes it now.
    if (orders->quantityTimer != 0) {
        // Zero marks that nothing is waiting any more. The quantity is then taken from the current
        // text, with empty text counting as 0.
        orders->quantityTimer = 0;
        const double quantity = numberOf(orders->menuQuantityController).value_or(0);
        runDetached(orders->setQuantity(quantity, m_product), QStringLiteral("menu quantity"));
    }
}

bool ProductMenuActions::save(bool checkChosen)
{
    flushInputs();
    OrdersController *orders = cart();
    // The item, the quantity and the counted entry are copied out here because
    // clearAllChoosedItems() runs before the promotions are told.
    const ProductVariantModel chosen = orders->selectedVariantProduct;
    // A refused save returns before anything is written or cleared, so the cashier can pick a
    // variant and press again; flushed input stays applied.
    if (checkChosen && chosen.id.value_or(QString()).isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("select_variant_first")));
        return false;
    }
    const std::optional<double> quantity = numberOf(orders->menuQuantityController);
    const Product counted = countedEntry(m_product, chosen);
    if (m_isEditModal) {
        if (const std::optional<OrderItems> edited = editedLine())
            runDetached(orders->replaceLineItems(*edited), QStringLiteral("menu save"));
    } else {
        orders->addLineItems();
    }
    orders->clearAllChoosedItems();
    // The promotions hear of positive quantities only: with "", "0" or unreadable text this call
    // is skipped.
    if (quantity && *quantity > 0)
        ProductDiscountController::to()->updateManyChoosedProduct(*quantity, counted);
    return true;
}

void ProductMenuActions::remove()
{
    // Dropped before the removal, so text still waiting is not committed to a menu that is being
    // closed.
    m_inputs->drop();
    OrdersController *orders = cart();
    std::optional<OrderItems> edited = editedLine();
    if (edited) {
        // A line without a parent product id borrows its product's catalog id: with catalog id
        // "c1" it is passed on as belonging to "c1". Only the local copy is changed.
        if (edited->parentProductId.isEmpty() && edited->product)
            edited->parentProductId = edited->product->catalog.id.value_or(QString());
        runDetached(orders->removePerItems(*edited), QStringLiteral("menu delete"));
    }
    orders->clearAllChoosedItems();
}

void ProductMenuActions::cancel()
{
    // The waiting text goes first, otherwise it could be committed after the choice has been
    // cleared.
    m_inputs->drop();
    cart()->clearAllChoosedItems();
}

bool ProductMenuActions::lockedReward() const
{
    // True needs every step to hold: the edited line is a reward, an item is chosen, and a claimed
    // "by_product" promotion gives exactly that item. If the line was a reward but the cashier
    // switches to an item no such promotion gives, the result is false.
    const std::optional<OrderItems> edited = editedLine();
    if (!edited || !edited->isReward)
        return false;
    if (!m_cart)
        return false;
    const QString chosenId = m_cart->selectedVariantProduct.id.value_or(QString());
    if (chosenId.isEmpty())
        return false;
    // find() may give null, which is read as no claimed promotions; drawing the menu therefore
    // does not depend on the engine being registered.
    const ProductDiscountController *engine = Container::instance().find<ProductDiscountController>();
    if (!engine)
        return false;
    for (const PromoRef &promo : engine->claimedPromos()) {
        if (!promo || promo->type != u"by_product")
            continue;
        for (const DiscountedProducts &reward : promo->discountedProducts) {
            if (reward.product.id.value_or(QString()) == chosenId)
                return true;
        }
    }
    return false;
}

QStringList ProductMenuActions::pickedNames() const
{
    QStringList names;
    if (m_cart) {
        // The names come in the order of the cart's selectedVariants; an entry without "variant"
        // adds an empty name.
        for (const QVariant &pair : std::as_const(m_cart->selectedVariants))
            names << pair.toMap().value(QStringLiteral("variant")).toString();
    }
    return names;
}

QString ProductMenuActions::formatDiscount(const QString &oldText, const QString &newText) const
{
    // The formatter works on text plus caret, but QML passes text alone, so the caret is assumed
    // at the end and only the text is returned.
    return GFunction::inputFormatterDiscount(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText)).text;
}

QString ProductMenuActions::formatPrice(const QString &oldText, const QString &newText) const
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText)).text;
}

bool ProductMenuActions::showSave() const
{
    return m_cart && m_cart->showDetailQuantity();
}

QString ProductMenuActions::chosenId() const
{
    return m_cart ? m_cart->selectedVariantProduct.id.value_or(QString()) : QString();
}

QString ProductMenuActions::chosenName() const
{
    return m_cart ? m_cart->selectedVariantProduct.name : QString();
}

double ProductMenuActions::chosenPrice() const
{
    return m_cart ? m_cart->selectedVariantProduct.unitPrice : 0;
}

QVariantList ProductMenuActions::summaryRows() const
{
    QVariantList rows;
    if (!m_cart)
        return rows;
    // The line goes through JSON because getTotalPerItems() is given an OrderLine, not the cart's
    // OrderItems.
    const auto rowOf = [](const OrderItems &line, bool addon) {
        const OrderLine figures = OrderLine::fromJson(line.toJson());
        return QVariantMap{{QStringLiteral("name"), line.product ? line.product->name : QString()},
                           {QStringLiteral("quantity"), line.quantity},
                           {QStringLiteral("total"), GFunction::getTotalPerItems(figures)},
                           {QStringLiteral("addon"), addon}};
    };
    // Main lines are limited to the chosen item, while add-ons are all listed after them. Without
    // a choice the id is empty and matches only lines that have no item id.
    const QString chosenId = m_cart->selectedVariantProduct.id.value_or(QString());
    for (const OrderItems &line : std::as_const(m_cart->menuItems)) {
        if (itemIdOf(line) == chosenId)
            rows.append(rowOf(line, false));
    }
    for (const OrderItems &line : std::as_const(m_cart->menuAddons))
        rows.append(rowOf(line, true));
    return rows;
}

Product ProductMenuActions::countedEntry(const Product &entry, const ProductVariantModel &chosen)
{
    // With variants, the copy holds just the entry's id and the chosen item: from S, M and L with
    // M picked, only M is counted. Without variants the entry is passed on whole.
    if (entry.variants.isEmpty())
        return entry;
    Product counted;
    counted.id = entry.id;
    counted.products = {chosen};
    return counted;
}

QVariantList ProductMenuActions::addonOptionsOf(const Product &entry)
{
    QVariantList out;
    // Groups are flattened into one list in their order. Two groups of 3 and 2 options with one
    // not salable give 4 maps.
    for (const QJsonValue &group : entry.addOns) {
        for (const ProductVariantModel &option : AddonCatalog::fromJson(group.toObject()).options) {
            if (option.isSalable)
                out.append(option.toJson().toVariantMap());
        }
    }
    return out;
}
