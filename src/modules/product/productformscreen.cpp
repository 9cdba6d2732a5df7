#include "modules/product/productformscreen.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/controllers/productsformcontroller.h"
#include "modules/product/productformhooks.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

QString ProductFormScreen::formatPrice(const QString &oldText, const QString &newText) const
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText))
        .text;
}

namespace {
QCoro::Task<> scanInto(QPointer<ProductFormScreen> self, QJSValue apply)
{
    const std::optional<QString> code = co_await ProductFormHooks::scanProductCode();
    if (self && code && apply.isCallable())
        apply.call({QJSValue(*code)});
}
} // namespace

void ProductFormScreen::scanCode(const QJSValue &apply)
{
    runDetached(scanInto(QPointer<ProductFormScreen>(this), apply), QStringLiteral("product code scan"));
}

QUrl ProductFormScreen::outletChooserPage() const
{
    const QUrl installed = ProductFormHooks::outletChooserPage();
    return installed.isEmpty() ? QUrl(ProductFormHooks::outletSheet) : installed;
}

QUrl ProductFormScreen::classificationPage() const
{
    return ProductFormHooks::classificationPage();
}

OutletsController *ProductFormScreen::outlets() const
{
    OutletsController *c = &OutletsController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

QUrl ProductFormScreen::imageSource(const QString &image) const
{
    if (image.isEmpty())
        return QUrl();
    const QUrl url(image);
    return url.isValid() && !url.isRelative() && url.scheme().size() > 1 ? url : QUrl::fromLocalFile(image);
}

namespace {
QCoro::Task<> pushAndAnswer(QPointer<QJSEngine> engine, QString route, QVariant argument, QJSValue done)
{
    const QVariant result = co_await Navigator::instance().push(route, argument);
    if (engine && done.isCallable())
        done.call({engine->toScriptValue(result)});
}
} // namespace

void ProductFormScreen::pushThen(const QString &route, const QVariant &argument, const QJSValue &done)
{
    runDetached(pushAndAnswer(QPointer<QJSEngine>(qjsEngine(this)), route, argument, done),
                QStringLiteral("form route ") + route);
}

QCoro::Task<> ProductFormScreen::variantScreenFlow()
{
    QPointer<ProductsFormController> form(&ProductsFormController::to());
    const bool choose = form->itemCount() < 2;
    const QString route = choose ? Routes::productProductsVariantsSelection : Routes::productProductsVariationsList;
    const QVariant result = co_await Navigator::instance().push(route, form->nameProduct());
    if (!form)
        co_return;
    if (!result.toMap().contains(QStringLiteral("variantFormData"))) {
        // Back from the variant choice: what was ticked there is not kept.
        if (choose)
            VariantController::to().selectedOptionIds.clear();
        co_return;
    }
    form->applyVariantResult(result);
}

void ProductFormScreen::openVariantScreen()
{
    runDetached(variantScreenFlow(), QStringLiteral("product form variant button"));
}

QCoro::Task<> ProductFormScreen::addonScreenFlow()
{
    QPointer<ProductsFormController> form(&ProductsFormController::to());
    const QVariant result =
        co_await Navigator::instance().push(Routes::productProductsAddonsSelection, form->nameProduct());
    if (form)
        form->setAddon(result);
}

void ProductFormScreen::openAddonScreen()
{
    runDetached(addonScreenFlow(), QStringLiteral("product form add-on button"));
}

QCoro::Task<> ProductFormScreen::variationPricesFlow(int position)
{
    QPointer<ProductsFormController> form(&ProductsFormController::to());
    QPointer<VariantController> variants(&VariantController::to());
    if (position < 0 || position >= form->itemCount())
        co_return;
    const ProductVariantModel item = form->product.products.at(position);
    const int index = variants->activeVariationAt(position);
    if (index < 0)
        co_return;
    variants->initialMultiPriceForm(index, item.sellingPrices);
    const QVariantMap properties{{QStringLiteral("name"), item.name.trimmed()},
                                 {QStringLiteral("indexVariation"), index},
                                 {QStringLiteral("isEdit"), false},
                                 {QStringLiteral("isFromForm"), true}};
    co_await Navigator::instance().showDialog(QUrl(variationSheetPage), properties);
    if (!form || !variants)
        co_return;
    // A variation left without rows is out of multi-price mode.
    if (index < variants->variationForms.size() && variants->variationForms.at(index).variationSellingPrice.isEmpty()) {
        variants->variationForms[index].isMultiPrice = false;
        emit variants->variantListChanged();
    }
    form->applyActiveVariations();
}

void ProductFormScreen::editVariationPrices(int position)
{
    runDetached(variationPricesFlow(position), QStringLiteral("variation prices from the product form"));
}
