// The product menu's variant choice: the option chooser of the phone page, the one of the
// landscape dialog, and the sellable item they end in.
#include "modules/order/controllers/orderscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"

#include <QPointer>
#include <QSet>
#include <algorithm>

namespace {

// In this chooser an option's status is one of these two or empty; empty means it is free to be
// tapped.
const QString kSelected = QStringLiteral("selected");
const QString kDisabled = QStringLiteral("disabled");

// Parses the item's JSON anew on each call and returns fresh copies, so a status set on one of
// them does not reach the item.
QList<Variant> optionsOf(const ProductVariantModel &item)
{
    QList<Variant> out;
    for (const QJsonValue &v : item.variants)
        out.append(Variant::fromJson(v.toObject()));
    return out;
}

// Options without a category name come together under the empty string.
QString categoryName(const Variant &option)
{
    return option.category.name.value_or(QString());
}

// Compares names alone, so options with different ids but the same name count as equal. carriesId
// is the stricter test.
bool carriesName(const ProductVariantModel &item, const QString &name)
{
    const QList<Variant> options = optionsOf(item);
    return std::any_of(options.begin(), options.end(), [&](const Variant &o) { return o.name == name; });
}

bool carriesId(const ProductVariantModel &item, const QString &id)
{
    const QList<Variant> options = optionsOf(item);
    return std::any_of(options.begin(), options.end(), [&](const Variant &o) { return o.id == id; });
}

} // namespace

// Builds the groups that chooseVariant works on: the options of all items are collected once per
// id, those of the edited line's item are marked as selected, and the sorted list is cut into
// categories. variantProducts is kept because chooseVariant searches it again at each tap.
void OrdersController::initVariant(const Product &entry, const std::optional<OrderItems> &editedLine)
{
    variantProducts = entry.products;
    QList<Variant> collected;
    QSet<QString> seen;
    for (const ProductVariantModel &item : std::as_const(variantProducts)) {
        for (Variant option : optionsOf(item)) {
            // Items share options, as Red/S and Red/M share Red; the first copy met is kept.
            if (seen.contains(option.id))
                continue;
            seen.insert(option.id);
            // A status that came with the data is dropped, so without an edited line each option
            // starts free.
            option.status.clear();
            collected.append(option);
        }
    }
    if (editedLine) {
        const QString lineItemId = editedLine->product ? editedLine->product->id : QString();
        for (const ProductVariantModel &item : std::as_const(variantProducts)) {
            if (item.id.value_or(QString()) != lineItemId)
                continue;
            for (const Variant &own : optionsOf(item)) {
                for (Variant &option : collected) {
                    if (option.id == own.id)
                        option.status = kSelected;
                }
            }
            // The line stands for a single item, so the search ends at the first match.
            break;
        }
    }
    // The loop below compares an option with the one before it, so options of one category must
    // stand together. The stable sort keeps the items' order within a category.
    std::stable_sort(collected.begin(), collected.end(),
                     [](const Variant &a, const Variant &b) { return categoryName(a) < categoryName(b); });
    for (qsizetype i = 0; i < collected.size(); ++i) {
        const Variant &option = collected[i];
        // The first option of a category assigns the list instead of appending, which replaces a
        // group of the same name from an earlier call.
        if (i == 0 || option.category.id != collected[i - 1].category.id)
            variantsByCategory[categoryName(option)] = {option};
        else
            variantsByCategory[categoryName(option)].append(option);
    }
}

// Forgets the picks collected by selectVariant. The statuses in variantsByCategory are separate
// and stay as they are.
void OrdersController::resetSelectedVariants()
{
    selectedVariants.clear();
    update({QStringLiteral("order_modal_section")});
}

