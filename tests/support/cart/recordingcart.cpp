/*
 * Replaces the cart and its dialogs with versions that note calls instead of carrying them out.
 * Nearly all overrides go through record(), which appends to one list and signals the change; the
 * panels write to the same list through the cart they are handed, so the order across both is
 * kept. install() has to run before the tested code fetches its cart.
 */
#include "recordingcart.h"

#include "core/container.h"

#include <QJsonObject>
#include <QVariantMap>

namespace {
// Null for a null pointer or any other kind of cart; the panels then record nothing.
RecordingCart *recorder(OrdersController *cart)
{
    return qobject_cast<RecordingCart *>(cart);
}
} // namespace

RecordingCart *RecordingCart::install()
{
    Container &c = Container::instance();
    // Whatever cart an earlier step registered gives way to the recording one.
    c.remove<OrdersController>();
    c.remove<ProductMenuDialogs>();
    c.put<ProductMenuDialogs>(new RecordingPanels, true);
    // The downcast relies on put() handing back the very object it was given.
    return static_cast<RecordingCart *>(c.put<OrdersController>(new RecordingCart, true));
}

bool RecordingCart::clearAllItems(bool resetModeList)
{
    record(QStringLiteral("clearAllItems"), resetModeList);
    // Reports success to the caller although no item was removed.
    return true;
}

void RecordingCart::initCashierState()
{
    // Counted apart, so these reads do not show up in callNames().
    ++m_cashierStateReads;
}

bool RecordingCart::hasPassedControllingStock(const ProductVariantModel &item)
{
    record(QStringLiteral("hasPassedControllingStock"), item.toJson());
    // Callers act on this answer, so the real check runs, after its call is noted.
    return OrdersController::hasPassedControllingStock(item);
}

QCoro::Task<> RecordingCart::plusItems(Product entry, Discount, int, bool, QString, double)
{
    // Only the product is kept; the discount, quantity and other arguments are dropped. QCoro
    // tasks start at once, so the entry is there before the caller awaits.
    record(QStringLiteral("plusItems"), entry.toJson());
    co_return;
}

QCoro::Task<> RecordingCart::addCounter(Product entry)
{
    record(QStringLiteral("addCounter"), entry.toJson());
    co_return;
}

void RecordingCart::setProductVariant(const ProductVariantModel &item)
{
    record(QStringLiteral("setProductVariant"), item.toJson());
}

void RecordingCart::clearAllChoosedItems()
{
    record(QStringLiteral("clearAllChoosedItems"));
}

void RecordingCart::setChosenItem(const ProductVariantModel &item)
{
    record(QStringLiteral("setChosenItem"), item.toJson());
}

void RecordingCart::setChosenUnitConversion(const UnitConversions &conversion)
{
    record(QStringLiteral("setChosenUnitConversion"), conversion.toJson());
}

void RecordingCart::checkIsAddNewRowCondition()
{
    record(QStringLiteral("checkIsAddNewRowCondition"));
    OrdersController::checkIsAddNewRowCondition();
}

void RecordingCart::recalculareMultiPrice()
{
    record(QStringLiteral("recalculareMultiPrice"));
}

void RecordingCart::selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry)
{
    // Converted here because record() only converts an argument that is itself a QJsonObject, not
    // one nested in a map.
    record(QStringLiteral("selectProductBaseUnitDesktop"),
           QVariantMap{{QStringLiteral("conversion"), conversion.toJson().toVariantMap()},
                       {QStringLiteral("entry"), entry.toJson().toVariantMap()}});
}

QStringList RecordingCart::callNames() const
{
    QStringList out;
    for (const QVariant &c : m_calls)
        out << c.toMap().value(QStringLiteral("call")).toString();
    return out;
}

void RecordingCart::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

void RecordingCart::record(const QString &call, const QVariant &arg)
{
    // JSON objects become plain maps that can be read by key like any QVariantMap; other values,
    // such as a bool, pass unchanged.
    const QVariant plain = arg.metaType() == QMetaType::fromType<QJsonObject>() ? QVariant(arg.toJsonObject().toVariantMap()) : arg;
    m_calls.append(QVariantMap{{QStringLiteral("call"), call}, {QStringLiteral("arg"), plain}});
    emit callsChanged();
}

QCoro::Task<> RecordingPanels::showMenuProductLandscape(Product entry, OrdersController *cart)
{
    if (RecordingCart *r = recorder(cart))
        r->record(QStringLiteral("ShowMenuProductLandscape"), entry.toJson());
    co_return;
}

void RecordingPanels::showModalOutOfStock(OrdersController *cart)
{
    if (RecordingCart *r = recorder(cart))
        r->record(QStringLiteral("ModalOutOfStock"));
}
