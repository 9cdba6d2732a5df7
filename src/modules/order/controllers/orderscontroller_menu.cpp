// The product menu: its pending lines, add-ons, saving and the fields of the pending line.
#include "modules/order/controllers/orderscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/product-attributes/controllers/productaddonscontroller.h"

#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// A line without a product gives an empty id, so two such lines compare as the same item; callers
// that search by id need a non-empty one first.
QString itemIdOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

// Matches the add-on line of the option with this product id.
auto isOptionLine(const QString &id)
{
    // The id is captured by value because the predicate outlives this call: callers hand it to
    // std::find_if and std::remove_if.
    return [id](const OrderItems &l) { return l.product && l.product->id == id; };
}

// An add-on line carries the number of the line it belongs to in parentLineNumber; a line without
// one stands on its own and is what the order summary lists.
bool isParentLine(const OrderItems &line)
{
    return !line.parentLineNumber.has_value();
}

// A plain number typed into the menu (quantity, discount): the point is the decimal point.
std::optional<double> plainNumberOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A typed price or amount: its last word, points grouping thousands, the comma the decimal point.
std::optional<double> moneyOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Taking the last word drops a currency sign in front, and empty text means a price of 0. "$
    // 12.500,50" becomes "12.500,50", then "12500,50", then "12500.50", so 12500.5. By the same
    // rule "12.5" reads as 125.
    QString word = trimmed.isEmpty() ? QStringLiteral("0") : trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
    word.remove(QLatin1Char('.'));
    word.replace(QLatin1Char(','), QLatin1Char('.'));
    return plainNumberOf(word);
}

QString numberText(double value)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written "0.3", not
    // "0.30000000000000004".
    return QString::number(value, 'g', 15);
}

// A quantity step: a whole quantity stays whole, a fractional one keeps one decimal.
double stepQuantity(double quantity, double by)
{
    // Rounding to tenths removes the noise of the step: 1.1 - 1 gives exactly the double 0.1. A
    // second decimal is lost on the way: 1.25 + 1 is 2.25, which becomes 2.3.
    return std::round((quantity + by) * 10.0) / 10.0;
}

void warnNoVariant()
{
    Notifier::instance()->warning(Lang::t(QStringLiteral("select_variant_first")));
}

} // namespace

// ===================================================================================== helpers

ProductItems OrdersController::menuReference(const ProductVariantModel &item, bool withAttachments)
{
    // Absent optional fields become empty values here, so a reference can carry an empty id, and
    // chosenMenuLine() will not find such a line. Menu lines ask for the attachments, add-on lines
    // leave them out.
    ProductItems ref;
    ref.id = item.id.value_or(QString());
    ref.name = item.name;
    ref.catalog = item.catalog.value_or(CatalogModel{});
    ref.variants = item.variants;
    ref.productCategory = item.category;
    if (withAttachments)
        ref.attachments = item.attachments;
    return ref;
}

// Finds the pending line of the chosen item, the first one if several match, or null when nothing
// is chosen or the item has no line yet. The pointer goes into menuItems, so it must not be used
// after the list has been appended to, erased from or cleared.
OrderItems *OrdersController::chosenMenuLine()
{
    const QString id = selectedVariantProduct.id.value_or(QString());
    if (id.isEmpty())
        return nullptr;
    for (OrderItems &line : menuItems) {
        if (line.product && line.product->id == id)
            return &line;
    }
    return nullptr;
}

OrderItems *OrdersController::menuLineNumbered(qint64 number)
{
    for (OrderItems &line : menuItems) {
        // The line number is optional; a line without one never equals a plain number and is
        // passed over.
        if (line.lineNumber == number)
            return &line;
    }
    return nullptr;
}

// Replaces only what depends on the item: product, unit, price and taxes. Quantity, discount,
// note, line number and parentProductId stay, which plusMenuItems() relies on when it turns an
// existing line into another item.
void OrdersController::fillMenuLine(OrderItems &line, const ProductVariantModel &item) const
{
    line.product = menuReference(item, true);
    line.unit = item.unit;
    line.unitPrice = item.unitPrice;
    line.taxes = defaultTaxes(item);
}