QCoro::Task<> OrdersController::chooseVariant(Variant tapped)
{
    QMap<QString, QList<Variant>> groups = variantsByCategory;
    // The option as the chooser holds it now (the screen may hand an older copy).
    for (const QList<Variant> &group : std::as_const(groups)) {
        for (const Variant &option : group) {
            if (option.id == tapped.id && categoryName(option) == categoryName(tapped))
                tapped.status = option.status;
        }
    }
    const QString tappedCategory = categoryName(tapped);

    // A free option becomes selected; an option that already has a status takes the other branch.
    if (tapped.status.isEmpty()) {
        // The items carrying the tapped name decide what remains possible. With Red/S, Red/M and
        // Blue/S, tapping Blue leaves Blue/S alone: S is selected along with it and M is disabled,
        // while Red stays free because it is in the tapped category.
        QList<ProductVariantModel> matching;
        for (const ProductVariantModel &item : std::as_const(variantProducts)) {
            if (carriesName(item, tapped.name))
                matching.append(item);
        }
        for (QList<Variant> &group : groups) {
            for (Variant &x : group) {
                const bool carried = std::any_of(matching.begin(), matching.end(),
                                                 [&](const ProductVariantModel &item) { return carriesName(item, x.name); });
                // A selected option that no matching item carries is disabled here and so loses
                // its selection.
                if (!carried)
                    x.status = kDisabled;
                else if (x.status != kSelected)
                    x.status.clear();
                if (matching.size() == 1 && x.status.isEmpty())
                    x.status = kSelected;
                // Comes last to overrule the steps above for the tapped category: the tapped
                // option is its one selection and the others are free, so the user can switch
                // directly.
                if (categoryName(x) == tappedCategory)
                    x.status = x.id == tapped.id ? kSelected : QString();
            }
        }
    } else {
        QList<Variant> otherSelected;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            if (it.key() == tappedCategory)
                continue;
            for (const Variant &option : it.value()) {
                // One selected option per category is enough. The map is walked in key order, so
                // the first entry comes from the category whose name sorts first.
                if (option.status == kSelected) {
                    otherSelected.append(option);
                    break;
                }
            }
        }
        // With no pick in another category nothing restricts the options, so all of them become
        // free.
        if (otherSelected.isEmpty()) {
            for (QList<Variant> &group : groups) {
                for (Variant &x : group)
                    x.status.clear();
            }
        } else {
            const Variant first = otherSelected.first();
            QList<Variant> reachable;
            QSet<QString> reachableIds;
            for (const ProductVariantModel &item : std::as_const(variantProducts)) {
                if (!carriesId(item, first.id))
                    continue;
                for (const Variant &option : optionsOf(item)) {
                    if (!reachableIds.contains(option.id)) {
                        reachableIds.insert(option.id);
                        reachable.append(option);
                    }
                }
            }
            for (QList<Variant> &group : groups) {
                for (Variant &x : group) {
                    if (x.id == tapped.id) {
                        x.status.clear();
                        continue;
                    }
                    const bool reachedElsewhere = std::any_of(reachable.begin(), reachable.end(), [&](const Variant &c) {
                        return c.id == x.id && categoryName(c) != categoryName(first);
                    });
                    if (!(reachedElsewhere || categoryName(x) == tappedCategory || x.status == kSelected))
                        x.status.clear();
                }
            }
        }
    }
    // The new statuses are published before the item is looked up and priced, so the display need
    // not wait for that.
    variantsByCategory = groups;
    emit orderModalSectionChanged();

    QList<Variant> picked;
    for (const QList<Variant> &group : std::as_const(variantsByCategory)) {
        for (const Variant &option : group) {
            if (option.status == kSelected)
                picked.append(option);
        }
    }
    // Keeps no id when nothing matches, which applyProductVariant treats as an incomplete choice
    // and answers by emptying the menu line.
    ProductVariantModel chosen;
    for (const ProductVariantModel &item : std::as_const(variantProducts)) {
        const QList<Variant> options = optionsOf(item);
        // The counts must agree as well as the names. With only Red picked, Red/S has two options
        // against one pick and is passed over.
        if (options.size() != picked.size())
            continue;
        const bool all = std::all_of(options.begin(), options.end(), [&](const Variant &o) {
            return std::any_of(picked.begin(), picked.end(), [&](const Variant &p) { return p.name == o.name; });
        });
        if (all) {
            chosen = item;
            break;
        }
    }
    co_await applyProductVariant(chosen);
}

