/*
 * Keeps the state behind the add-on screens: the loaded groups, the rows of the group form and the
 * option ids chosen for a product. The start methods run coroutines detached; these raise a busy
 * flag, await the repository, lower the flag and announce the change by signal. The controller may
 * be gone after an await, so each coroutine holds a QPointer to it and tests that before touching
 * members again. The form is filled by setFormField or starts with an empty row, is altered by the
 * change methods, and is turned into options to send by optionsOfRows. AddonTypeController holds
 * the separate fields of the option form.
 */
#include "modules/product-attributes/controllers/addoncontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "sync/downloadsets.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
// Closes the sheet an action was started from, unless it was closed (or covered) meanwhile.
void closeSheet(const QString &sheet)
{
    if (Navigator::instance().currentName() == sheet)
        Navigator::instance().close();
}

// Swaps the grouping and decimal marks, so the rupiah-style filter serves dot-decimal amounts too.
QString swapMarks(QString text)
{
    // Both marks are swapped in one pass, so 1,234.50 becomes 1.234,50; two plain replacements in
    // a row would leave only one kind of mark.
    for (QChar &c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}
} // namespace

const QString AddonController::alertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

AddonController::AddonController(QObject *parent)
    : QObject(parent)
{
}

AddonController &AddonController::to()
{
    Container &c = Container::instance();
    // The option form's controller goes in before the first AddonController, so whichever screen
    // comes first leaves both registered.
    if (!c.find<AddonController>())
        c.findOrPut<AddonTypeController>();
    return *c.findOrPut<AddonController>();
}

void AddonController::attachDownloads()
{
    // The lambda captures nothing and looks the controller up on each call, so it never holds a
    // pointer to a controller that is gone.
    DownloadSets::attachOpenList(QStringLiteral("add_ons"), {}, [] { emit AddonController::to().addonListChanged(); });
}

QueryParam AddonController::listQuery(const QString &search)
{
    QueryParam p;
    p.page = 1;
    p.perPage = 20;
    p.filter = QStringLiteral("&isort[category][name]=1&isort[name]=1");
    p.search = search;
    return p;
}

// --- the group list

QCoro::Task<> AddonController::get(QueryParam param)
{
    QPointer<AddonController> self(this);
    m_isLoading = true;
    emit addonListChanged();
    try {
        // Read into a local first, because page belongs to a controller that may have been
        // destroyed during the await.
        Addon read = co_await m_repository.getAddon(param);
        if (!self)
            co_return;
        page = read;
    } catch (const std::exception &e) {
        // The client's snackbar has shown the server's message; the list keeps what it had.
        qWarning() << "add-on list:" << e.what();
    }
    if (!self)
        co_return;
    // Reached after success and after a logged failure alike, so the loading mark goes out in both
    // cases.
    m_isLoading = false;
    emit addonListChanged();
}