OrderItems OrdersController::newMenuLine(const Product &entry, double quantity) const
{
    OrderItems line;
    // The next free number is used but not advanced here; appendMenuLine() does that, so a line
    // built by this method alone would share its number with the next one.
    line.lineNumber = lineNumber;
    fillMenuLine(line, selectedVariantProduct);
    line.quantity = quantity;
    // The line holds two ids: product is the chosen item, parentProductId the entry it was opened
    // from. The second lets plusMenuItems() recognise a line of the same entry holding a different
    // item.
    line.parentProductId = entry.id.value_or(QString());
    return line;
}

OrderItems OrdersController::appendMenuLine(const Product &entry, double quantity)
{
    const OrderItems line = newMenuLine(entry, quantity);
    lastAddedLine = line;
    parentLineNumber = *line.lineNumber;
    ++lineNumber;
    menuItems.append(line);
    return line;
}

QCoro::Task<std::optional<OrderItems>> OrdersController::priceMenuLine(OrderItems &line)
{
    // This is a plain function returning the task, so the cap is applied to the caller's line at
    // the moment of the call, before pricing begins.
    capLineDiscount(line);
    const QString noReason;
    return getMultiPrice(line, noReason);
}

// The closing step after a change to the pending lines. Discounts are capped on lines and add-ons
// first, because a smaller quantity or price can leave a discount larger than its line, and the
// totals are recalculated from the result.
void OrdersController::settleMenu()
{
    for (OrderItems &line : menuItems)
        capLineDiscount(line);
    for (OrderItems &line : menuAddons)
        capLineDiscount(line);
    recalculateTotalPerItems();
}

void OrdersController::repriceMenuLine(const OrderItems &line)
{
    // The lambda captures nothing and takes its data as parameters: parameters are copied into the
    // coroutine frame, while captures would vanish with the temporary lambda at the first
    // suspension. The line is a copy too, so the menu may change while the price is being fetched.
    runDetached(
        [](QPointer<OrdersController> self, OrderItems line) -> QCoro::Task<> {
            const QString noReason;
            const std::optional<OrderItems> priced = co_await self->getMultiPrice(line, noReason);
            Q_UNUSED(priced);
            // The controller can be destroyed during the wait; the QPointer is then null and
            // nothing more is touched.
            if (self)
                self->settleMenu();
        }(QPointer<OrdersController>(this), line),
        QStringLiteral("menu line price"));
}

// ===================================================================================== menu lines

QCoro::Task<> OrdersController::addCounter(Product entry)
{
    QPointer<OrdersController> self(this);
    nextLineNumber(items);
    // The stored outlet is read only when none is held yet. Text that is missing or not a JSON
    // object leaves outlet unset, and the opening continues.
    if (!outlet) {
        const QJsonDocument doc = QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
        if (doc.isObject())
            outlet = Outlet::fromJson(doc.object());
    }
    appendMenuLine(entry, 1);
    const OrderItems first = menuItems.first();
    const QString noReason;
    const std::optional<OrderItems> priced = co_await getMultiPrice(first, noReason);
    Q_UNUSED(priced);
    if (self)
        settleMenu();
}

