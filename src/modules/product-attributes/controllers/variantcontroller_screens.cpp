/*
 * Turns the controller's variant state into QVariant maps and lists for the screens and takes
 * their edits back by position. Readers such as variationAt, choiceTypeAt and sheetRows build a
 * fresh snapshot on each call, so a screen has to read again after variantListChanged or
 * multiPriceFormChanged. The multi-price sheet follows an order: beginMultiPrice, row changes,
 * saveMultiPrice, then finishMultiPrice, which tidies up after a sheet that was left unsaved. In
 * those calls a negative index means the sheet belongs to no single variation. saveChoice is the
 * one coroutine here and goes on after another screen has answered.
 */
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The auto parameter makes this a template over anything with size(). For three entries 0 to 2
// pass while -1 and 3 fail; an empty list lets no index through.
bool inRange(const auto &list, int index)
{
    return index >= 0 && index < list.size();
}

} // namespace

QVariantMap VariantController::variationAt(int index) const
{
    if (!inRange(variationForms, index))
        return {};
    const VariationForm &form = variationForms.at(index);
    // The last two values come from containers kept apart from variationForms, which may have no
    // entry for this index yet. value() then gives a default where at() would assert.
    return {{QStringLiteral("name"), form.name},
            {QStringLiteral("amount"), form.amount},
            {QStringLiteral("is_active"), form.isActive},
            {QStringLiteral("isMultiPrice"), form.isMultiPrice},
            {QStringLiteral("hasRows"), !form.variationSellingPrice.isEmpty()},
            {QStringLiteral("priceField"), variationPriceFields.value(index)},
            {QStringLiteral("rangeField"), multiPriceVariation.value(index)}};
}

void VariantController::setVariationPrice(const QString &text, int index)
{
    if (!inRange(variationForms, index))
        return;
    // The text list grows only when a price is typed, so it is padded first. With one entry and
    // index 3, three empty strings are added, giving size 4, and the write to [3] below is valid.
    while (variationPriceFields.size() <= index)
        variationPriceFields.append(QString());
    variationPriceFields[index] = text;
    changeAmountVariant(text, index);
}

void VariantController::setAllPriceText(const QString &text)
{
    // Unchanged text returns before the signal, so a field that writes back the value it was just
    // given does not set off another round of updates.
    if (text == allPriceField)
        return;
    allPriceField = text;
    emit variantListChanged();
}

void VariantController::setProductNameText(const QString &name)
{
    if (name == productName)
        return;
    productName = name;
    emit variantListChanged();
}

QString VariantController::activeVariationNames() const
{
    QStringList names;
    // Names keep the order of the forms: active "S" and "L" around an inactive "M" give "S, L".
    // With none active the result is an empty string.
    for (const VariationForm &form : variationForms)
        if (form.isActive)
            names.append(form.name);
    return names.join(QStringLiteral(", "));
}

QString VariantController::editPrice(const QString &oldText, const QString &newText) const
{
    // The formatter works on a text with a caret, but the screen passes plain text, so both values
    // get a caret at their end and the resulting caret is dropped.
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText))
        .text;
}

QVariantMap VariantController::choiceTypeAt(int index) const
{
    if (!inRange(variantCategories.results, index))
        return {};
    const VariantCategory &type = variantCategories.results.at(index);
    QVariantList options;
    // Whether an option is chosen is not stored in the option; it is looked up by id in
    // selectedOptionIds.
    for (const Variant &o : type.options)
        options.append(QVariantMap{{QStringLiteral("id"), o.id},
                                   {QStringLiteral("label"), o.name},
                                   {QStringLiteral("chosen"), selectedOptionIds.contains(o.id)}});
    return {{QStringLiteral("id"), type.id},
            {QStringLiteral("name"), type.name},
            {QStringLiteral("isNewData"), type.isNewData},
            {QStringLiteral("allChosen"), checkAllVariant(type.options)},
            {QStringLiteral("anyChosen"), checkOptionExist(type.options)},
            {QStringLiteral("options"), options}};
}

void VariantController::chooseAllAt(int index)
{
    if (inRange(variantCategories.results, index))
        chooseAllVariantByCategory(variantCategories.results.at(index).options, index);
}

