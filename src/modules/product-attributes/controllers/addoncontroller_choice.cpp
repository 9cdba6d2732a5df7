/*
 * Serves the screen on which a product's add-on options are chosen. Loaded groups become plain
 * maps, computed afresh from page.results and selectedIds on each call, so the maps hold no state
 * of their own. The product name kept in sourceName later names a new group. Reads and edits run
 * as detached coroutines that the screen does not wait for.
 */
#include "modules/product-attributes/controllers/addoncontroller.h"

#include "core/detached.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

void AddonController::setProductNameText(const QString &name)
{
    // An unchanged name stops here, so a binding that writes the same text back causes no further
    // signal.
    if (name == sourceName)
        return;
    sourceName = name;
    emit addonListChanged();
}

QVariantMap AddonController::choiceGroupAt(int index) const
{
    if (index < 0 || index >= page.results.size())
        return {};
    const Product &g = page.results.at(index);
    QVariantList options;
    for (const ProductVariantModel &o : g.products) {
        // An option without an id is listed under an empty one. With options a and b and
        // selectedIds holding only a, chosen is true for a and false for b.
        const QString id = o.id.value_or(QString());
        options.append(QVariantMap{{QStringLiteral("id"), id},
                                   {QStringLiteral("label"), setName(o.name)},
                                   {QStringLiteral("chosen"), selectedIds.contains(id)}});
    }
    return {{QStringLiteral("id"), g.id.value_or(QString())},
            {QStringLiteral("name"), g.name.value_or(QString())},
            {QStringLiteral("isNewData"), g.isNewData},
            {QStringLiteral("allChosen"), checkAllAdon(g.products)},
            {QStringLiteral("anyChosen"), checkOptionExist(g.products)},
            {QStringLiteral("options"), options}};
}

void AddonController::chooseAllAt(int index)
{
    if (index >= 0 && index < page.results.size())
        chooseAllnddonByCategory(page.results.at(index).products, index);
}

void AddonController::startChoice()
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = QString();
    runDetached(get(param), QStringLiteral("add-on choice"));
}

void AddonController::startChoiceRefresh()
{
    // The read below does not wait for this download to end.
    runDetached(Sync::runSet(QStringLiteral("add_ons")), QStringLiteral("add-on download"));
    startChoice();
}

void AddonController::prepareCreateGroup()
{
    // Edit mode and the edited group are dropped first, so nothing of an earlier edit reaches the
    // new group. A sourceName of "Tea" gives "Add-On Tea".
    m_isEdit = false;
    editedGroup.reset();
    resetRows();
    setGroupName(QStringLiteral("Add-On ") + sourceName);
    emit addonFormSectionChanged();
}

void AddonController::startEditFromChoice(int index)
{
    if (index >= 0 && index < page.results.size())
        runDetached(editFromChoice(page.results.at(index)), QStringLiteral("add-on group edit"));
}

// The group is taken by value because page.results may be replaced while the form is open.
QCoro::Task<> AddonController::editFromChoice(Product group)
{
    QPointer<AddonController> self(this);
    setFormField(group);
    const QString form = QStringLiteral("/addon_create");
    const QVariant noArgument;
    co_await Navigator::instance().push(form, noArgument);
    // The controller may be destroyed while the form is open, and get would then run on a dead
    // object.
    if (!self)
        co_return;
    QueryParam param;
    param.page = 1;
    param.perPage = 20;
    param.search = QString();
    param.filter = QStringLiteral("&isort[category][name]=1");
    co_await get(param);
}