// The second chooser, which keeps its picks as pairs of category and option name in
// selectedVariants and leaves the statuses of the first one alone. An item is looked for once the
// picks are complete, and a match ends in applyProductVariant as well.
QCoro::Task<> OrdersController::selectVariant(IdCodeNameGeneral category, VariantOptions option, Product entry)
{
    QPointer<OrdersController> self(this);
    const QString categoryText = category.name.value_or(QString());
    QVariantList pairs;
    for (const QVariant &pair : std::as_const(selectedVariants)) {
        // The category's earlier pair is left out before the new one is appended, so picking Red
        // and then Blue leaves Blue alone.
        if (pair.toMap().value(QStringLiteral("category")).toString() != categoryText)
            pairs.append(pair);
    }
    pairs.append(QVariantMap{{QStringLiteral("category"), categoryText}, {QStringLiteral("variant"), option.name}});
    selectedVariants = pairs;

    // With two entries in entry.variants, the first pick only updates the pairs; the second starts
    // the search.
    if (pairs.size() == entry.variants.size()) {
        QStringList picked;
        for (const QVariant &pair : std::as_const(pairs))
            picked << pair.toMap().value(QStringLiteral("variant")).toString();
        // Only the options' names are compared: an entry may have a thousand items and more.
        const QString nameKey = QStringLiteral("name");
        for (const ProductVariantModel &item : std::as_const(entry.products)) {
            const bool all = std::all_of(picked.cbegin(), picked.cend(), [&](const QString &name) {
                return std::any_of(item.variants.begin(), item.variants.end(),
                                   [&](const QJsonValue &o) { return o.toObject().value(nameKey).toString() == name; });
            });
            if (all) {
                const ProductVariantModel matched = item;
                co_await applyProductVariant(matched);
                if (self)
                    update({QStringLiteral("order_modal_section")});
                co_return;
            }
        }
        // A complete set of picks that no item carries clears the item accepted before, so that it
        // does not pass for the current choice.
        if (!entry.products.isEmpty())
            selectedVariantProduct = ProductVariantModel{};
    }
    update({QStringLiteral("order_modal_section")});
}

// Puts an item into the menu line with this number. The item's own unit and price are written
// first; getMultiPrice may then replace both, and without a result the item's values stand.
QCoro::Task<> OrdersController::refillMenuLine(qint64 number, ProductVariantModel item)
{
    QPointer<OrdersController> self(this);
    OrderItems *line = menuLineNumbered(number);
    if (!line)
        co_return;
    line->product = menuReference(item, false);
    line->unit = item.unit;
    line->unitPrice = item.unitPrice;
    line->taxes = defaultTaxes(item);
    capLineDiscount(*line);
    const OrderItems toPrice = *line;
    const QString reason = QStringLiteral("variant");
    const std::optional<OrderItems> priced = co_await getMultiPrice(toPrice, reason);
    if (!self)
        co_return;
    if (priced) {
        // Looked up again because menuItems can change during the wait, which would leave the
        // earlier pointer dangling.
        if (OrderItems *again = menuLineNumbered(number)) {
            again->unit = priced->unit;
            again->unitPrice = priced->unitPrice;
        }
    }
    settleMenu();
}

