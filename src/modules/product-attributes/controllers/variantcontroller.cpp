/*
 * Keeps the state for choosing product variants: the paged variant types, the chosen option ids,
 * the variations built from them with their prices, and the form that creates or edits a type.
 * Choices flow from selectedOptionIds through combineVariant() and generateVariation() into
 * variationForms, whose active entries applyVariant() hands on. Variations and stored items meet
 * through a text key, option names joined by ", " in order of category name, so both sides must
 * build it alike. variationForms and variationPriceFields share one index, as do optionDrafts and
 * optionNameFields. Coroutines hold a QPointer to notice that the controller was destroyed while
 * they waited.
 */
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonArray>
#include <QLocale>
#include <QPointer>
#include <algorithm>
#include <functional>

namespace {

// Every combination of one text from each list; the first list varies slowest.
class PermutationAlgorithmStrings
{
public:
    explicit PermutationAlgorithmStrings(QList<QStringList> lists)
        : m_lists(std::move(lists))
    {
    }

    QList<QStringList> permutations() const
    {
        QList<QStringList> result;
        generatePermutations(result, 0, QStringList());
        return result;
    }

private:
    // Picks one text per list, going one list deeper on each call; depth equals the length of
    // current. [S, M] and [Red, Blue] give S Red, S Blue, M Red, M Blue. An empty inner list
    // yields no combination at all, while no lists yield a single empty one.
    void generatePermutations(QList<QStringList> &result, int depth, const QStringList &current) const
    {
        if (depth == m_lists.size()) {
            result.append(current);
            return;
        }
        for (const QString &name : m_lists.at(depth)) {
            QStringList next = current;
            next.append(name);
            generatePermutations(result, depth + 1, next);
        }
    }

    QList<QStringList> m_lists;
};

double readAmount(const QString &text)
{
    return GFunction::commaToDot(text).toDouble();
}

// "#,##0.#" in the "id" locale: "." groups, "," before the one decimal shown when there is one.
QString rangeNumber(double value)
{
    // Rounding comes before the whole-number test, so the test sees what will be shown: 12500.25
    // becomes 12500.3 and prints as "12.500,3", while 15000 prints as "15.000".
    const double rounded = std::round(value * 10.0) / 10.0;
    const bool whole = rounded == std::floor(rounded);
    return QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(rounded, 'f', whole ? 0 : 1);
}

} // namespace

VariantController::VariantController(QObject *parent)
    : QObject(parent)
{
}

VariantController &VariantController::to()
{
    return *Container::instance().findOrPut<VariantController>();
}

// The unsearched list asks for 20 types a page and a search for 10; both are sorted by category
// name through the filter text.
QueryParam VariantController::listQuery(const QString &search)
{
    QueryParam p;
    p.page = 1;
    p.perPage = search.isEmpty() ? 20 : 10;
    p.filter = QStringLiteral("&isort[category][name]=1");
    p.search = search;
    return p;
}

