#include "modules/order/screens/summaryformat.h"

#include "core/gfunction/gfunction.h"

#include <QJsonObject>
#include <cmath>

namespace {

OrderLine orderLineOf(const OrderItems &item)
{
    return OrderLine::fromJson(item.toJson());
}

QList<OrderLine> orderLinesOf(const QList<OrderItems> &items)
{
    QList<OrderLine> out;
    for (const OrderItems &item : items)
        out.append(orderLineOf(item));
    return out;
}

OrderItems lineOf(const QVariantMap &map)
{
    return OrderItems::fromJson(QJsonObject::fromVariantMap(map));
}

QList<OrderItems> linesOf(const QVariantList &list)
{
    QList<OrderItems> out;
    for (const QVariant &v : list)
        out.append(lineOf(v.toMap()));
    return out;
}

// A number without trailing zeros: 10, 12.5.
QString plain(double value)
{
    return QString::number(value, 'g', 12);
}

const QStringList kOrderTypes{QStringLiteral("dine_in"), QStringLiteral("take_away"), QStringLiteral("free_table"),
                              QStringLiteral("reservation"), QStringLiteral("delivery")};

} // namespace

namespace SummaryRules {

double roundedTotal(double total)
{
    return std::round(total);
}

QString itemCountText(int lines)
{
    return QString::number(lines) + QStringLiteral(" Item");
}

QString badgeText(int openOrders)
{
    if (openOrders <= 0)
        return {};
    return openOrders >= 100 ? QStringLiteral("99+") : QString::number(openOrders);
}

QString serviceRateText(double rate)
{
    if (rate == 0)
        return {};
    return QStringLiteral(" ( ") + plain(rate) + QStringLiteral("% )");
}

QString discountText(const Discount &discount)
{
    if (discount.type.isEmpty() || !(discount.rate > 0 || discount.amount > 0))
        return {};
    if (discount.type == u"rate")
        return QStringLiteral("-") + QString::number(qint64(std::trunc(discount.rate))) + QStringLiteral(" %");
    return QStringLiteral("-") + GFunction::formatCurrency(discount.amount);
}

QString variantNames(const QJsonArray &variants)
{
    QStringList names;
    for (const QJsonValue &v : variants)
        names.append(v.toObject().value(QStringLiteral("name")).toString());
    return names.join(QStringLiteral(", "));
}

QList<OrderItems> childLines(const QList<OrderItems> &cart, const OrderItems &line)
{
    QList<OrderItems> out;
    if (!line.lineNumber)
        return out;
    for (const OrderItems &l : cart) {
        if (l.parentLineNumber && *l.parentLineNumber == *line.lineNumber)
            out.append(l);
    }
    return out;
}

double rowTotal(const OrderItems &line, const QList<OrderItems> &children)
{
    return GFunction::getTotalProduct(orderLinesOf(children + QList<OrderItems>{line}));
}

double pureTotal(const OrderItems &line)
{
    return GFunction::getPureTotal({orderLineOf(line)});
}

double lineTotal(const OrderItems &line)
{
    return GFunction::getTotalPerItems(orderLineOf(line));
}

QStringList offeredOrderTypes(const QStringList &enabled)
{
    QStringList out;
    for (const QString &code : kOrderTypes) {
        if (enabled.contains(code))
            out.append(code);
    }
    return out;
}

QString placeholderName(const QString &orderType)
{
    if (orderType == u"free_table")
        return QStringLiteral("Free");
    if (orderType == u"take_away")
        return QStringLiteral("Take Away");
    return {};
}

bool isPlaceholderName(const QString &name)
{
    const QString text = name.trimmed();
    return text == u"Free" || text == u"Free Table" || text == u"Take Away";
}

bool saveAllowed(const QString &shiftStatus, bool cashManagement)
{
    return !shiftStatus.isEmpty() || !cashManagement;
}

PayStep payStep(const QString &shiftStatus, bool cashManagement)
{
    if (!shiftStatus.isEmpty() && shiftStatus != u"finished")
        return PayStep::Pay;
    return cashManagement ? PayStep::CashierSheet : PayStep::Pay;
}

} // namespace SummaryRules

QString SummaryFormat::discountText(const QVariantMap &line) const
{
    return SummaryRules::discountText(lineOf(line).discount);
}

QString SummaryFormat::variantNames(const QVariantMap &line) const
{
    return SummaryRules::variantNames(lineOf(line).product.value_or(ProductItems{}).variants);
}

QVariantList SummaryFormat::childLines(const QVariantList &cart, const QVariantMap &line) const
{
    QVariantList out;
    for (const OrderItems &child : SummaryRules::childLines(linesOf(cart), lineOf(line)))
        out.append(child.toJson().toVariantMap());
    return out;
}

double SummaryFormat::rowTotal(const QVariantList &cart, const QVariantMap &line) const
{
    const OrderItems parent = lineOf(line);
    return SummaryRules::rowTotal(parent, SummaryRules::childLines(linesOf(cart), parent));
}

double SummaryFormat::pureTotal(const QVariantMap &line) const
{
    return SummaryRules::pureTotal(lineOf(line));
}

double SummaryFormat::lineTotal(const QVariantMap &line) const
{
    return SummaryRules::lineTotal(lineOf(line));
}

QString SummaryFormat::quantityPrice(const QVariantMap &line) const
{
    const OrderItems l = lineOf(line);
    return plain(l.quantity) + QStringLiteral(" x ") + GFunction::formatCurrencyWithoutSymbol(l.unitPrice.value_or(0));
}

QString SummaryFormat::currency(double amount) const
{
    return GFunction::formatCurrency(amount);
}

QString SummaryFormat::payStep(const QString &shiftStatus, bool cashManagement) const
{
    return SummaryRules::payStep(shiftStatus, cashManagement) == SummaryRules::PayStep::Pay ? QStringLiteral("pay")
                                                                                         : QStringLiteral("cashier_sheet");
}
