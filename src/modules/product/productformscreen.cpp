#include "modules/product/productformscreen.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/product/productformhooks.h"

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
