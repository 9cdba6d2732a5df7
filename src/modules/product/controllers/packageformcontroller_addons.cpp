// The add-on panel of a package line: the component's add-on groups, the line's pending choice
// (committed only by the panel's save), the group ticks and the debounced search.
#include "modules/product/controllers/packageformcontroller.h"

#include "core/detached.h"
#include "core/gfunction/debouncer.h"
#include "core/http/dioservice.h"
#include "core/notifier.h"
#include "modules/product/repositories/productsrepository.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QUrl>

void PackageFormController::openAddOnPanel(int line)
{
    runDetached(addOnPanel(line), QStringLiteral("package add-on panel"));
}

QCoro::Task<> PackageFormController::addOnPanel(int line)
{
    if (!validLine(line) || !m_lines.at(line).product)
        co_return;
    QPointer<PackageFormController> self(this);
    // The panel starts from what the line holds.
    m_pendingAddOns[line] = m_lines.at(line).addOns;
    const QVariantMap props{{QStringLiteral("line"), line}};
    co_await Navigator::instance().showDialog(QUrl(addOnPanelPage), props);
    if (!self)
        co_return;
    // Only the panel's save keeps the pending choice; every other way out drops it.
    setSearchText(QString());
    if (validLine(line))
        m_pendingAddOns[line] = m_lines.at(line).addOns;
    emit changed();
}

void PackageFormController::startGetAddOns(int line)
{
    if (!validLine(line) || !m_lines.at(line).product)
        return;
    runDetached(getAddOns(m_lines.at(line).product->product.id.value_or(QString())),
                QStringLiteral("package add-on groups"));
}

QCoro::Task<> PackageFormController::getAddOns(QString catalogId)
{
    QPointer<PackageFormController> self(this);
    const quint64 load = ++m_addOnLoad;
    // The groups of an earlier component never show for this one, not even when the load fails.
    m_productAddOns.clear();
    m_filteredAddOns.clear();
    m_isLoadingAddOn = true;
    emit changed();
    QList<AddonCatalog> groups;
    QString failure;
    try {
        const ProductsRepository::Lookup found = co_await m_repository->getProduct(catalogId);
        if (found.product) {
            for (const QJsonValue &g : found.product->addOns)
                groups << AddonCatalog::fromJson(g.toObject());
        }
    } catch (...) {
        failure = failureText(std::current_exception());
        if (failure.isEmpty())
            failure = QStringLiteral("the add-ons could not be loaded");
    }
    if (!self || load != m_addOnLoad)
        co_return;
    m_productAddOns = groups;
    m_filteredAddOns = groups;
    m_isLoadingAddOn = false;
    if (!failure.isEmpty())
        Notifier::instance()->warning(failure);
    emit changed();
}

namespace {
std::optional<int> positionOf(const QList<ProductVariantModel> &list, const QString &id)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).id.value_or(QString()) == id)
            return i;
    return std::nullopt;
}
} // namespace

void PackageFormController::selectAddOn(const QVariantMap &option, int line)
{
    if (!validLine(line))
        return;
    ProductVariantModel picked = ProductVariantModel::fromJson(QJsonObject::fromVariantMap(option));
    const QString id = picked.id.value_or(QString());
    QList<ProductVariantModel> &pending = m_pendingAddOns[line];
    if (const auto at = positionOf(pending, id)) {
        pending.removeAt(*at);
    } else {
        picked.quantity.available = 1;
        for (const AddonCatalog &group : std::as_const(m_productAddOns)) {
            if (positionOf(group.options, id)) {
                picked.catalog = CatalogModel{group.catalog.id.value_or(QString()), group.catalog.code.value_or(QString()),
                                              group.catalog.name.value_or(QString())};
                break;
            }
        }
        pending.append(picked);
    }
    emit changed();
}

bool PackageFormController::isAddOnChosen(const QString &optionId, int line) const
{
    return validLine(line) && positionOf(m_pendingAddOns.at(line), optionId).has_value();
}

bool PackageFormController::isGroupChosen(int group, int line) const
{
    if (!validLine(line) || group < 0 || group >= m_filteredAddOns.size())
        return false;
    const AddonCatalog &g = m_filteredAddOns.at(group);
    const QString groupId = g.catalog.id.value_or(QString());
    qsizetype chosen = 0;
    for (const ProductVariantModel &o : m_pendingAddOns.at(line)) {
        if (o.catalog && o.catalog->id.value_or(QString()) == groupId)
            ++chosen;
    }
    return chosen == g.options.size();
}

void PackageFormController::toggleGroup(int group, int line)
{
    if (!validLine(line) || group < 0 || group >= m_filteredAddOns.size())
        return;
    const AddonCatalog g = m_filteredAddOns.at(group);
    const auto toggle = [&](const ProductVariantModel &o) { selectAddOn(o.toJson().toVariantMap(), line); };
    if (!isGroupChosen(group, line)) {
        for (const ProductVariantModel &o : g.options)
            if (isAddOnChosen(o.id.value_or(QString()), line))
                toggle(o);
    }
    for (const ProductVariantModel &o : g.options)
        toggle(o);
}

void PackageFormController::handleSearchPanel(const QString &typed)
{
    setSearchText(typed);
    QPointer<PackageFormController> self(this);
    m_debounce->run([self] {
        if (self)
            self->filterAddOns();
    });
}

void PackageFormController::filterAddOns()
{
    if (m_searchText.isEmpty()) {
        m_filteredAddOns = m_productAddOns;
    } else {
        m_filteredAddOns.clear();
        const QString wanted = m_searchText.toLower();
        for (const AddonCatalog &g : std::as_const(m_productAddOns))
            if (g.catalog.name.value_or(QString()).toLower().contains(wanted))
                m_filteredAddOns << g;
    }
    emit changed();
}

void PackageFormController::retryAddOns(int line)
{
    if (!m_searchText.isEmpty())
        handleSearchPanel(m_searchText);
    else
        startGetAddOns(line);
}

void PackageFormController::saveAddOns(int line)
{
    if (!validLine(line))
        return;
    m_lines[line].addOns = m_pendingAddOns.at(line);
    emit changed();
}

void PackageFormController::removeAddOn(int line, const QString &optionId)
{
    if (!validLine(line))
        return;
    const auto at = positionOf(m_pendingAddOns.at(line), optionId);
    if (!at)
        return;
    m_pendingAddOns[line].removeAt(*at);
    if (*at < m_lines.at(line).addOns.size())
        m_lines[line].addOns.removeAt(*at);
    emit changed();
}
