/*
 * Filters and formats the completed sales for the list. shownGroups narrows the day groups to one
 * mode, and shownSales flattens its result into drawing order. The row methods take a sale as a
 * map, convert it and hand it to the rules in InvoiceRowRules. They keep no state, so each call
 * depends on its arguments, the stored references and, for day titles, the current day.
 */
#include "modules/sales-invoice/screens/invoicerows.h"

#include "core/gfunction/gfunction.h"
#include "modules/printer/documents/writebleprinter.h"
#include "modules/sales-invoice/screens/invoicereferences.h"

#include <QJsonObject>

namespace {
SalesInvoice saleOf(const QVariantMap &map)
{
    return SalesInvoice::fromJson(QJsonObject::fromVariantMap(map));
}

// As the sale read from the map says: a truth value, synced when there is none.
bool syncedOf(const QVariantMap &map)
{
    // Only a real bool is believed: a missing value, a number or a text all count as synced.
    const QVariant v = map.value(QStringLiteral("synced"));
    return v.typeId() == QMetaType::Bool ? v.toBool() : true;
}
} // namespace

namespace InvoiceRowRules {

QVariantList shownGroups(const QVariantList &groups, bool unposted)
{
    QVariantList out;
    for (const QVariant &g : groups) {
        QVariantMap group = g.toMap();
        QVariantList kept;
        for (const QVariant &item : group.value(QStringLiteral("items")).toList()) {
            // The two flags are opposites: with unposted true a sale stays when its synced is
            // false, and with unposted false when it is true.
            if (syncedOf(item.toMap()) != unposted)
                kept.append(item);
        }
        if (kept.isEmpty())
            continue;
        group.insert(QStringLiteral("items"), kept);
        out.append(group);
    }
    return out;
}

QVariantList shownSales(const QVariantList &groups)
{
    QVariantList out;
    // This adds the list's elements one by one, not the list as a single element, so the result is
    // flat.
    for (const QVariant &g : groups)
        out.append(g.toMap().value(QStringLiteral("items")).toList());
    return out;
}

double rowTotal(const SalesInvoice &sale)
{
    return WriteBlePrinter::_total(sale);
}

QString subtitle(const SalesInvoice &sale)
{
    if (sale.description.isEmpty())
        return sale.time;
    return sale.description + QStringLiteral(" - ") + sale.time;
}

QString dayTitle(const QString &day)
{
    // Tested before the conversion, so today never shows as a date.
    if (GFunction::isDateNow(day))
        return QStringLiteral("Today");
    try {
        return GFunction::convertDate(day, QStringLiteral("dd MMM yyyy"));
    } catch (const std::exception &) {
        // A day that cannot be converted is shown as it came.
        return day;
    }
}

} // namespace InvoiceRowRules

QVariantMap InvoiceRows::completed(const QVariantMap &sale) const
{
    return InvoiceReferences::completed(QJsonObject::fromVariantMap(sale)).toVariantMap();
}

double InvoiceRows::rowTotal(const QVariantMap &sale) const
{
    // The references are completed first, because a digital fee can be part of the total only when
    // the payment method's details are there.
    return InvoiceRowRules::rowTotal(SalesInvoice::fromJson(InvoiceReferences::completed(QJsonObject::fromVariantMap(sale))));
}

bool InvoiceRows::isSynced(const QVariantMap &sale) const
{
    return syncedOf(sale);
}

QString InvoiceRows::subtitle(const QVariantMap &sale) const
{
    // Needs no lookup, since description and time are the sale's own fields.
    return InvoiceRowRules::subtitle(saleOf(sale));
}

QString InvoiceRows::money(double amount) const
{
    return GFunction::moneyText(amount);
}