// Plus has three outcomes: the chosen item's line goes up by one, a line of the same entry
// switches to the chosen item, or a new line with quantity 1 is added. In each case the line is
// priced before the menu is settled.
QCoro::Task<> OrdersController::plusMenuItems(Product entry)
{
    QPointer<OrdersController> self(this);
    if (!selectedVariantProduct.id || selectedVariantProduct.id->isEmpty()) {
        warnNoVariant();
        co_return;
    }
    OrderItems *line = chosenMenuLine();
    if (line) {
        line->quantity = stepQuantity(line->quantity, 1);
    } else {
        const QString catalogId = selectedVariantProduct.catalog ? selectedVariantProduct.catalog->id.value_or(QString()) : QString();
        for (OrderItems &l : menuItems) {
            // The empty check matters: without it an item lacking a catalog id would match a line
            // whose parentProductId is empty. For example, with a line of 2 pieces of one item,
            // choosing another item of that entry and pressing plus gives 3 of the new item.
            if (!catalogId.isEmpty() && l.parentProductId == catalogId) {
                line = &l;
                break;
            }
        }
        if (line) {
            // Another item of the same entry: the line changes to the chosen one.
            line->quantity += 1;
            // The old discount stays on the line; description and note belonged to the previous
            // item and are cleared below.
            fillMenuLine(*line, selectedVariantProduct);
            line->description.clear();
            line->note.clear();
        } else {
            nextLineNumber(items);
            appendMenuLine(entry, 1);
            // The pointer is taken after the append, since the append may move the list's storage.
            line = &menuItems.last();
        }
    }
    const std::optional<OrderItems> priced = co_await priceMenuLine(*line);
    Q_UNUSED(priced);
    if (!self)
        co_return;
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

QCoro::Task<> OrdersController::minusMenuItems()
{
    QPointer<OrdersController> self(this);
    const std::optional<double> shown = plainNumberOf(menuQuantityController);
    if (!shown)
        co_return;
    // At 1 or below minus changes no line and only refreshes the section, so the button does not
    // take the shown quantity to 0.
    if (*shown <= 1) {
        update({QStringLiteral("order_modal_section")});
        co_return;
    }
    OrderItems *line = chosenMenuLine();
    // The decision uses the line's own quantity, which can lag behind the field while a typed
    // value awaits its commit. A line above 1 steps down, so 1.5 becomes 0.5; a line at 1 or less
    // is removed in the other branch.
    if (line && line->quantity > 1) {
        line->quantity = stepQuantity(line->quantity, -1);
        const std::optional<OrderItems> priced = co_await priceMenuLine(*line);
        Q_UNUSED(priced);
        if (!self)
            co_return;
    } else if (line) {
        // The id is copied before the erase because line points into the list that remove_if
        // rearranges.
        const QString id = itemIdOf(*line);
        menuItems.erase(std::remove_if(menuItems.begin(), menuItems.end(),
                                       [&](const OrderItems &l) { return itemIdOf(l) == id; }),
                        menuItems.end());
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::addListItem(const ProductVariantModel &option)
{
    const QString id = option.id.value_or(QString());
    const auto found = std::find_if(menuAddons.begin(), menuAddons.end(), isOptionLine(id));
    if (found != menuAddons.end()) {
        found->quantity += 1;
    } else {
        OrderItems line;
        line.lineNumber = lineNumber;
        // While an existing line is edited, a new add-on hangs on that line and starts with its
        // quantity: for a parent of 3 it starts at 3. In a new menu it hangs on the last appended
        // line and starts at 1.
        if (isEditAddons && !menuItems.isEmpty()) {
            line.parentLineNumber = menuItems.first().lineNumber;
            line.quantity = menuItems.first().quantity;
        } else {
            line.parentLineNumber = parentLineNumber;
            line.quantity = 1;
        }
        line.product = menuReference(option, false);
        line.unitPrice = option.unitPrice;
        line.unit = option.unit;
        lastAddedLine = line;
        ++lineNumber;
        menuAddons.append(line);
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::removeListItem(const ProductVariantModel &option)
{
    const QString id = option.id.value_or(QString());
    const auto found = std::find_if(menuAddons.begin(), menuAddons.end(), isOptionLine(id));
    if (found != menuAddons.end()) {
        if (found->quantity > 1) {
            found->quantity -= 1;
        } else {
            const bool lastNumber = found->lineNumber == lineNumber - 1;
            menuAddons.erase(std::remove_if(menuAddons.begin(), menuAddons.end(), isOptionLine(id)), menuAddons.end());
            // Only the last number given out comes back, so numbers stay unique.
            if (lastNumber)
                --lineNumber;
        }
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

QList<OrderItems> OrdersController::getAddOnsItems(const OrderItems &line) const
{
    QList<OrderItems> out;
    // Needed because two empty optionals compare equal: a line without a number would otherwise
    // collect every line that has no parent.
    if (!line.lineNumber)
        return out;
    for (const OrderItems &l : items) {
        if (l.parentLineNumber == line.lineNumber)
            out.append(l);
    }
    return out;
}

// Opens a saved order line for editing: the line and its add-ons are copied into the pending lists
// and the fields are filled from it. The originals stay in items until replaceLineItems() swaps
// them, so leaving the menu keeps the order as it was.
QCoro::Task<> OrdersController::addAllItems(OrderItems line, ProductVariantModel item)
{
    QPointer<OrdersController> self(this);
    isEditAddons = true;
    nextLineNumber(items);
    // Copied from the order's items, so changes to add-ons in the menu do not reach the saved
    // lines.
    const QList<OrderItems> children = getAddOnsItems(line);

    // The copy keeps what identifies the line to the server and to the promotions: its id,
    // status, take-away mark, reward mark and owner entry.
    OrderItems copy;
    copy.lineNumber = line.lineNumber;
    if (line.product) {
        ProductItems ref = *line.product;
        copy.product = ref;
    } else {
        copy.product.reset();
    }
    copy.quantity = line.quantity;
    copy.unitPrice = line.unitPrice;
    copy.discount = line.discount;
    copy.unit = line.unit;
    copy.taxes = line.taxes;
    copy.note = line.note;
    copy.id = line.id;
    copy.status = line.status;
    copy.isTakeAway = line.isTakeAway;
    copy.isReward = line.isReward;
    copy.promoName = line.promoName;
    copy.parentProductId = line.parentProductId;
    lastAddedLine = copy;

    if (line.discount.type == u"amount") {
        menuDiscountController = numberText(line.discount.amount);
        discountSymbol = GFunction::getCurrencySymbol();
    } else {
        const double rate = line.discount.rate;
        // A whole rate is shown with one decimal and others as they are: 10 becomes "10.0", 12.5
        // stays "12.5".
        menuDiscountController = rate == std::floor(rate) ? QString::number(rate, 'f', 1) : numberText(rate);
        discountSymbol = QStringLiteral("%");
    }
    menuNoteController = line.note;
    // The chosen item and the appended copy must both be in place before the unit and tax are
    // selected below, since those methods find their line through chosenMenuLine().
    selectedVariantProduct = item;
    menuPriceController = GFunction::formatCurrencyWithoutSymbol(line.unitPrice.value_or(0));

    menuItems.append(copy);
    menuAddons.append(children);

    const QString unitId = line.unit ? line.unit->id : QString();
    // Stays empty when the item lists no conversion for the line's unit; selectProductBaseUnit()
    // then leaves the unit on the line alone.
    UnitConversions conversion;
    for (const UnitConversions &c : item.unitConversions) {
        if (c.unit.id == unitId) {
            conversion = c;
            break;
        }
    }
    selectProductBaseUnit(conversion);
    if (!line.taxes.isEmpty())
        selectProductTax(Tax::fromJson(line.taxes.first().toJson()));

    const QString reason = QStringLiteral("variant");
    const std::optional<OrderItems> priced = co_await getMultiPrice(copy, reason);
    Q_UNUSED(priced);
    if (!self)
        co_return;
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::addLineItems()
{
    parentLineNumber = lineNumber;
    // A pending line taken down to 0 is no sale: it and its add-ons stay out, as an edit to 0 removes.
    QList<std::optional<qint64>> dropped;
    for (const OrderItems &line : std::as_const(menuItems)) {
        if (line.quantity > 0)
            items.append(line);
        else
            dropped.append(line.lineNumber);
    }
    for (const OrderItems &line : std::as_const(menuAddons)) {
        if (!dropped.contains(line.parentLineNumber))
            items.append(line);
    }
    addSumaryOrder();
    goToIndex();
    // Must come after the copying above, because it empties menuItems and menuAddons.
    clearAllChoosedItems();
    recalculatePrice();
    update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
}

QCoro::Task<> OrdersController::replaceLineItems(OrderItems edited)
{
    QPointer<OrdersController> self(this);
    if (menuQuantityController == u"0") {
        co_await removePerItems(edited);
        if (!self)
            co_return;
        update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
        co_return;
    }
    const std::optional<qint64> number = edited.lineNumber;
    // Without this guard an edited line lacking a number would match every line without a parent,
    // as empty optionals are equal, and the first erase would remove them all.
    if (number) {
        items.erase(std::remove_if(items.begin(), items.end(), [&](const OrderItems &l) { return l.parentLineNumber == number; }),
                    items.end());
        items.erase(std::remove_if(items.begin(), items.end(), [&](const OrderItems &l) { return l.lineNumber == number; }),
                    items.end());
    }
    // The pending lines take over the edited line's number and the add-ons point to it, so the
    // family stays linked after the old lines are gone. They are appended at the end of items, so
    // an edited line moves behind the others.
    for (OrderItems &line : menuItems) {
        // The line stays the edited entry's: selectedProduct may be another product tapped since.
        line.parentProductId = edited.parentProductId;
        line.lineNumber = number;
    }
    for (OrderItems &line : menuAddons)
        line.parentLineNumber = number;
    items.append(menuItems);
    items.append(menuAddons);

    // Child lines follow the quantity the menu shows; an unreadable field leaves them at the parent's.
    const QString typed = menuQuantityController.trimmed();
    std::optional<double> quantity = plainNumberOf(typed);
    if (!quantity && !menuItems.isEmpty())
        quantity = menuItems.first().quantity;
    for (OrderItems &line : items) {
        // Each add-on gets the parent's full quantity: with "3" in the field, all children become
        // 3. The test on number keeps lines without a parent out when the edited line had no
        // number.
        if (line.parentLineNumber == number && number) {
            line.quantity = quantity.value_or(0);
            capLineDiscount(line);
        }
    }
    // The summary holds copies of the parent lines, so it is rebuilt once items has its final
    // content.
    summaryItems.clear();
    for (const OrderItems &line : std::as_const(items)) {
        if (isParentLine(line))
            summaryItems.append(line);
    }
    clearAllChoosedItems();
    recalculatePrice();
    update({QStringLiteral("order_section"), QStringLiteral("order_modal_section")});
}

// Returns the menu to its unopened state: pending lines, chosen item, field texts, edit flags and
// the add-ons controller's data. The order itself, in items, is not touched, so lines to be kept
// must be copied there first.
void OrdersController::clearAllChoosedItems()
{
    // A delayed quantity commit belongs to the menu being closed: it must not reach the next one.
    quantityTimer = 0;
    selectedTax = Tax{};
    menuAddons.clear();
    variantsByCategory.clear();
    menuItems.clear();
    isEditAddons = false;
    selectedVariantProduct = ProductVariantModel{};
    menuQuantityController = getQuantity();
    menuDiscountController.clear();
    menuNoteController.clear();
    menuPriceController.clear();
    menuTaxController.clear();
    spareTextController.clear();
    menuLineTotal = 0;
    discountSymbol = QStringLiteral("%");
    orderItem.reset();
    menuProduct.reset();
    isEditModal = false;
    Container::instance().findOrPut<ProductAddonsController>(true)->clearAllData();
    emit orderModalSectionChanged();
}

bool OrdersController::handleBackMenu()
{
    // Back works in two steps: with a sheet open it closes just the sheet and keeps the pending
    // lines; otherwise it closes the menu and discards them.
    if (neighbours().closeOpenSheet())
        return true;
    neighbours().closeMenu();
    clearAllChoosedItems();
    return true;
}

// ===================================================================================== line fields

void OrdersController::scheduleQuantityCommit(double quantity, const Product &entry)
{
    // Each schedule gets a new generation, and a timer that fires acts only if quantityTimer still
    // holds its own. If "" schedules generation 4 and "2." generation 5, timer 4 fires, sees 5 and
    // does nothing. Setting quantityTimer to 0 cancels whatever is pending.
    const int generation = ++m_quantityGeneration;
    quantityTimer = generation;
    Clock::instance()->singleShot(3000, this, [this, generation, quantity, entry] {
        if (quantityTimer != generation)
            return;
        quantityTimer = 0;
        runDetached(setQuantity(quantity, entry), QStringLiteral("menu quantity"));
    });
}

QCoro::Task<> OrdersController::setQuantityInput(QString text, QString previousText, Product entry, int rowIndex)
{
    Q_UNUSED(previousText);
    Q_UNUSED(rowIndex);
    // An emptied field usually precedes a new number, so 0 is committed only after the delay, and
    // further typing can replace it. A trailing point is treated the same way: "2." waits, while
    // "2.5" is committed at once.
    if (text.isEmpty()) {
        scheduleQuantityCommit(0, entry);
        co_return;
    }
    const std::optional<double> quantity = plainNumberOf(text);
    // Unreadable text is ignored before quantityTimer is touched, so an earlier delayed commit
    // still runs.
    if (!quantity)
        co_return;
    if (text.endsWith(QLatin1Char('.'))) {
        scheduleQuantityCommit(*quantity, entry);
        co_return;
    }
    quantityTimer = 0;
    const double typed = *quantity;
    co_await setQuantity(typed, entry);
}

QCoro::Task<> OrdersController::setQuantity(double quantity, Product entry)
{
    QPointer<OrdersController> self(this);
    // With no item chosen the opened line matches nothing: a commit would add a second line
    // without a product, so the quantity is refused.
    if (!selectedVariantProduct.id || selectedVariantProduct.id->isEmpty()) {
        warnNoVariant();
        co_return;
    }
    quantityText = numberText(quantity);
    // The quantity is read back from the text, so the line holds exactly the value that
    // quantityText shows.
    const double q = quantityText.toDouble();
    if (OrderItems *line = chosenMenuLine()) {
        line->quantity = q;
        const std::optional<OrderItems> priced = co_await priceMenuLine(*line);
        Q_UNUSED(priced);
        if (!self)
            co_return;
    } else {
        appendMenuLine(entry, q);
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

// Lists the units the chosen item can be sold in. Its own unit comes first with a factor of 1, so
// the list is never empty.
QList<UnitConversions> OrdersController::unitChoices() const
{
    const ProductVariantModel &item = selectedVariantProduct;
    QList<UnitConversions> out;
    UnitConversions own;
    own.unit = item.unit;
    own.target = item.unit;
    own.conversion = 1;
    own.conversionValue = 1;
    out.append(own);
    for (const UnitConversions &c : item.unitConversions) {
        // Only conversions leading straight to the item's unit qualify: for an item in pieces, box
        // to piece is offered, pallet to box is not. The item's own unit is skipped because it was
        // already added.
        if (c.unit.id != item.unit.id && c.target.id == item.unit.id)
            out.append(c);
    }
    return out;
}

void OrdersController::openUnitPanel()
{
    if (!selectedVariantProduct.id || selectedVariantProduct.id->isEmpty()) {
        warnNoVariant();
        return;
    }
    neighbours().openUnitSheet(Lang::t(QStringLiteral("select")) + QLatin1Char(' ') + Lang::t(QStringLiteral("unit")),
                               unitChoices());
}

void OrdersController::selectProductBaseUnit(const UnitConversions &conversion)
{
    menuUnitController = conversion.unit.name;
    selectedUnit = conversion;
    if (OrderItems *line = chosenMenuLine()) {
        // A conversion without a unit (the item has none for this unit) keeps the line's unit.
        if (!conversion.unit.id.isEmpty())
            line->unit = conversion.unit;
        // Repricing copies the line, so the new unit has to be set before this call.
        repriceMenuLine(*line);
    }
    neighbours().closeOpenSheet();
    emit orderModalSectionChanged();
}

void OrdersController::openTaxPanel()
{
    if (!selectedVariantProduct.id || selectedVariantProduct.id->isEmpty()) {
        warnNoVariant();
        return;
    }
    neighbours().openTaxSheet(Lang::t(QStringLiteral("select_tax")));
}

void OrdersController::selectProductTax(const Tax &tax)
{
    menuTaxController = tax.name;
    selectedTax = tax;
    if (OrderItems *line = chosenMenuLine()) {
        // The chosen tax replaces the whole list, including the default taxes set by
        // fillMenuLine().
        line->taxes = {SellingTaxes::fromJson(tax.toJson())};
        repriceMenuLine(*line);
    } else {
        recalculateTotalPerItems();
    }
    neighbours().closeOpenSheet();
    emit orderModalSectionChanged();
}

void OrdersController::setDiscountItem(const QString &text)
{
    // An empty field means a discount of 0 and so removes it, while unreadable text leaves the
    // current discount in place.
    const std::optional<double> typed = text.trimmed().isEmpty() ? std::optional<double>(0) : plainNumberOf(text);
    if (!typed)
        return;
    const double x = *typed;
    if (OrderItems *line = chosenMenuLine()) {
        const double gross = line->unitPrice.value_or(0) * line->quantity;
        Discount d;
        if (discountSymbol == u"%") {
            d.type = QStringLiteral("rate");
            d.rate = x;
            // The amount is rounded down to a whole number: 10% of 99999 is 9999.9, giving 9999.
            // The tiny addition keeps a product that falls a hair below a whole number through
            // binary rounding from losing a full unit.
            d.amount = std::floor(gross * x / 100.0 + 1e-9);
        } else {
            d.type = QStringLiteral("amount");
            d.amount = x;
            // The matching rate is kept beside the amount: 2500 off a gross of 10000 is 25. A
            // gross of 0 would mean dividing by zero, so the rate is then 0.
            d.rate = gross > 0 ? x / gross * 100.0 : 0;
        }
        line->discount = d;
        capLineDiscount(*line);
        // A discount beyond the line shows what the line takes.
        const double kept = discountSymbol == u"%" ? line->discount.rate : line->discount.amount;
        // The field is rewritten only when the value was cut, so text still being typed, such as
        // "5.", is not replaced by "5".
        if (kept != x)
            menuDiscountController = numberText(kept);
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::changeDiscountSymbol(const QString &shownSymbol)
{
    const QString currency = GFunction::getCurrencySymbol();
    // The symbol must change before setDiscountItem() runs, as that method picks the discount type
    // from it. The old number is cleared rather than converted, since 10 percent and an amount of
    // 10 mean different things.
    discountSymbol = shownSymbol == currency ? QStringLiteral("%") : currency;
    menuDiscountController.clear();
    setDiscountItem(QString());
    update();
}

void OrdersController::setPriceItem(const QString &text)
{
    const std::optional<double> price = moneyOf(text);
    if (!price)
        return;
    if (OrderItems *line = chosenMenuLine()) {
        // The typed price is not sent through getMultiPrice() here. Empty text sets it to 0,
        // unreadable text has already returned.
        line->unitPrice = *price;
        capLineDiscount(*line);
    }
    settleMenu();
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::setNoteItem(const QString &text)
{
    // A note affects no amount, so the menu is refreshed without settling or repricing.
    if (OrderItems *line = chosenMenuLine())
        line->note = text;
    update({QStringLiteral("order_modal_section")});
}

// ===================================================================================== menu screens

namespace {
// Turns a map from the screens into a typed record through its JSON form. The methods below use it
// and pass the record on; those for coroutines start them detached and return without waiting for
// the result.
template<class T>
T recordOf(const QVariantMap &map)
{
    return T::fromJson(QJsonObject::fromVariantMap(map));
}
} // namespace

void OrdersController::startAddCounter(const QVariantMap &entry)
{
    runDetached(addCounter(recordOf<Product>(entry)), QStringLiteral("menu opening"));
}

void OrdersController::startPlusMenuItems(const QVariantMap &entry)
{
    runDetached(plusMenuItems(recordOf<Product>(entry)), QStringLiteral("menu plus"));
}

void OrdersController::startMinusMenuItems()
{
    runDetached(minusMenuItems(), QStringLiteral("menu minus"));
}

void OrdersController::addListItem(const QVariantMap &option)
{
    // The typed argument selects the ProductVariantModel overload; passing the map itself would
    // call this method again without end.
    addListItem(recordOf<ProductVariantModel>(option));
}

void OrdersController::removeListItem(const QVariantMap &option)
{
    removeListItem(recordOf<ProductVariantModel>(option));
}

void OrdersController::startAddAllItems(const QVariantMap &line, const QVariantMap &item)
{
    runDetached(addAllItems(recordOf<OrderItems>(line), recordOf<ProductVariantModel>(item)), QStringLiteral("menu edit"));
}

void OrdersController::startReplaceLineItems(const QVariantMap &edited)
{
    runDetached(replaceLineItems(recordOf<OrderItems>(edited)), QStringLiteral("menu save"));
}

void OrdersController::startSetQuantityInput(const QString &text, const QString &previousText, const QVariantMap &entry,
                                             int rowIndex)
{
    runDetached(setQuantityInput(text, previousText, recordOf<Product>(entry), rowIndex), QStringLiteral("menu quantity"));
}

void OrdersController::selectProductBaseUnit(const QVariantMap &conversion)
{
    selectProductBaseUnit(recordOf<UnitConversions>(conversion));
}

void OrdersController::selectProductTax(const QVariantMap &tax)
{
    selectProductTax(recordOf<Tax>(tax));
}

// ===================================================================================== picker hooks

void OrdersController::setChosenItem(const ProductVariantModel &item)
{
    // Changes only the selection. An existing pending line keeps its old item until
    // plusMenuItems() switches it, and until then chosenMenuLine() may find no line.
    selectedVariantProduct = item;
    emit orderModalSectionChanged();
}

void OrdersController::setChosenUnitConversion(const UnitConversions &conversion)
{
    // Unlike selectProductBaseUnit(), this leaves the pending line's unit and price and the unit
    // text as they are.
    selectedUnit = conversion;
    emit orderModalSectionChanged();
}

void OrdersController::setTaxText(const QString &name)
{
    // Sets the shown name alone; selectedTax and the line's taxes change only through
    // selectProductTax().
    menuTaxController = name;
    emit orderModalSectionChanged();
}