QCoro::Task<> AddonController::loadMore()
{
    const QString next = page.links.next.value_or(QString());
    if (next.isEmpty()) // the last page: asking "" would read the server's root
        co_return;
    QPointer<AddonController> self(this);
    m_isLoadMore = true;
    emit addonListChanged();
    // A failure other than a ServerError is held here and thrown again at the end, after the flag
    // is lowered and the signal sent. A ServerError ends in the snackbar and goes no further.
    std::exception_ptr failure;
    try {
        Addon more = co_await m_repository.loadMore(next);
        if (!self)
            co_return;
        page.appendPage(std::move(more));
    } catch (const ServerError &e) {
        if (self)
            SnackbarQueue::instance()->info(e.error().message, 5000);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoadMore = false;
    emit addonListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

// The group is taken by value: startDelete passes an element of page.results, which the reload
// replaces while the name is still needed for the last message.
QCoro::Task<> AddonController::deleteGroup(Product group)
{
    QPointer<AddonController> self(this);
    // Read before the first await, while the sheet is still on top; closeSheet compares against it
    // later.
    const QString sheet = Navigator::instance().currentName();
    m_isDeleting = true;
    emit addonListChanged();
    const QString id = group.id.value_or(QString());
    try {
        co_await m_repository.deleteAddon(id);
    } catch (const ServerError &e) {
        const QString message = e.error().message;
        if (self) {
            m_isDeleting = false;
            emit addonListChanged();
            closeSheet(sheet);
            SnackbarQueue::instance()->warning(message);
        }
        throw;
    } catch (...) {
        if (self) {
            m_isDeleting = false;
            emit addonListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isDeleting = false;
    const QueryParam first = listQuery();
    // get logs a failed request instead of throwing it, so the sheet still closes and the success
    // message still shows when only the reload fails.
    co_await get(first);
    if (!self)
        co_return;
    closeSheet(sheet);
    const QString text = QLatin1Char('"') + group.name.value_or(QString()) + QStringLiteral("\" ")
        + Lang::t(QStringLiteral("delete_success"));
    SnackbarQueue::instance()->success(text);
}

// The result is true or an exception, never false, so callers must be ready for a throw.
QCoro::Task<bool> AddonController::changeStatus(Product group)
{
    QPointer<AddonController> self(this);
    m_isStatusBusy = true;
    emit addonListChanged();
    try {
        co_await m_repository.editAddon(group);
    } catch (...) {
        if (self) {
            m_isStatusBusy = false;
            emit addonListChanged();
        }
        throw;
    }
    if (self) {
        m_isStatusBusy = false;
        emit addonListChanged();
    }
    co_return true;
}

// --- the screens' starters

void AddonController::startGet(int perPage, const QString &search)
{
    // The given perPage replaces the 20 of listQuery; the page stays 1, so this starts the list
    // over.
    QueryParam param = listQuery(search);
    param.perPage = perPage;
    runDetached(get(param), QStringLiteral("add-on list"));
}

bool AddonController::canLoadMore() const
{
    // More can be loaded while fewer groups are held than the server counts, a next link exists
    // and no load is running: 20 held of 45 with a link gives true.
    return page.results.size() < page.count && !page.links.next.value_or(QString()).isEmpty() && !m_isLoadMore;
}

void AddonController::startLoadMore()
{
    if (canLoadMore())
        runDetached(loadMore(), QStringLiteral("add-on next page"));
}

int AddonController::indexOfGroup(const QString &groupId) const
{
    // The answer is -1 when no loaded group has the id; the callers here test for that before they
    // use it as an index.
    for (int i = 0; i < page.results.size(); ++i) {
        if (page.results.at(i).id.value_or(QString()) == groupId)
            return i;
    }
    return -1;
}

QVariantMap AddonController::groupAt(int index) const
{
    // An index outside the loaded groups gives an empty map, so QML reads undefined fields instead
    // of another group's.
    if (index < 0 || index >= page.results.size())
        return {};
    const Product &g = page.results.at(index);
    QStringList options;
    for (const ProductVariantModel &o : g.products)
        options << setName(o.name);
    return {{QStringLiteral("id"), g.id.value_or(QString())},
            {QStringLiteral("name"), g.name.value_or(QString())},
            {QStringLiteral("is_active"), g.isActive},
            {QStringLiteral("options"), options}};
}

void AddonController::startEdit(const QString &groupId)
{
    const int index = indexOfGroup(groupId);
    if (index >= 0)
        runDetached(editFromSheet(page.results.at(index)), QStringLiteral("add-on group edit"));
}

// The group is a copy, since the list it came from may be reloaded while the form is open.
QCoro::Task<> AddonController::editFromSheet(Product group)
{
    QPointer<AddonController> self(this);
    Navigator::instance().close();
    // The form is filled before it is pushed, so the page finds its rows and the edited group
    // ready.
    setFormField(group);
    const QString form = QStringLiteral("/addon_create");
    const QVariant noArgument;
    co_await Navigator::instance().push(form, noArgument);
    if (!self)
        co_return;
    const QueryParam first = listQuery();
    co_await get(first);
}

void AddonController::startSwitchStatus(const QString &groupId)
{
    // A second tap while a change is on its way is ignored; it would flip the value straight back.
    if (!m_isStatusBusy)
        runDetached(switchStatus(groupId), QStringLiteral("add-on group status"));
}

QCoro::Task<> AddonController::switchStatus(QString groupId)
{
    QPointer<AddonController> self(this);
    const QString sheet = Navigator::instance().currentName();
    const int index = indexOfGroup(groupId);
    if (index < 0)
        co_return;
    // Switched in memory first: the badge shows it, even when the server refuses.
    page.results[index].isActive = !page.results.at(index).isActive;
    // The index is not used after this copy, because the list may be replaced while the request
    // runs.
    const Product changed = page.results.at(index);
    emit addonListChanged();
    // A refusal throws out of here, so the reload and the closing are skipped and the sheet stays
    // open.
    co_await changeStatus(changed);
    if (!self)
        co_return;
    const QueryParam first = listQuery();
    co_await get(first);
    if (!self)
        co_return;
    closeSheet(sheet);
}

void AddonController::startDelete(const QString &groupId)
{
    const int index = indexOfGroup(groupId);
    if (index >= 0 && !m_isDeleting)
        runDetached(deleteGroup(page.results.at(index)), QStringLiteral("add-on group delete"));
}

void AddonController::startSave()
{
    if (m_isSaving)
        return;
    // A set editedGroup means the form holds a stored group and the save is an edit; handleBack
    // clears it, so the next save creates.
    if (editedGroup)
        runDetached(editCategory(false), QStringLiteral("add-on group edit"));
    else
        runDetached(createCategory(), QStringLiteral("add-on group create"));
}

QString AddonController::rowName(int index) const
{
    // value() gives an empty string for an index out of range, so a view asking for a row just
    // removed gets no error.
    return nameFields.value(index);
}

QString AddonController::rowPrice(int index) const
{
    return priceFields.value(index);
}

void AddonController::setGroupName(const QString &name)
{
    // An unchanged name sends no signal, which stops a text field bound in both directions from
    // setting itself off again.
    if (name == groupNameField)
        return;
    groupNameField = name;
    emit addonFormSectionChanged();
}

QString AddonController::editPrice(const QString &oldText, const QString &newText) const
{
    return editedPrice(oldText, newText, companyUsesDecimalComma());
}

QString AddonController::editedPrice(const QString &oldText, const QString &newText, bool decimalComma)
{
    // A shown price carries the currency in front; the edited text goes on without it.
    const auto plain = [decimalComma](const QString &text) {
        // In "Rp 12.500" the last space is at 2, so "12.500" remains; without a space lastIndexOf
        // gives -1 and mid(0) keeps the whole text.
        const QString number = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
        return decimalComma ? number : swapMarks(number);
    };
    const EditValue edited = GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(plain(oldText)),
                                                                         EditValue::caretAtEnd(plain(newText)));
    // With a decimal point, 1,234.5 enters the filter as 1.234,5, so its result has to be swapped
    // back.
    return decimalComma ? edited.text : swapMarks(edited.text);
}

// --- the group form

void AddonController::resetRows()
{
    // rows, priceFields and nameFields run in parallel: one index means the same row in all three,
    // so they must grow and shrink together. A fresh form has one empty row.
    rows = {AddonForm{}};
    priceFields = {QString()};
    nameFields = {QString()};
}

void AddonController::setFormField(const Product &group)
{
    m_isEdit = true;
    editedGroup = group;
    const QString groupName = group.name.value_or(QString());
    groupNameField = groupName;
    rows.clear();
    priceFields.clear();
    nameFields.clear();
    // The row keeps the stored name without its group's prefix, so a save gives it back unchanged.
    const QString prefix = groupName + QStringLiteral(" - ");
    for (const ProductVariantModel &o : group.products) {
        AddonForm row;
        row.id = o.id;
        row.code = o.code;
        // With group "Topping", the option "Topping - Semi-Hot" becomes "Semi-Hot", where setName
        // would cut at the inner hyphen and give "Hot". Names without the prefix fall back to
        // setName.
        row.name = !groupName.isEmpty() && o.name.startsWith(prefix) ? o.name.mid(prefix.size()) : setName(o.name);
        row.amount = o.unitPrice;
        row.isSalable = o.isSalable;
        row.isPurchasable = o.isPurchasable;
        rows.append(row);
        // The shown text is kept beside the number in row.amount, so a price left untouched is
        // saved without being parsed back.
        priceFields.append(GFunction::formatCurrency(o.unitPrice));
        nameFields.append(row.name);
    }
    emit addonFormSectionChanged();
}

bool AddonController::addAddonType()
{
    // A further row is given only when the group name and each present row's name are more than
    // blanks; otherwise validation is switched on so the form can show what is missing.
    bool valid = !groupNameField.trimmed().isEmpty();
    for (const AddonForm &row : rows)
        valid = valid && !row.name.trimmed().isEmpty();
    if (!valid) {
        m_validateOnChange = true;
        emit addonFormSectionChanged();
        return false;
    }
    addTextField();
    return true;
}

void AddonController::addTextField()
{
    rows.append(AddonForm{});
    priceFields.append(QString());
    nameFields.append(QString());
    emit addonFormSectionChanged();
}

void AddonController::deleteField(int index)
{
    // The last remaining row may be removed too, which leaves the form with none.
    if (index < 0 || index >= rows.size())
        return;
    rows.removeAt(index);
    priceFields.removeAt(index);
    nameFields.removeAt(index);
    emit addonFormSectionChanged();
}

void AddonController::changeNameAddon(const QString &text, int index)
{
    if (index < 0 || index >= rows.size())
        return;
    // rows holds what is saved and nameFields what is shown, so a change has to reach both.
    rows[index].name = text;
    nameFields[index] = text;
    emit addonFormSectionChanged();
}

void AddonController::changeAmountAddon(const QString &text, int index)
{
    if (index < 0 || index >= rows.size())
        return;
    // The amount is parsed on each change while the text stays as given. A price typed and then
    // emptied becomes 0, unlike one never touched, which stays unset.
    rows[index].amount = readAmount(text, companyUsesDecimalComma());
    priceFields[index] = text;
    emit addonFormSectionChanged();
}

bool AddonController::companyUsesDecimalComma()
{
    // The same choice formatCurrency makes when it shows an amount.
    return CompanyFormat::current()->currencyCode() == u"IDR";
}

double AddonController::readAmount(const QString &text, bool decimalComma)
{
    if (text.trimmed().isEmpty())
        return 0;
    // Trimmed before the cut at the last space, since a trailing space would otherwise leave
    // nothing of the number.
    QString number = text.trimmed();
    number = number.mid(number.lastIndexOf(QLatin1Char(' ')) + 1);
    if (decimalComma) {
        number.remove(QLatin1Char('.'));
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        number.remove(QLatin1Char(','));
    }
    return number.toDouble();
}

QList<ProductVariantModel> AddonController::optionsOfRows(bool forEdit) const
{
    QList<ProductVariantModel> options;
    for (const AddonForm &row : rows) {
        ProductVariantModel o;
        // The group name goes back in front, the reverse of setFormField: "Topping" and "Cheese"
        // are sent as "Topping - Cheese". Renaming the group thus renames its options as well.
        o.name = groupNameField + QStringLiteral(" - ") + row.name;
        // A price never typed is sent as null.
        o.unitPrice = o.unitPriceGross = row.amount.value_or(std::nan(""));
        o.isActive = true;
        o.isAddOn = true;
        o.isTrackedAsInventory = false;
        // An edit sends back the id, code and sale flags that the row kept from the stored option;
        // a create marks each option salable and purchasable.
        if (forEdit) {
            o.id = row.id;
            o.code = row.code.value_or(QString());
            o.isSalable = row.isSalable;
            o.isPurchasable = row.isPurchasable;
        } else {
            o.isSalable = o.isPurchasable = true;
        }
        options.append(o);
    }
    return options;
}

QCoro::Task<> AddonController::createCategory()
{
    QPointer<AddonController> self(this);
    m_isSaving = true;
    emit addonFormSectionChanged();
    Product group;
    group.isAddOn = true;
    group.name = groupNameField;
    group.code = GFunction::getNumberCode();
    group.products = optionsOfRows(false);
    Product created;
    try {
        created = co_await m_repository.createAddon(group);
    } catch (...) {
        // The fields keep what was typed, so the user can correct it and save again; the exception
        // goes on to the caller.
        if (self) {
            m_isSaving = false;
            m_validateOnChange = true;
            emit addonFormSectionChanged();
            emit addonListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    created.isNewData = true;
    // setAddon toggles, so an id not chosen yet becomes chosen: a new group's options start out
    // selected for the product.
    for (const ProductVariantModel &o : created.products)
        setAddon(o.id.value_or(QString()));
    createdGroups.append(created);
    // Groups created here stand first, in order of creation, then the loaded ones not marked new;
    // skipping marked ones keeps an earlier creation from showing twice. With A created before and
    // B now, the list A, X, Y becomes A, B, X, Y.
    QList<Product> listed = createdGroups;
    for (const Product &g : page.results) {
        if (!g.isNewData)
            listed.append(g);
    }
    page.results = listed;
    m_isSaving = false;
    handleBack();
    emit addonFormSectionChanged();
    emit addonListChanged();
}

QCoro::Task<> AddonController::editCategory(bool isForceUpdate)
{
    QPointer<AddonController> self(this);
    m_isSaving = true;
    emit addonFormSectionChanged();
    // Starts from the stored group so that fields the form doesn't hold are sent back as they
    // were; only the options, the name and the two flags are replaced.
    Product group = editedGroup.value_or(Product{});
    group.products = optionsOfRows(true);
    group.name = groupNameField;
    group.isAddOn = true;
    group.isForceUpdate = isForceUpdate;
    try {
        co_await m_repository.editAddon(group);
    } catch (const ServerError &e) {
        const QString message = e.error().message;
        if (self) {
            m_isSaving = false;
            m_validateOnChange = true;
            emit addonFormSectionChanged();
            // This refusal is told from others by its wording alone, and only it offers the forced
            // save. The dialog runs detached because co_await is not allowed in a catch block and
            // the exception must still go on.
            if (message.contains(QStringLiteral("already used")))
                runDetached(showModalWarning(message), QStringLiteral("add-on force update"));
        }
        throw;
    } catch (...) {
        if (self) {
            m_isSaving = false;
            emit addonFormSectionChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isSaving = false;
    emit addonFormSectionChanged();
    handleBack();
}

QCoro::Task<> AddonController::showModalWarning(QString message)
{
    QPointer<AddonController> self(this);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("force_update"))}};
    const QUrl dialog(alertPage);
    const QVariant answer = co_await Navigator::instance().showDialog(dialog, props);
    // A dialog closed without an answer gives an empty QVariant, which converts to false and
    // counts as a cancel.
    if (!self || !answer.toBool())
        co_return;
    try {
        // A refused save does not reach handleBack, so the form still holds its rows and the
        // edited group for this second try.
        co_await editCategory(true);
    } catch (const std::exception &e) {
        qWarning() << "add-on forced save:" << e.what();
    }
}

bool AddonController::handleBack()
{
    m_isSaving = false;
    m_isEdit = false;
    groupNameField.clear();
    resetRows();
    // Without this reset, the next save from an empty form would be sent as an edit of the old
    // group.
    editedGroup.reset();
    m_validateOnChange = false;
    emit addonFormSectionChanged();
    emit addonListChanged();
    Navigator::instance().close();
    return true;
}

// --- the choice for a product

void AddonController::setAddon(const QString &optionId)
{
    // removeOne is false when the id was not chosen, and only then is it added. The list keeps the
    // order of choosing, which applyAddon follows.
    if (!selectedIds.removeOne(optionId))
        selectedIds.append(optionId);
    emit addonListChanged();
}

void AddonController::setAddons(const QList<AddonCatalog> &addOns)
{
    // The groups are kept whole beside the ids, because an id alone can't bring back an option
    // that isn't loaded. Any former choice is dropped.
    presetGroups = addOns;
    selectedIds.clear();
    for (const AddonCatalog &c : addOns) {
        for (const ProductVariantModel &o : c.options)
            selectedIds.append(o.id.value_or(QString()));
    }
    emit addonListChanged();
    emit addonFormSectionChanged();
}

bool AddonController::checkAllAdon(const QList<ProductVariantModel> &options) const
{
    // An empty list counts as fully chosen, 0 of 0.
    qsizetype chosen = 0;
    for (const ProductVariantModel &o : options)
        chosen += selectedIds.contains(o.id.value_or(QString())) ? 1 : 0;
    return chosen == options.size();
}

bool AddonController::checkOptionExist(const QList<ProductVariantModel> &options) const
{
    for (const ProductVariantModel &o : options) {
        if (selectedIds.contains(o.id.value_or(QString())))
            return true;
    }
    return false;
}

void AddonController::chooseAllnddonByCategory(const QList<ProductVariantModel> &options, int index)
{
    if (checkAllAdon(options))
        removeAllAddon(index);
    else
        setAllAddon(index);
    emit addonListChanged();
}

void AddonController::removeAllAddon(int index)
{
    if (index < 0 || index >= page.results.size())
        return;
    for (const ProductVariantModel &o : page.results.at(index).products)
        selectedIds.removeAll(o.id.value_or(QString()));
}

void AddonController::setAllAddon(int index)
{
    if (index < 0 || index >= page.results.size())
        return;
    // Removing first prevents doubles: with b already chosen, a group of a, b, c ends as a, b, c
    // and not b, a, b, c.
    removeAllAddon(index);
    for (const ProductVariantModel &o : page.results.at(index).products)
        selectedIds.append(o.id.value_or(QString()));
}

QList<AddonCatalog> AddonController::applyAddon()
{
    QList<AddonCatalog> result;
    QVariantList shown;
    // Each loaded group gives an entry even with no option chosen, so a receiver can see that it
    // was emptied. The outer loop over selectedIds puts the options in the order they were chosen.
    for (const Product &group : page.results) {
        AddonCatalog c = AddonCatalog::ofGroup(group);
        for (const QString &id : selectedIds) {
            for (const ProductVariantModel &o : group.products) {
                if (o.id.value_or(QString()) == id)
                    c.options.append(o);
            }
        }
        result.append(c);
        shown.append(c.toJson().toVariantMap());
    }
    // A group of the product that no loaded page holds keeps its options that are still chosen.
    QSet<QString> loadedOptions;
    // An option listed under a loaded group is skipped for the held groups below, so one that now
    // sits in another group is not given twice.
    for (const Product &group : std::as_const(page.results))
        for (const ProductVariantModel &o : group.products)
            loadedOptions.insert(o.id.value_or(QString()));
    for (const AddonCatalog &held : std::as_const(presetGroups)) {
        const QString groupId = held.catalog.id.value_or(QString());
        const bool loaded = std::any_of(page.results.cbegin(), page.results.cend(),
                                        [&](const Product &g) { return g.id.value_or(QString()) == groupId; });
        if (loaded)
            continue;
        AddonCatalog c;
        c.catalog = held.catalog;
        for (const QString &id : std::as_const(selectedIds)) {
            for (const ProductVariantModel &o : held.options) {
                if (o.id.value_or(QString()) == id && !loadedOptions.contains(id))
                    c.options.append(o);
            }
        }
        // Unlike a loaded group, a held one with nothing left chosen is dropped.
        if (c.options.isEmpty())
            continue;
        result.append(c);
        shown.append(c.toJson().toVariantMap());
    }
    // The same choice goes out by signal, as the result of the closing page and as the return
    // value for C++ callers.
    emit addonApplied(shown);
    Navigator::instance().close(shown);
    return result;
}

QString AddonController::setName(const QString &storedName)
{
    // "Topping - Cheese" has two pieces and gives "Cheese"; from three pieces on the third is
    // taken, so "A - B - C" gives "C". A name without a hyphen comes back whole.
    const QStringList pieces = storedName.split(QLatin1Char('-'));
    if (pieces.size() < 2)
        return storedName;
    return (pieces.size() == 2 ? pieces.at(1) : pieces.at(2)).trimmed();
}

// --- the option form

AddonTypeController::AddonTypeController(QObject *parent)
    : QObject(parent)
{
}

void AddonTypeController::openOption(const QVariant &argument)
{
    const QVariantMap option = argument.toMap();
    const QString word = option.value(QStringLiteral("title")).toString();
    // The opener's mode word, in whichever language it was shown when the form was opened.
    bool editing = !word.isEmpty() && word == Lang::t(QStringLiteral("edit"));
    for (const QHash<QString, QString> &texts : LangConfig::keys())
        editing = editing || (!word.isEmpty() && texts.value(QStringLiteral("edit")) == word);
    // find is used and not to(), so opening the option form does not itself create an
    // AddonController.
    if (AddonController *addons = Container::instance().find<AddonController>())
        addons->isCreateOption = !editing;
    if (editing) {
        const ProductVariantModel o = ProductVariantModel::fromJson(QJsonObject::fromVariantMap(option));
        id = o.id.value_or(QString());
        nameField = o.name;
        quantityField = QString::number(o.quantity.onHand);
        unitNameField = o.unit.name;
        // Rounded to a whole amount and written without an exponent; the default format would show
        // 12500000 as 1.25e+07.
        priceField = QString::number(std::round(o.unitPrice), 'f', 0);
    }
    title = word + QLatin1Char(' ');
    // A missing category passes through as an empty map and then an empty string, so titleAddon is
    // simply empty.
    titleAddon = option.value(QStringLiteral("category")).toMap().value(QStringLiteral("name")).toString();
    emit addonTypeFormEditSectionChanged();
}

void AddonTypeController::selectUnit(const QVariantMap &unit)
{
    // Only the unit's name is taken from the picked entry; a map without one empties the field.
    unitNameField = unit.value(QStringLiteral("name")).toString();
    emit addonTypeFormEditSectionChanged();
}

QString AddonTypeController::editPrice(const QString &oldText, const QString &newText) const
{
    return AddonController::editedPrice(oldText, newText, AddonController::companyUsesDecimalComma());
}

// Resets the flags only; the field texts stay as they were.
void AddonTypeController::onClose()
{
    isLoading = false;
    isUnitOpen = false;
    closed = true;
}
