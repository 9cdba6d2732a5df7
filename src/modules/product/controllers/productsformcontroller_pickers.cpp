#include "modules/product/controllers/productsformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/product-attributes/controllers/unitscontroller.h"
#include "records/addon/addon.h"

#include <QJSValue>
#include <QJsonArray>
#include <QPointer>

void ProductsFormController::selectProductCategory(const QVariantMap &category)
{
    product.category = ProductCategory::fromJson(QJsonObject::fromVariantMap(category));
    m_category = product.category.name;
    m_isTrackInventory = product.category.isTrackedAsInventory;
    emit productFormSectionChanged();
}

void ProductsFormController::selectProductBaseUnit(const QVariantMap &unit, bool isBack)
{
    Q_UNUSED(isBack) // the picker sheet closes itself after a choice
    selectProductBaseUnit(Unit::fromJson(QJsonObject::fromVariantMap(unit)));
}

void ProductsFormController::selectProductBaseUnit(const Unit &unit)
{
    product.unit = unit;
    m_baseUnit = unit.name;
    emit productFormSectionChanged();
}

QCoro::Task<> ProductsFormController::setDefaultBaseUnit()
{
    QPointer<ProductsFormController> self(this);
    UnitsController *units = Container::instance().findOrPut<UnitsController>();
    QueryParam query;
    query.search = QStringLiteral("Pcs");
    co_await units->get(query);
    if (!self)
        co_return;
    const QList<Unit> found = units->unitsList();
    if (!found.isEmpty())
        selectProductBaseUnit(found.first());
}

void ProductsFormController::startSetDefaultBaseUnit()
{
    runDetached(setDefaultBaseUnit(), QStringLiteral("product form default unit"));
}

void ProductsFormController::selectProductTax(const QVariantMap &tax)
{
    const QJsonObject chosen = QJsonObject::fromVariantMap(tax);
    SellingTaxes t;
    t.id = chosen.value(QStringLiteral("id")).toString();
    t.code = chosen.value(QStringLiteral("code")).toString();
    t.name = chosen.value(QStringLiteral("name")).toString();
    t.rate = qint64(chosen.value(QStringLiteral("rate")).toDouble());
    product.sellingTaxes = {t};
    m_taxPicked = true;
    m_tax = t.name;
    emit productFormSectionChanged();
}

void ProductsFormController::setProductImage(const QString &file)
{
    m_productImage = file;
    emit productFormSectionChanged();
}

void ProductsFormController::removeProductImage()
{
    m_productImage.clear();
    emit productFormSectionChanged();
}

void ProductsFormController::addRestrictedOutlet(const QVariantMap &outlet)
{
    const IdCodeNameGeneral chosen = IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(outlet));
    for (const IdCodeNameGeneral &o : std::as_const(restrictedOutlets))
        if (o.id == chosen.id)
            return;
    restrictedOutlets.append(chosen);
    emit productFormSectionChanged();
}

void ProductsFormController::removeRestrictedOutlet(const QVariantMap &outlet)
{
    const IdCodeNameGeneral gone = IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(outlet));
    restrictedOutlets.removeIf([&](const IdCodeNameGeneral &o) { return o.id == gone.id; });
    emit productFormSectionChanged();
}

void ProductsFormController::clearRestrictedOutlet()
{
    restrictedOutlets.clear();
    emit productFormSectionChanged();
}

void ProductsFormController::setAddon(const QVariant &given)
{
    const QVariant groups = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    if (groups.typeId() != QMetaType::QVariantList)
        return;
    QJsonArray kept;
    for (const QVariant &g : groups.toList()) {
        const QJsonObject group = QJsonObject::fromVariantMap(g.toMap());
        if (AddonCatalog::fromJson(group).options.isEmpty())
            continue;
        kept.append(AddonCatalog::fromJson(group).toJson());
    }
    product.addOns = kept;
    product.isUseAddOn = !kept.isEmpty();
    emit productFormSectionChanged();
}
