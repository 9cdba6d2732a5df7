// Order totals: line figures, subtotal, final discount, taxes, service charge and total.
#include "core/gfunction/gfunction.h"

#include "core/gfunction/companiescontroller.h"

namespace {

struct Figures
{
    double subTotal = 0;      // S
    double tax = 0;           // T
    double finalDiscount = 0; // FD
    double finalRate = 0;     // FR
    double serviceCharge = 0; // SC
    double total = 0;
    double totalWithoutFD = 0;
};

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

double pick(const Figures &f, const QString &key)
{
    if (key == u"total")
        return f.total;
    if (key == u"subTotal")
        return f.subTotal;
    if (key == u"totalAmountWithoutFD")
        return f.totalWithoutFD;
    if (key == u"finalDiscountAmount")
        return f.finalDiscount;
    if (key == u"finalRateDiscount")
        return f.finalRate;
    if (key == u"getTotalTax")
        return f.tax;
    if (key == u"serviceTax")
        return f.serviceCharge;
    return 0; // "subTotalAfterTax", "getTotalDiscountItems" and unknown keys
}

Figures beforeTax(double value, const QList<OrderLine> &lines, qint64 otherCost, double serviceRate, bool isAmount)
{
    Figures f;
    f.subTotal = subTotalOf(lines);
    if (value != 0) {
        if (isAmount) {
            f.finalDiscount = value;
            f.finalRate = rateOf(f.finalDiscount, f.subTotal);
        } else {
            f.finalRate = value;
            f.finalDiscount = f.subTotal * f.finalRate / 100.0;
        }
    }
    for (const OrderLine &line : lines) {
        if (!line.taxRate)
            continue;
        // The whole final discount comes off each taxed line's base, as the back office
        // computes it; a base never goes below 0, so the tax is never negative.
        const double base = line.unitPrice * line.quantity - line.discount.amount - f.finalDiscount;
        f.tax += std::max(0.0, base) * double(*line.taxRate) / 100.0;
    }
    if (serviceRate != 0)
        f.serviceCharge = (f.subTotal - f.finalDiscount) * serviceRate / 100.0;
    f.total = (f.subTotal - f.finalDiscount) + f.tax + f.serviceCharge + double(otherCost);
    f.totalWithoutFD = f.subTotal + f.tax + f.serviceCharge + double(otherCost);
    return f;
}

Figures afterTax(double value, const QList<OrderLine> &lines, qint64 otherCost, double serviceRate, bool isAmount)
{
    Figures f;
    f.subTotal = subTotalOf(lines);
    for (const OrderLine &line : lines) {
        if (!line.taxRate)
            continue;
        f.tax += (line.unitPrice * line.quantity - line.discount.amount) * double(*line.taxRate) / 100.0;
    }
    const double taxed = f.subTotal + f.tax;
    if (value != 0) {
        if (isAmount) {
            f.finalDiscount = value;
            f.finalRate = rateOf(f.finalDiscount, taxed);
        } else {
            f.finalRate = value;
            f.finalDiscount = taxed * f.finalRate / 100.0;
        }
    }
    if (serviceRate != 0)
        f.serviceCharge = (f.subTotal - f.finalDiscount) * serviceRate / 100.0;
    f.total = taxed - f.finalDiscount + f.serviceCharge + double(otherCost);
    f.totalWithoutFD = f.subTotal + f.tax + f.serviceCharge + double(otherCost);
    return f;
}

} // namespace

double GFunction::finalCalculate(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                 const QString &key, bool isAmount, double serviceTax)
{
    CompaniesController *c = cmpc();
    c->getFinalDiscount(); // not waited for: this call uses the mode already held
    if (c->finalDiscount().compare(u"before_taxes", Qt::CaseInsensitive) == 0)
        return calculateBeforeTax(finalDiscount, lines, otherCost, serviceTax, key, isAmount);
    return calculateAfterTax(finalDiscount, lines, otherCost, serviceTax, key, isAmount);
}

double GFunction::calculateBeforeTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                     double serviceTax, const QString &key, bool isAmount)
{
    if (!lines)
        return 0;
    return pick(beforeTax(finalDiscount, *lines, otherCost, serviceTax, isAmount), key);
}

double GFunction::calculateAfterTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                    double serviceTax, const QString &key, bool isAmount)
{
    if (!lines)
        return 0;
    return pick(afterTax(finalDiscount, *lines, otherCost, serviceTax, isAmount), key);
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
