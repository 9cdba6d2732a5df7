/*
 * Turns a catalogue entry, given as plain maps, into the texts and picture address of the detail
 * page. The functions in the namespace keep no state of their own and treat missing keys as zero
 * or empty, and ProductDetailRules forwards to them. The object itself adds a revision number,
 * raised on each money format change, and the opening of links through Platform.
 */
#include "modules/product/productdetailrules.h"

#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "platform/platform.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcProductDetail, "pos.product.detail", QtInfoMsg)

namespace ProductDetail {

namespace {
// An item without a price counts as 0.
double unitPrice(const QVariant &item)
{
    return item.toMap().value(QStringLiteral("unit_price")).toDouble();
}

QString firstAttachmentUrl(const QVariantMap &holder)
{
    const QVariantList attachments = holder.value(QStringLiteral("attachments")).toList();
    if (attachments.isEmpty())
        return QString();
    return attachments.first().toMap().value(QStringLiteral("url")).toString();
}
} // namespace

QVariantList itemsByPrice(const QVariantList &items)
{
    QVariantList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QVariant &a, const QVariant &b) { return unitPrice(a) < unitPrice(b); });
    return sorted;
}

QString rangePrice(const QVariantMap &entry)
{
    const QVariantList items = itemsByPrice(entry.value(QStringLiteral("products")).toList());
    if (items.isEmpty()) {
        // Here unit_price is a map with its own max, whereas in an item it is a plain number.
        const double max = entry.value(QStringLiteral("unit_price")).toMap().value(QStringLiteral("max")).toDouble();
        return GFunction::formatCurrency(max);
    }
    if (items.size() == 1)
        return GFunction::formatCurrency(unitPrice(items.first()));
    return GFunction::formatCurrency(unitPrice(items.first())) + QStringLiteral(" - ")
        + GFunction::formatCurrency(unitPrice(items.last()));
}

QString wholeQuantity(double value)
{
    const double whole = std::trunc(value);
    // -0.4 is cut to negative zero, which compares equal to 0 and is replaced so that the text is
    // "0" and not "-0".
    return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
}

QString decimalText(double value)
{
    // Fractions, non-finite values and whole values of 1e15 or more in size take the shortest form
    // below, so 2.5 gives "2.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value == 0 ? 0.0 : value, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString addonOptionName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('-'));
    if (parts.size() == 1)
        return name.trimmed();
    if (parts.size() == 2)
        return parts.at(1).trimmed();
    // From three parts on the third counts: "Extra - Topping - Cheese" gives "Cheese", and later
    // parts are dropped.
    return parts.at(2).trimmed();
}

bool isUrl(const QString &text)
{
    // The whole trimmed text must match, and the host must end in a dot and two to six letters, so
    // "localhost" fails.
    static const QRegularExpression address(
        QStringLiteral(R"(^(?:(?:https?|ftps?)://)?(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,6})"
                       R"((?::[0-9]{1,5})?(?:[/?#][^\s]*)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text.trimmed()).hasMatch();
}

QString imageUrl(const QVariantMap &entry)
{
    const QString own = firstAttachmentUrl(entry);
    if (!own.isEmpty())
        return own;
    const QVariantList items = entry.value(QStringLiteral("products")).toList();
    // Only the first item is tried; pictures of later items are not looked at.
    return items.isEmpty() ? QString() : firstAttachmentUrl(items.first().toMap());
}

} // namespace ProductDetail

ProductDetailRules::ProductDetailRules(QObject *parent)
    : QObject(parent)
{
    CompanyFormat *format = GFunction::cmpc();
    const auto bump = [this] {
        ++m_formatRevision;
        emit formatChanged();
    };
    // Connected before getCurrency() so that a change it triggers is not missed.
    connect(CompanyFormat::changes(), &CompanyFormat::moneyFormatChanged, this, bump);
    // The stored currency is read once the event loop runs; its arrival bumps the revision.
    format->getCurrency();
}

bool ProductDetailRules::openLink(const QString &address) const
{
    const QString trimmed = address.trimmed();
    // An address typed without a scheme is a web page.
    const QUrl url = QUrl::fromUserInput(trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("https://") + trimmed);
    Platform *platform = Platform::instance();
    // launchUrl runs only after canLaunchUrl agrees; a refusal by either one logs the address as
    // it was passed in, untrimmed.
    if (!platform->canLaunchUrl(url) || !platform->launchUrl(url)) {
        qCWarning(lcProductDetail).noquote() << "Could not launch " + address;
        return false;
    }
    return true;
}
