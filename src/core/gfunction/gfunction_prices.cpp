// Multiple prices and transaction fees.
#include "core/gfunction/gfunction.h"

#include "core/json.h"

#include <QJsonArray>

OrderLine OrderLine::fromJson(const QJsonObject &json)
{
    OrderLine l;
    l.quantity = Json::number(json, QStringLiteral("quantity"));
    l.unitPrice = Json::number(json, QStringLiteral("unit_price"));
    l.discount = Discount::fromJson(Json::object(json, QStringLiteral("discount")));
    const QJsonArray taxes = Json::array(json, QStringLiteral("taxes"));
    if (!taxes.isEmpty())
        l.taxRate = Json::integer(taxes.at(0).toObject(), QStringLiteral("rate"));
    return l;
}

MultiPrice MultiPrice::fromSellingPriceJson(const QJsonObject &json)
{
    MultiPrice p;
    p.currencyCode = Json::text(Json::object(json, QStringLiteral("currency")), QStringLiteral("code"));
    const QJsonObject range = Json::object(json, QStringLiteral("quantity"));
    p.minimum = Json::number(range, QStringLiteral("minimum"));
    p.maximum = Json::number(range, QStringLiteral("maximum"));
    p.unitId = Json::text(Json::object(json, QStringLiteral("unit")), QStringLiteral("id"));
    p.outletId = Json::text(Json::object(json, QStringLiteral("department")), QStringLiteral("id"));
    p.customerGroupId = Json::text(Json::object(json, QStringLiteral("customer_classification")), QStringLiteral("id"));
    p.amount = Json::number(Json::object(json, QStringLiteral("price")), QStringLiteral("amount"));
    return p;
}

TransactionFeeSource TransactionFeeSource::fromSalesInvoiceJson(const QJsonObject &invoice)
{
    TransactionFeeSource s;
    s.totalAmount = Json::number(invoice, QStringLiteral("total_amount"));
    const QJsonArray payments = Json::array(invoice, QStringLiteral("payments"));
    const QJsonObject method = Json::object(payments.at(0).toObject(), QStringLiteral("payment_method"));
    s.methodType = Json::text(method, QStringLiteral("type"));
    const QJsonObject provider =
        Json::object(Json::object(method, QStringLiteral("digital_payment")), QStringLiteral("provider"));
    s.transactionTerm = Json::object(provider, QStringLiteral("transaction_term"));
    return s;
}

double GFunction::setPriceMultiPrice(const QList<MultiPrice> &prices, double defaultPrice,
                                     const QString &customerGroupId, double quantity, const QString &outletId,
                                     const QString &unitId)
{
    double result = defaultPrice;
    for (const MultiPrice &p : prices) {
        if (p.currencyCode != u"IDR")
            continue;
        if (quantity < p.minimum || quantity > p.maximum)
            continue;
        if (p.unitId.isEmpty() || p.unitId != unitId)
            continue;
        // A price bound to an outlet never applies at another one, whoever the customer is.
        if (!p.outletId.isEmpty() && p.outletId != outletId)
            continue;
        const bool groupMatches = !p.customerGroupId.isEmpty() && !customerGroupId.isEmpty()
                                  && p.customerGroupId == customerGroupId;
        if (groupMatches)
            return p.amount;
        if (p.customerGroupId.isEmpty())
            result = p.amount; // a price for every customer; a later one replaces it
    }
    return result;
}

QString GFunction::getTransactionFee(const TransactionFeeSource &invoice)
{
    const QJsonValue entry = invoice.transactionTerm.value(invoice.methodType);
    if (!entry.isObject())
        return QString(); // no term for this method: there is no fee to show
    const QJsonObject term = entry.toObject();
    if (invoice.methodType == u"qris") {
        const double rate = Json::number(term, QStringLiteral("charge_rate"));
        const double fee = rate / 100.0 * invoice.totalAmount;
        return formatCurrency(fee) + QStringLiteral(" (") + QString::number(rate, 'g', 15) + QStringLiteral(" %)");
    }
    return formatCurrency(Json::number(term, QStringLiteral("charge_amount")));
}