// A FailureMessage ends here as a warning and the old list stays. Other exceptions are held until
// the busy flag is cleared and then rethrown to the awaiting caller.
QCoro::Task<> VariantController::get(QueryParam param)
{
    QPointer<VariantController> self(this);
    m_isLoading = true;
    emit variantListChanged();
    std::exception_ptr failure;
    try {
        VariantCategories page = co_await m_repository.get(param);
        if (!self)
            co_return;
        // Types without options offer nothing to choose, so they are dropped before the page is
        // stored. The stored rows can therefore be fewer than the server's count.
        page.results.erase(std::remove_if(page.results.begin(), page.results.end(),
                                          [](const VariantCategory &t) { return t.options.isEmpty(); }),
                           page.results.end());
        variantCategories = page;
    } catch (const FailureMessage &e) {
        if (self) {
            qWarning() << "variant list:" << e.text();
            SnackbarQueue::instance()->warning(e.text());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit variantListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> VariantController::loadmore()
{
    QPointer<VariantController> self(this);
    m_isLoadMore = true;
    emit variantListChanged();
    std::exception_ptr failure;
    try {
        // Thrown inside the try block on purpose of flow: the handler below keeps it, the busy
        // flag is cleared, and only then does it reach the caller.
        if (!variantCategories.links.next)
            throw std::runtime_error("the variant list has no next page");
        // Copied before the wait, since a get() that finishes in the meantime replaces
        // variantCategories and its links.
        const QString next = *variantCategories.links.next;
        VariantCategories page = co_await m_repository.loadMore(next);
        if (!self)
            co_return;
        variantCategories.appendPage(std::move(page));
    } catch (const FailureMessage &e) {
        if (self)
            SnackbarQueue::instance()->warning(e.text());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoadMore = false;
    emit variantListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

// Toggles one option. The ids keep the order in which they were chosen, and combineVariant() lists
// the options in that order.
void VariantController::setVariant(const QString &optionId)
{
    if (selectedOptionIds.contains(optionId))
        selectedOptionIds.removeAll(optionId);
    else
        selectedOptionIds.append(optionId);
    emit variantListChanged();
}

bool VariantController::checkOptionExist(const QList<Variant> &options) const
{
    return std::any_of(options.begin(), options.end(),
                       [this](const Variant &o) { return selectedOptionIds.contains(o.id); });
}

// Compares the number of chosen ids with the number of options, which works while an id is stored
// once: with two of three chosen, 2 differs from 3 and the answer is false. An empty list counts
// as fully chosen.
bool VariantController::checkAllVariant(const QList<Variant> &options) const
{
    qsizetype chosen = 0;
    for (const Variant &o : options)
        chosen += selectedOptionIds.count(o.id);
    return chosen == options.size();
}

// Clears the type's options when all of them are chosen, otherwise chooses all, including when
// only some were. The two helpers emit nothing, so the signal goes out once from here.
void VariantController::chooseAllVariantByCategory(const QList<Variant> &options, int typeIndex)
{
    if (checkAllVariant(options))
        removeAllVariant(typeIndex);
    else
        setAllVariant(typeIndex);
    emit variantListChanged();
}

void VariantController::removeAllVariant(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= variantCategories.results.size())
        return;
    for (const Variant &o : variantCategories.results.at(typeIndex).options)
        selectedOptionIds.removeAll(o.id);
}

void VariantController::setAllVariant(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= variantCategories.results.size())
        return;
    // Options chosen earlier are removed first, so no id ends up in the list twice and
    // checkAllVariant() keeps counting correctly.
    removeAllVariant(typeIndex);
    for (const Variant &o : variantCategories.results.at(typeIndex).options)
        selectedOptionIds.append(o.id);
}

// Copies each loaded type with only its chosen options, ordered by when they were chosen. A type
// with none chosen stays in the result with an empty option list; generateVariation() removes it.
QList<VariantCategory> VariantController::combineVariant() const
{
    QList<VariantCategory> combined;
    for (const VariantCategory &type : variantCategories.results) {
        VariantCategory c;
        c.code = type.code;
        c.id = type.id;
        c.name = type.name;
        c.created = type.created;
        c.updated = type.updated;
        for (const QString &id : selectedOptionIds)
            for (const Variant &o : type.options)
                if (o.id == id)
                    c.options.append(o);
        combined.append(c);
    }
    return combined;
}

QList<QStringList> VariantController::proccessVariation(const QList<QList<Variant>> &optionLists)
{
    QList<QStringList> names;
    for (const auto &options : optionLists) {
        QStringList list;
        for (const Variant &o : options)
            list.append(o.name);
        names.append(list);
    }
    return names;
}

// Builds the variation names and, as a side effect, records the types used in categoryVariant,
// which applyVariant() later returns. Size [S, M] and Color [Red] give "Red, S" and "Red, M",
// because Color sorts before Size.
QStringList VariantController::generateVariation(QList<VariantCategory> types)
{
    // A type without options would make the number of combinations zero, so it has to go before
    // they are built.
    types.erase(std::remove_if(types.begin(), types.end(), [](const VariantCategory &t) { return t.options.isEmpty(); }),
                types.end());
    // Stored before sorting, so categoryVariant keeps the order the caller passed in.
    categoryVariant = types;
    // This order decides the order of names inside each key. applyItemMatches() sorts an item's
    // options by category name too; if the two differed, stored items would no longer find their
    // variation.
    std::stable_sort(types.begin(), types.end(),
                     [](const VariantCategory &a, const VariantCategory &b) { return a.name < b.name; });
    QList<QList<Variant>> optionLists;
    for (const VariantCategory &t : types)
        optionLists.append(t.options);
    QStringList names;
    for (const QStringList &combination : PermutationAlgorithmStrings(proccessVariation(optionLists)).permutations())
        names.append(combination.join(QStringLiteral(", ")));
    return names;
}

// Rebuilds the variations from the current choice. Amounts and price texts entered before are
// discarded, and each new variation starts active with an empty price field.
void VariantController::setVariation()
{
    if (selectedOptionIds.isEmpty()) {
        SnackbarQueue::instance()->warning(QStringLiteral("Silahkan Pilih Variant"));
        return;
    }
    const QStringList names = generateVariation(combineVariant());
    variationForms.clear();
    variationPriceFields.clear();
    multiPriceVariation.clear();
    sellingPrices.clear();
    formSellingPrices.clear();
    allPriceField.clear();
    allPriceRangeField.clear();
    for (const QString &name : names) {
        variationForms.append(VariationForm(true, name));
        variationPriceFields.append(QString());
        multiPriceVariation.append(QString());
    }
    // When a stored product is open, its items are matched again, so variations that still exist
    // get their ids and prices back.
    if (!productItems.isEmpty())
        checkInitialVariant(productItems);
    emit variantListChanged();
}

// Loads a stored product's variations: its option ids become the current choice and its items are
// kept for later rebuilds by setVariation().
void VariantController::setVariants(const QList<Variation> &stored, const Product &opened)
{
    productItems.clear();
    selectedOptionIds.clear();
    product = opened;
    productItems.append(opened.products);
    QList<VariantCategory> types;
    for (const Variation &v : stored) {
        VariantCategory t;
        t.id = v.category.id.value_or(QString());
        t.name = v.category.name.value_or(QString());
        for (const VariantOptions &o : v.options) {
            t.options.append(Variant::fromJson(o.toJson()));
            selectedOptionIds.append(o.id);
        }
        types.append(t);
    }
    variationForms.clear();
    variationPriceFields.clear();
    for (const QString &name : generateVariation(types)) {
        // Variations start inactive here, unlike in setVariation(). Only those matched to a stored
        // item are switched on, so a combination the product does not have stays off.
        variationForms.append(VariationForm(false, name));
        variationPriceFields.append(QString());
    }
    checkInitialVariant(opened.products);
}

// Matching is postponed by kMatchDelayMs. The items are captured by value, so the callback does
// not depend on the caller's list still existing.
void VariantController::checkInitialVariant(QList<ProductVariantModel> items)
{
    Clock::instance()->singleShot(kMatchDelayMs, this, [this, items] { applyItemMatches(items); });
}

// Fills the variations from stored items by comparing name keys. An item with options Size S and
// Color Red gets the key "Red, S"; an item whose key has no variation is skipped.
void VariantController::applyItemMatches(const QList<ProductVariantModel> &items)
{
    // Keys of the variations once, so each item finds its match without a scan.
    QHash<QString, qsizetype> firstByName;
    // Runs backwards because insert() replaces an existing key: if positions 1 and 3 share a name,
    // 3 is stored first and then 1 overwrites it, so the first one wins.
    for (qsizetype i = variationForms.size() - 1; i >= 0; --i)
        firstByName.insert(variationForms.at(i).name, i);
    for (const ProductVariantModel &item : items) {
        QList<Variant> variants;
        for (const auto &v : item.variants)
            variants.append(Variant::fromJson(v.toObject()));
        std::stable_sort(variants.begin(), variants.end(), [](const Variant &a, const Variant &b) {
            return a.category.name.value_or(QString()) < b.category.name.value_or(QString());
        });
        QStringList names;
        for (const Variant &v : variants)
            names.append(v.name);
        const auto found = firstByName.constFind(names.join(QStringLiteral(", ")));
        if (found == firstByName.cend())
            continue;
        VariationForm &form = variationForms[*found];
        form.id = item.id;
        form.amount = item.unitPrice;
        form.isActive = true;
        form.isMultiPrice = !item.sellingPrices.isEmpty();
        form.variationSellingPrice = item.sellingPrices;
        // The price texts are a separate list, so the index is checked against its own length.
        if (*found < variationPriceFields.size())
            variationPriceFields[*found] = GFunction::formatCurrencyWithoutSymbol(item.unitPrice);
    }
    emit variantListChanged();
}

void VariantController::switchVariant(bool active, int index)
{
    if (index < 0 || index >= variationForms.size())
        return;
    variationForms[index].isActive = active;
    emit variantListChanged();
}

// Changes only the numeric amount, with empty text counting as 0. The price text is left alone and
// no signal is sent.
void VariantController::changeAmountVariant(const QString &text, int index)
{
    if (index < 0 || index >= variationForms.size())
        return;
    variationForms[index].amount = text.isEmpty() ? 0 : readAmount(text);
}

// Applies the common price field to the variations in one of three ways: a blank field clears
// texts and amounts, a price without selling price rows is set everywhere, and a price with rows
// also gives each variation those rows and a range text.
void VariantController::setAllPrice()
{
    // Both text lists are padded to the number of variations, since the loops below index them by
    // variation position.
    while (variationPriceFields.size() < variationForms.size())
        variationPriceFields.append(QString());
    while (multiPriceVariation.size() < variationForms.size())
        multiPriceVariation.append(QString());
    if (allPriceField.trimmed().isEmpty()) {
        for (qsizetype i = 0; i < variationForms.size(); ++i) {
            variationPriceFields[i].clear();
            variationForms[i].amount = 0;
        }
    } else if (const double price = readAmount(allPriceField); sellingPrices.isEmpty()) {
        // With no rows, a single price applies, so selling prices set on a variation earlier are
        // removed.
        for (qsizetype i = 0; i < variationForms.size(); ++i) {
            variationPriceFields[i] = GFunction::formatCurrencyWithoutSymbol(price);
            variationForms[i].amount = price;
            variationForms[i].variationSellingPrice.clear();
        }
    } else {
        // The common price takes part in the range too: price 10000 with rows of 8000 and 12500.5
        // gives "8.000 - 12.500,5".
        double lowest = price;
        double highest = price;
        for (const SellingPrice &row : sellingPrices) {
            lowest = std::min(lowest, row.price.amount);
            highest = std::max(highest, row.price.amount);
        }
        const QString range = rangeNumber(lowest) + QStringLiteral(" - ") + rangeNumber(highest);
        for (qsizetype i = 0; i < variationForms.size(); ++i) {
            VariationForm &form = variationForms[i];
            form.amount = price;
            form.variationSellingPrice = sellingPrices;
            // Inactive variations have already received the amount and rows above; only their
            // displayed texts are left unchanged.
            if (!form.isActive)
                continue;
            variationPriceFields[i] = QString::number(price, 'f', QLocale::FloatingPointShortest);
            multiPriceVariation[i] = range;
        }
    }
    emit variantListChanged();
}

// Without rows the result is the standard price alone. Otherwise the standard price is part of the
// range: 10000 with rows of 9000 and 12000 runs from 9000 to 12000. An empty standard field counts
// as 0, which then becomes the lower end when the rows are positive.
QString VariantController::getRangePriceVariant(const QList<SellingPrice> &rows) const
{
    const double standard = standardPriceField.isEmpty() ? 0 : readAmount(standardPriceField);
    if (rows.isEmpty())
        return GFunction::formatCurrency(standard);
    double lowest = standard;
    double highest = standard;
    for (const SellingPrice &row : rows) {
        lowest = std::min(lowest, row.price.amount);
        highest = std::max(highest, row.price.amount);
    }
    return GFunction::formatCurrency(lowest) + QStringLiteral(" - ") + GFunction::formatCurrency(highest);
}

QVariantMap VariantController::variantResult(const QList<VariationForm> &active, const QList<VariantCategory> &types)
{
    QJsonArray forms;
    for (const VariationForm &f : active) {
        QJsonObject o = f.toJson();
        if (!f.id)
            o.remove(QStringLiteral("id")); // a new variation has no stored item yet
        forms.append(o);
    }
    QJsonArray categories;
    for (const VariantCategory &t : types)
        categories.append(t.toJson());
    return {{QStringLiteral("variantFormData"), forms.toVariantList()},
            {QStringLiteral("categoryVariant"), categories.toVariantList()}};
}

// Needs at least two active variations; with fewer it warns and the screen stays open. The same
// result goes out through the signal and to the navigator as the closing value.
void VariantController::applyVariant()
{
    QList<VariationForm> active;
    for (const VariationForm &f : variationForms)
        if (f.isActive)
            active.append(f);
    if (active.size() < 2) {
        SnackbarQueue::instance()->warning(QStringLiteral("Aktifkan minimal 2 varian"));
        return;
    }
    const QVariantMap result = variantResult(active, categoryVariant);
    emit variantApplied(result);
    Navigator::instance().close(result);
}

// Loads an existing type into the form. Setting m_isEdit is what sends the next onSave() to
// updateVariant() instead of createVariant(). Names and drafts are filled together to keep their
// positions equal.
void VariantController::setFormField(const VariantCategory &type)
{
    editedCategory = type;
    typeNameField = type.name;
    m_isEdit = true;
    optionDrafts.clear();
    optionNameFields.clear();
    for (const Variant &o : type.options) {
        optionNameFields.append(o.name);
        optionDrafts.append(Variant::fromJson(o.toJson()));
    }
    emit variantCreateFormChanged();
}

// Only the random part is put in upper case: the name Red with the random code ab12 gives
// "Red-AB12".
QString VariantController::optionCode(const QString &name)
{
    return name + QLatin1Char('-') + GFunction::getRandomCode().toUpper();
}

// Text made only of spaces counts as empty. With no option fields the option test passes, as
// none_of is true for an empty list.
bool VariantController::validateTypeForm() const
{
    if (typeNameField.trimmed().isEmpty())
        return false;
    return std::none_of(optionNameFields.begin(), optionNameFields.end(),
                        [](const QString &f) { return f.trimmed().isEmpty(); });
}

// A new option row is added only when the type name and the existing rows are filled in, so blank
// rows do not pile up.
void VariantController::onAdd()
{
    if (validateTypeForm())
        addTextField();
}

void VariantController::addTextField()
{
    optionDrafts.append(Variant{});
    optionNameFields.append(QString());
    emit variantCreateFormChanged();
}

// Removes the draft and its text field together; otherwise the later rows would show the name of a
// different draft.
void VariantController::deleteField(int index)
{
    if (index < 0 || index >= optionDrafts.size())
        return;
    optionDrafts.removeAt(index);
    if (index < optionNameFields.size())
        optionNameFields.removeAt(index);
    emit variantCreateFormChanged();
}

void VariantController::changeNameVariant(const QString &text, int index)
{
    if (index < 0 || index >= optionDrafts.size())
        return;
    optionDrafts[index].name = text;
    if (index < optionNameFields.size())
        optionNameFields[index] = text;
    emit variantCreateFormChanged();
}

QCoro::Task<> VariantController::onSave()
{
    if (!validateTypeForm()) {
        // An invalid form sends nothing to the server; it switches on m_autovalidate and tells the
        // form to refresh.
        m_autovalidate = true;
        emit variantCreateFormChanged();
        co_return;
    }
    if (m_isEdit)
        co_await updateVariant();
    else
        co_await createVariant();
}

QCoro::Task<> VariantController::createVariant()
{
    QPointer<VariantController> self(this);
    co_await createCategory();
    // Reached only when the creation succeeded. A failure leaves through the await above, so the
    // form stays open with its contents.
    if (self)
        onBack();
}

// Sends the form as a new type, selects its options and puts it at the head of the loaded list. A
// failure clears the busy flag and passes on to the caller.
QCoro::Task<QList<VariantCategory>> VariantController::createCategory()
{
    QPointer<VariantController> self(this);
    m_isSaving = true;
    emit variantCreateFormChanged();
    QList<VariantForm> options;
    for (Variant &draft : optionDrafts) {
        // Each attempt gives the drafts fresh codes, whereas updateCategory() fills in only the
        // missing ones.
        draft.code = optionCode(draft.name);
        options.append(VariantForm::fromJson(draft.toJson()));
    }
    const VariantCategoryForm form(typeNameField, options);
    VariantCategory created;
    try {
        created = co_await m_repository.createCategory(form);
    } catch (...) {
        if (self) {
            m_isSaving = false;
            emit variantListChanged();
            emit variantCreateFormChanged();
        }
        throw;
    }
    if (!self)
        co_return QList<VariantCategory>();
    created.isNewData = true;
    // setVariant() is a toggle; the newly created ids are not chosen yet, so this call selects
    // them.
    for (const Variant &o : created.options)
        setVariant(o.id);
    createdCategories.append(created);
    // Types created in this controller come first. Those already in the results are skipped
    // because createdCategories holds them: with A created earlier and X loaded, creating B gives
    // A, B, X.
    QList<VariantCategory> list = createdCategories;
    for (const VariantCategory &t : variantCategories.results)
        if (!t.isNewData)
            list.append(t);
    variantCategories.results = list;
    m_isSaving = false;
    emit variantListChanged();
    emit variantCreateFormChanged();
    QList<VariantCategory> all = createdCategories;
    co_return all;
}

QCoro::Task<> VariantController::updateVariant()
{
    co_await updateCategory(false);
}

// Sends the edited type. A refusal containing "already used" leads to a dialog that can call this
// again with force set; other failures go to the caller, and success resets and closes the form.
QCoro::Task<> VariantController::updateCategory(bool force)
{
    QPointer<VariantController> self(this);
    m_isSaving = true;
    emit variantCreateFormChanged();
    // Options that already have a code keep it; only rows added in the form receive one.
    for (Variant &draft : optionDrafts)
        if (draft.code.isEmpty())
            draft.code = optionCode(draft.name);
    VariantCategory edited;
    edited.id = editedCategory ? editedCategory->id : QString();
    edited.name = typeNameField;
    edited.options = optionDrafts;
    edited.isForceUpdate = force;
    QString alreadyUsed;
    try {
        co_await m_repository.editCategory(edited);
    } catch (const FailureMessage &e) {
        if (!self)
            throw;
        m_isSaving = false;
        emit variantListChanged();
        emit variantCreateFormChanged();
        if (!e.text().contains(QStringLiteral("already used")))
            throw;
        // The text is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the dialog has to be awaited.
        alreadyUsed = e.text();
    } catch (...) {
        // The busy flag clears on every failure, or the save button would stay dead.
        if (self) {
            m_isSaving = false;
            emit variantCreateFormChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    if (!alreadyUsed.isEmpty()) {
        co_await showModalWarning(alreadyUsed);
        co_return;
    }
    m_isSaving = false;
    emit variantListChanged();
    emit variantCreateFormChanged();
    onBack();
}

QCoro::Task<> VariantController::showModalWarning(QString message)
{
    QPointer<VariantController> self(this);
    const QUrl page(QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml"));
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("force_update"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    // Only an answer that converts to true repeats the update with force. A dialog closed without
    // a value gives an invalid QVariant, which converts to false, so the form just stays open.
    if (self && answer.toBool())
        co_await updateCategory(true);
}

// Puts the form back to a new type with one blank option row, drops the selling prices entered so
// far, and then closes the screen.
bool VariantController::onBack()
{
    m_isSaving = false;
    optionDrafts = {Variant{}};
    optionNameFields = {QString()};
    typeNameField.clear();
    sellingPrices.clear();
    formSellingPrices.clear();
    m_isEdit = false;
    m_autovalidate = false;
    emit variantCreateFormChanged();
    Navigator::instance().close();
    return true;
}

// The type is taken by value, as its name is still needed for the message after the wait. Both
// outcomes close the top screen before showing their message; a failure is also rethrown so that
// deleteFromList() can clear its flag.
QCoro::Task<> VariantController::deleteCategory(VariantCategory type)
{
    QPointer<VariantController> self(this);
    try {
        co_await m_repository.deleteCategory(type.id);
    } catch (const FailureMessage &e) {
        if (self) {
            Navigator::instance().close();
            SnackbarQueue::instance()->warning(e.text());
        }
        throw;
    }
    if (!self)
        co_return;
    // The reload is not awaited, so the screen closes and the success message appears without
    // waiting for the new list.
    runDetached(get(listQuery()), QStringLiteral("variant list after a deletion"));
    Navigator::instance().close();
    SnackbarQueue::instance()->success(QLatin1Char('"') + type.name + QStringLiteral("\" ")
                                       + Lang::t(QStringLiteral("delete_success")));
}

void VariantController::setOpenSlideId(const QString &id)
{
    m_openSlideId = id;
    emit variantListChanged();
}

QVariantMap VariantController::typeAt(int index) const
{
    if (index < 0 || index >= variantCategories.results.size())
        return {};
    return variantCategories.results.at(index).toJson().toVariantMap();
}

void VariantController::startGet()
{
    runDetached(get(listQuery()), QStringLiteral("variant list"));
}

// The page size is 10 even for empty text, for which listQuery() alone would choose 20.
void VariantController::startSearch(const QString &text)
{
    QueryParam param = listQuery(text);
    param.perPage = 10;
    runDetached(get(param), QStringLiteral("variant search"));
}

// Returns whether a next page was started. It refuses while one is loading, without a next link,
// or once the loaded rows reach the count. As get() drops types without options, the rows can stay
// below the count, and then the missing link is what ends the paging.
bool VariantController::startLoadMore()
{
    const auto &next = variantCategories.links.next;
    if (m_isLoadMore || !next || next->isEmpty() || variantCategories.results.size() >= variantCategories.count)
        return false;
    runDetached(loadmore(), QStringLiteral("variant list, next page"));
    return true;
}

// editFromList() takes its own copy of the type, so it stays valid when the list is replaced while
// the form is open.
void VariantController::startEdit(int index)
{
    if (index < 0 || index >= variantCategories.results.size())
        return;
    runDetached(editFromList(variantCategories.results.at(index)), QStringLiteral("variant edit"));
}

// Fills the form before opening its screen, and reloads the first page of the unsearched list once
// the wait for that screen ends, whether or not anything was saved.
QCoro::Task<> VariantController::editFromList(VariantCategory type)
{
    QPointer<VariantController> self(this);
    setFormField(type);
    const QString route = QStringLiteral("/variant_create");
    const QVariant none;
    co_await Navigator::instance().push(route, none);
    if (!self)
        co_return;
    const QueryParam query = listQuery();
    co_await get(query);
}

void VariantController::clearOptionDrafts()
{
    optionDrafts.clear();
    optionNameFields.clear();
    emit variantCreateFormChanged();
}

void VariantController::startSave()
{
    // Ignores another press while a save is running. The flag is already off while the force
    // update dialog waits for an answer.
    if (m_isSaving)
        return;
    runDetached(onSave(), QStringLiteral("variant type save"));
}

void VariantController::setTypeName(const QString &text)
{
    // Setting the same text again sends no signal, so a text field bound to this value does not
    // trigger itself.
    if (text == typeNameField)
        return;
    typeNameField = text;
    emit variantCreateFormChanged();
}

// Rebuilds the type from the QML map. A QCoro task runs at once up to its first wait, so
// m_isDeleting is already set when this returns and a second call is refused.
void VariantController::startDelete(const QVariantMap &type)
{
    if (m_isDeleting)
        return;
    runDetached(deleteFromList(VariantCategory::fromJson(QJsonObject::fromVariantMap(type))),
                QStringLiteral("variant type deletion"));
}

QCoro::Task<> VariantController::deleteFromList(VariantCategory type)
{
    QPointer<VariantController> self(this);
    // A second tap on the dialog's confirm would delete again and close the screen below it.
    m_isDeleting = true;
    emit variantListChanged();
    // Any failure clears the flag before passing on, or later deletions would be refused by
    // startDelete().
    try {
        co_await deleteCategory(type);
    } catch (...) {
        if (self) {
            m_isDeleting = false;
            emit variantListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isDeleting = false;
    emit variantListChanged();
}
