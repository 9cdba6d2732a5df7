// Order totals: line figures, subtotal, final discount, taxes, service charge and total.
#include "core/gfunction/gfunction.h"

#include "core/gfunction/companyformat.h"

namespace {

double gross(const OrderLine &line)
{
    return line.quantity * line.unitPrice;
}

// The line's discount in money. An amount discount is turned into a rate of the line first, as
// the server does; a line of zero gross has nothing to discount.
double lineDiscount(const OrderLine &line, double g)
{
    if (line.discount.type == u"rate")
        return g * line.discount.rate / 100.0;
    if (line.discount.type == u"amount") {
        if (line.discount.amount == 0 || g == 0)
            return 0;
        const double p = line.discount.amount / g * 100.0;
        return g * p / 100.0;
    }
    return 0;
}

double subTotalOf(const QList<OrderLine> &lines)
{
    double s = 0;
    for (const OrderLine &line : lines) {
        const double g = gross(line);
        s += g - lineDiscount(line, g);
    }
    return s;
}

// A rate of a zero base has no defined value; 0 keeps it off screens and uploads.
double rateOf(double amount, double base)
{
    return base == 0 ? 0 : amount / base * 100.0;
}

double pick(const OrderTotals &f, const QString &key)
{
    if (key == u"total")
        return f.total;
    if (key == u"subTotal")
        return f.subTotal;
    if (key == u"totalAmountWithoutFD")
        return f.totalWithoutFinalDiscount;
    if (key == u"finalDiscountAmount")
        return f.finalDiscountAmount;
    if (key == u"finalRateDiscount")
        return f.finalDiscountRate;
    if (key == u"getTotalTax")
        return f.totalTax;
    if (key == u"serviceTax")
        return f.serviceCharge;
    return 0; // "subTotalAfterTax", "getTotalDiscountItems" and unknown keys
}

OrderTotals beforeTax(double value, const QList<OrderLine> &lines, qint64 otherCost, double serviceRate, bool isAmount)
{
    OrderTotals f;
    f.subTotal = subTotalOf(lines);
    if (value != 0) {
        if (isAmount) {
            f.finalDiscountAmount = value;
            f.finalDiscountRate = rateOf(f.finalDiscountAmount, f.subTotal);
        } else {
            f.finalDiscountRate = value;
            f.finalDiscountAmount = f.subTotal * f.finalDiscountRate / 100.0;
        }
    }
    for (const OrderLine &line : lines) {
        if (!line.taxRate)
            continue;
        // The whole final discount comes off each taxed line's base, as the back office
        // computes it; a base never goes below 0, so the tax is never negative.
        const double base = line.unitPrice * line.quantity - line.discount.amount - f.finalDiscountAmount;
        f.totalTax += std::max(0.0, base) * double(*line.taxRate) / 100.0;
    }
    if (serviceRate != 0)
        f.serviceCharge = (f.subTotal - f.finalDiscountAmount) * serviceRate / 100.0;
    f.total = (f.subTotal - f.finalDiscountAmount) + f.totalTax + f.serviceCharge + double(otherCost);
    f.totalWithoutFinalDiscount = f.subTotal + f.totalTax + f.serviceCharge + double(otherCost);
    return f;
}

OrderTotals afterTax(double value, const QList<OrderLine> &lines, qint64 otherCost, double serviceRate, bool isAmount)
{
    OrderTotals f;
    f.subTotal = subTotalOf(lines);
    for (const OrderLine &line : lines) {
        if (!line.taxRate)
            continue;
        f.totalTax += (line.unitPrice * line.quantity - line.discount.amount) * double(*line.taxRate) / 100.0;
    }
    const double taxed = f.subTotal + f.totalTax;
    if (value != 0) {
        if (isAmount) {
            f.finalDiscountAmount = value;
            f.finalDiscountRate = rateOf(f.finalDiscountAmount, taxed);
        } else {
            f.finalDiscountRate = value;
            f.finalDiscountAmount = taxed * f.finalDiscountRate / 100.0;
        }
    }
    if (serviceRate != 0)
        f.serviceCharge = (f.subTotal - f.finalDiscountAmount) * serviceRate / 100.0;
    f.total = taxed - f.finalDiscountAmount + f.serviceCharge + double(otherCost);
    f.totalWithoutFinalDiscount = f.subTotal + f.totalTax + f.serviceCharge + double(otherCost);
    return f;
}

} // namespace

OrderTotals GFunction::orderTotals(const QList<OrderLine> &lines, double finalDiscount, bool isAmount,
                                   qint64 otherCost, double serviceRate, FinalDiscountMode mode)
{
    if (mode == FinalDiscountMode::BeforeTax)
        return beforeTax(finalDiscount, lines, otherCost, serviceRate, isAmount);
    return afterTax(finalDiscount, lines, otherCost, serviceRate, isAmount);
}

FinalDiscountMode GFunction::finalDiscountMode(const QString &setting)
{
    return setting.compare(u"before_taxes", Qt::CaseInsensitive) == 0 ? FinalDiscountMode::BeforeTax
                                                                       : FinalDiscountMode::AfterTax;
}

double GFunction::finalCalculate(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                 const QString &key, bool isAmount, double serviceTax)
{
    CompanyFormat *c = cmpc();
    c->getFinalDiscount(); // not waited for: this call uses the mode already held
    if (finalDiscountMode(c->finalDiscount()) == FinalDiscountMode::BeforeTax)
        return calculateBeforeTax(finalDiscount, lines, otherCost, serviceTax, key, isAmount);
    return calculateAfterTax(finalDiscount, lines, otherCost, serviceTax, key, isAmount);
}

double GFunction::calculateBeforeTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                     double serviceTax, const QString &key, bool isAmount)
{
    if (!lines)
        return 0;
    return pick(orderTotals(*lines, finalDiscount, isAmount, otherCost, serviceTax, FinalDiscountMode::BeforeTax),
                key);
}

double GFunction::calculateAfterTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                    double serviceTax, const QString &key, bool isAmount)
{
    if (!lines)
        return 0;
    return pick(orderTotals(*lines, finalDiscount, isAmount, otherCost, serviceTax, FinalDiscountMode::AfterTax),
                key);
}

QList<double> GFunction::getPureTotalEachItem(const QList<OrderLine> &lines)
{
    QList<double> out;
    out.reserve(lines.size());
    for (const OrderLine &line : lines)
        out.append(gross(line));
    return out;
}

double GFunction::getTotalProduct(const QList<OrderLine> &lines)
{
    return subTotalOf(lines);
}

double GFunction::getTotalPerItems(const OrderLine &line)
{
    const double g = gross(line);
    return g - lineDiscount(line, g);
}

double GFunction::getPureTotal(const QList<OrderLine> &lines)
{
    double sum = 0;
    for (const OrderLine &line : lines)
        sum += gross(line);
    return sum;
}
