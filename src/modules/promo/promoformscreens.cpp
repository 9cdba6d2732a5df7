/*
 * Connects the promotion form's QML to the controllers and checks its number fields while they are
 * typed. A save runs as a detached coroutine that picks create or edit, waits for it, logs a
 * failure and then reloads the list. The format methods take the old and new text and return what
 * the field should show, giving back the old text to refuse an edit. No state is kept here; it
 * lives in the controllers and the preferences.
 */
#include "modules/promo/promoformscreens.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

#include <QPointer>
#include <QQmlEngine>

namespace {

QString removed(QString text, const QString &chars)
{
    for (const QChar c : chars)
        text.remove(c);
    return text;
}

// Both handlers swallow the failure, so the reload at the end is reached after an error too.
QCoro::Task<> saveThenReload(QString kind)
{
    QPointer<PromoDataFormController> form(&PromoDataFormController::to());
    try {
        if (form->promoId().isEmpty())
            co_await form->onCreatePromo(kind);
        else
            co_await form->onEditPromo(kind);
    } catch (const std::exception &e) {
        // The controller has told the user; the list is read again all the same.
        qCWarning(lcApp).noquote() << "promotion save:" << e.what();
    } catch (...) {
        qCWarning(lcApp) << "promotion save failed";
    }
    PromoDataController::to()->startGetAPI(kind);
    co_return;
}

} // namespace

PromoFormScreens::PromoFormScreens(QObject *parent)
    : QObject(parent)
{
}

void PromoFormScreens::save(const QString &kind) const
{
    if (PromoDataFormController::to().isSaving())
        return;
    runDetached(saveThenReload(kind), QStringLiteral("promotion save"));
}

ProductsController *PromoFormScreens::productsController() const
{
    ProductsController *c = &ProductsController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

QString PromoFormScreens::formatAmount(const QString &oldText, const QString &newText) const
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText))
        .text;
}

QString PromoFormScreens::formatWhole(const QString &oldText, const QString &newText) const
{
    const QString digits = removed(newText, QStringLiteral("."));
    // A comma is no digit, so "12,5" is refused, while "1.000" passes as 1000.
    for (const QChar c : digits) {
        if (!c.isDigit())
            return oldText;
    }
    return formatAmount(oldText, newText);
}

QString PromoFormScreens::formatRate(const QString &oldText, const QString &newText) const
{
    const QString formatted = formatAmount(oldText, newText);
    bool ok = false;
    const double value = removed(formatted, QStringLiteral(".")).replace(u',', u'.').toDouble(&ok);
    // "100,5" reads as 100.5 and is refused. Text that does not parse, such as an emptied field,
    // is let through so the user can go on typing.
    return ok && value > 100 ? oldText : formatted;
}

qint64 PromoFormScreens::wholeNumber(const QString &text) const
{
    bool ok = false;
    // "1.250" gives 1250; "1.250,5" fails on the comma and gives 0.
    const qint64 n = removed(text, QStringLiteral(".")).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Tells a typed 0 from unreadable text, which wholeNumber reports alike.
bool PromoFormScreens::isWholeNumber(const QString &text) const
{
    bool ok = false;
    removed(text, QStringLiteral(".")).trimmed().toLongLong(&ok);
    return ok;
}

void PromoFormScreens::storeFlags(const QStringList &keys) const
{
    for (const QString &key : keys)
        Preferences::instance()->setBool(key, true);
}