void VariantController::prepareCreateType()
{
    clearOptionDrafts();
    setTypeName(QStringLiteral("Variant ") + productName);
}

void VariantController::startSaveChoice()
{
    // saveChoice suspends while another screen is open, so it runs detached and this call returns
    // without its result.
    runDetached(saveChoice(), QStringLiteral("variant choice"));
}

QCoro::Task<> VariantController::saveChoice()
{
    // The controller can be destroyed while the pushed screen is open. The QPointer turns null in
    // that case, and it is tested after the co_await before anything else happens.
    QPointer<VariantController> self(this);
    setVariation();
    Navigator &navigator = Navigator::instance();
    // When the variations list already lies beneath this screen, closing is enough to get back to
    // it; a push would stack a second one.
    if (navigator.previousName() == Routes::productProductsVariationsList) {
        navigator.close();
        co_return;
    }
    const QString list = Routes::productProductsVariationsList;
    const QVariant result = co_await navigator.push(list, productName);
    // A list left without a result keeps this screen open. A real result closes this screen as
    // well and is handed on to whoever opened it.
    if (self && result.isValid() && !result.isNull())
        navigator.close(result);
}

int VariantController::activeVariationAt(int position) const
{
    // Maps a position among the active variations to an index in the full list. The && raises seen
    // only for active forms: with active, inactive, active, position 1 skips index 1 and returns
    // 2. A position past the last active form, or a negative one, gives -1.
    for (int i = 0, seen = 0; i < variationForms.size(); ++i)
        if (variationForms.at(i).isActive && seen++ == position)
            return i;
    return -1;
}

void VariantController::beginMultiPrice(int index)
{
    // Without a variation there is no isMultiPrice flag to set, so only the form is prepared.
    if (index < 0) {
        initialMultiPriceForm();
        return;
    }
    if (!inRange(variationForms, index))
        return;
    variationForms[index].isMultiPrice = true;
    initialMultiPriceForm(index);
}

void VariantController::finishMultiPrice(int index, bool saved, bool isEdit)
{
    // A sheet closed by a tap outside must not leave its working rows for the next one to append to.
    if (!saved)
        clearAllFormMultiPrice(!isEdit);
    // Takes back the flag that beginMultiPrice set if the variation ended up with no price rows,
    // whether or not the sheet was saved. A negative index fails the range check and changes no
    // form.
    if (inRange(variationForms, index) && variationForms.at(index).variationSellingPrice.isEmpty())
        variationForms[index].isMultiPrice = false;
    emit variantListChanged();
}

void VariantController::saveMultiPrice(int index, bool isFromForm)
{
    // The screen passes a plain int, so its negative "no variation" value is translated here into
    // an empty optional.
    onSaveMultiPrice(index < 0 ? std::nullopt : std::optional<int>(index), isFromForm);
}

void VariantController::changeMultiPriceRow(const QString &kind, const QString &text, int row)
{
    // Only the selling price keeps its typed text in priceFields. A row outside that list ends the
    // call, so the form handler does not see the change either; other kinds go straight to the
    // handler.
    if (kind == QLatin1String("selling_price")) {
        if (!inRange(priceFields, row))
            return;
        priceFields[row] = text;
    }
    onChangeMultiPriceForm(kind, QJsonValue(text), row);
}

void VariantController::chooseMultiPrice(const QString &kind, const QVariantMap &chosen, int row)
{
    // A picked entry reaches the same handler as typed text, but as a JSON object instead of a
    // string, so the handler has to accept both shapes.
    onChangeMultiPriceForm(kind, QJsonObject::fromVariantMap(chosen), row);
}

QVariantList VariantController::priceMethodList() const
{
    QVariantList out;
    for (const auto &[name, type] : priceMethods)
        out.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("type"), type}});
    return out;
}

void VariantController::setSheetStandardPrice(const QString &text)
{
    if (text == standardPriceField)
        return;
    standardPriceField = text;
    emit multiPriceFormChanged();
}

QVariantList VariantController::sheetRows() const
{
    QVariantList out;
    // Each row goes through its JSON form, so the keys the sheet reads are those written by
    // SellingPrice::toJson; renaming one there changes what the sheet sees.
    for (const SellingPrice &row : formSellingPrices)
        out.append(row.toJson().toVariantMap());
    return out;
}