// Both choosers and setProductVariant end here. An item without an id empties the line; any other
// is put into it and checked for stock, after which the unit and the tax are set. The item is
// taken by value because it is needed again after the waits.
QCoro::Task<> OrdersController::applyProductVariant(ProductVariantModel item)
{
    QPointer<OrdersController> self(this);
    // Gives the first menu line that is not a child, or null if there is none. The pointer holds
    // only until menuItems changes, so it must not be kept across a wait.
    const auto firstParent = [this]() -> OrderItems * {
        for (OrderItems &line : menuItems) {
            if (!line.parentLineNumber)
                return &line;
        }
        return nullptr;
    };

    if (!item.id || item.id->isEmpty()) {
        if (OrderItems *line = firstParent()) {
            line->product.reset();
            line->unit.reset();
            line->unitPrice = 0;
            line->taxes.clear();
        }
        menuPriceController = GFunction::formatCurrencyWithoutSymbol(item.unitPrice);
        if (hasPassedControllingStock(item))
            selectedVariantProduct = item;
        // Empty values replace the unit and tax of the item chosen before.
        selectProductBaseUnit(UnitConversions{});
        selectProductTax(Tax{});
        settleMenu();
        update({QStringLiteral("order_modal_section")});
        co_return;
    }

    if (OrderItems *line = firstParent()) {
        const qint64 number = line->lineNumber.value_or(0);
        co_await refillMenuLine(number, item);
        if (!self)
            co_return;
    }
    menuPriceController = GFunction::formatCurrencyWithoutSymbol(item.unitPrice);
    // A refused item does not replace selectedVariantProduct, which still holds the one accepted
    // earlier; the refill at the end relies on this.
    if (hasPassedControllingStock(item))
        selectedVariantProduct = item;
    else
        showModalOutOfStock();

    // Looks for the conversion with the item's own unit. If none has that id, the empty one is
    // passed on.
    UnitConversions own;
    for (const UnitConversions &c : item.unitConversions) {
        if (c.unit.id == item.unit.id) {
            own = c;
            break;
        }
    }
    selectProductBaseUnit(own);
    Tax tax;
    // The item's first selling tax comes before the outlet's setting; with neither, an empty tax
    // is set.
    if (!item.sellingTaxes.isEmpty())
        tax = Tax::fromJson(item.sellingTaxes.first().toJson());
    else if (outlet && outlet->setting)
        tax = outlet->setting->tax;
    selectProductTax(tax);

    // After a refused item this puts the one chosen before back into the line.
    const QString catalogId =
        selectedVariantProduct.catalog ? selectedVariantProduct.catalog->id.value_or(QString()) : QString();
    std::optional<qint64> owner;
    if (!catalogId.isEmpty()) {
        // The line is found by the accepted item's catalog id, not by its position. Without a
        // catalog id or a matching line the second refill is left out.
        for (const OrderItems &line : std::as_const(menuItems)) {
            if (line.parentProductId == catalogId) {
                owner = line.lineNumber;
                break;
            }
        }
    }
    if (owner) {
        const qint64 number = *owner;
        const ProductVariantModel current = selectedVariantProduct;
        co_await refillMenuLine(number, current);
        if (!self)
            co_return;
    }
    update({QStringLiteral("order_modal_section")});
}

void OrdersController::setProductVariant(const ProductVariantModel &item)
{
    runDetached(applyProductVariant(item), QStringLiteral("variant choice"));
}

void OrdersController::initVariant(const QVariantMap &entry, const QVariantMap &editedLine)
{
    std::optional<OrderItems> edited;
    // An empty map stands for a new line, and then no option is preselected.
    if (!editedLine.isEmpty())
        edited = OrderItems::fromJson(QJsonObject::fromVariantMap(editedLine));
    initVariant(Product::fromJson(QJsonObject::fromVariantMap(entry)), edited);
    // The overload called above sends no signal itself, so the new groups are announced here.
    emit orderModalSectionChanged();
}

void OrdersController::startChooseVariant(const QVariantMap &option)
{
    // The map is converted before the coroutine starts, and chooseVariant takes its argument by
    // value, so nothing refers to the caller's map during a wait.
    runDetached(chooseVariant(Variant::fromJson(QJsonObject::fromVariantMap(option))), QStringLiteral("variant chip"));
}

void OrdersController::startSelectVariant(const QVariantMap &category, const QVariantMap &option, const QVariantMap &entry)
{
    // As with the chip, the coroutine owns its category, option and entry; entry in particular is
    // read across the whole item search.
    runDetached(selectVariant(IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(category)),
                              VariantOptions::fromJson(QJsonObject::fromVariantMap(option)),
                              Product::fromJson(QJsonObject::fromVariantMap(entry))),
                QStringLiteral("variant pick"));
}
