/*
 * Turns a sale into the texts of its receipt. InvoiceDetailFigures::receipt first fills in
 * customer and payment methods known by id only, then InvoiceDetailRules::receipt works from two
 * views of that map: the raw JSON for the line texts and a SalesInvoice for the sums. The sums
 * come from WriteBlePrinter and GFunction, with the down payment and the change worked out here.
 * An empty text marks a part that has nothing to show.
 */
#include "modules/sales-invoice/screens/invoicedetailfigures.h"

#include "core/config.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/lang.h"
#include "modules/printer/documents/writebleprinter.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/screens/invoicereferences.h"
#include "platform/share.h"

#include <QBuffer>
#include "records/sales-invoice/salesinvoice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <exception>

namespace {

QString money(double amount)
{
    return GFunction::moneyText(amount);
}

// 10 -> "10.0", 12.5 -> "12.5".
QString decimal(double value)
{
    QString text = QString::number(value, 'g', 15);
    // From 1e15 up, 15 digits give exponent form such as "1e+15", where an added ".0" would spoil
    // the number.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QString quantityText(const QJsonObject &line)
{
    // Quantity 2 with unit "pcs" gives "2 pcs x " and the unit price without its symbol. A missing
    // unit leaves its name blank.
    const double qty = line.value(QStringLiteral("quantity")).toDouble();
    return QString::number(qty, 'g', 15) + u' ' + line.value(QStringLiteral("unit")).toObject().value(QStringLiteral("name")).toString()
        + QStringLiteral(" x ") + GFunction::formatCurrencyWithoutSymbol(line.value(QStringLiteral("unit_price")).toDouble());
}

QString lineDiscount(const QJsonObject &line)
{
    const QJsonObject d = line.value(QStringLiteral("discount")).toObject();
    const QString type = d.value(QStringLiteral("type")).toString();
    const double rate = d.value(QStringLiteral("rate")).toDouble();
    const double amount = d.value(QStringLiteral("amount")).toDouble();
    // A discount needs a type and at least one positive figure; otherwise the text is empty.
    if (type.isEmpty() || (rate <= 0 && amount <= 0))
        return {};
    // Any type but "amount" is read as a percentage, so a rate of 12.5 gives "12.5 %".
    return type == u"amount" ? money(amount) : decimal(rate) + QStringLiteral(" %");
}

QString orderTypeText(const QString &type)
{
    if (type.isEmpty())
        return QStringLiteral("-");
    // "dine_in" becomes "Dine In". Empty pieces between doubled underscores stay in the list, so
    // the guard below skips them and the join keeps their blanks.
    QStringList words = type.split(u'_');
    for (QString &w : words) {
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1);
    }
    return words.join(u' ');
}

bool hasTransactionTerm(const SalesInvoice &sale)
{
    // Only the first payment decides whether the fee row appears; a digital method in a later
    // payment does not count.
    if (sale.payments.isEmpty())
        return false;
    const auto &method = sale.payments.first().paymentMethod;
    return method && method->digitalPayment && method->digitalPayment->provider.transactionTerm;
}

} // namespace

// Builds the line blocks, then the rows under the subtotal, then payments and change. Expects
// references already completed, because the fee row and the cash sum read details of the payment
// method that a bare id does not carry.
QVariantMap InvoiceDetailRules::receipt(const QVariantMap &map, bool restaurant)
{
    const QJsonObject json = QJsonObject::fromVariantMap(map);
    const SalesInvoice sale = SalesInvoice::fromJson(json);
    const QJsonArray lines = json.value(QStringLiteral("line_items")).toArray();

    QVariantList blocks;
    for (const QJsonValue &v : lines) {
        const QJsonObject line = v.toObject();
        if (line.value(QStringLiteral("parent_line_number")).toInt() != 0)
            continue;
        const int number = line.value(QStringLiteral("line_number")).toInt();
        // The parent goes in first: group.first() below relies on it, and getTotalProduct receives
        // the parent followed by its children.
        QList<OrderLine> group{OrderLine::fromJson(line)};
        QVariantList children;
        for (const QJsonValue &c : lines) {
            const QJsonObject child = c.toObject();
            // A top-level line without a number has 0, and so does the parent number of every
            // top-level line. Without the test for 0 such a line would take all of them, itself
            // included, as children.
            if (number == 0 || child.value(QStringLiteral("parent_line_number")).toInt() != number)
                continue;
            const OrderLine figures = OrderLine::fromJson(child);
            group.append(figures);
            children.append(QVariantMap{
                {QStringLiteral("name"), child.value(QStringLiteral("product")).toObject().value(QStringLiteral("name")).toString()},
                {QStringLiteral("quantity"), figures.quantity > 1 ? quantityText(child) : QString()},
                {QStringLiteral("amount"), money(GFunction::getTotalPerItems(figures))}});
        }
        // The parent's own figures, without the children, for the price per item.
        const OrderLine own = group.first();
        const QString note = line.value(QStringLiteral("note")).toString();
        // The block's amount covers the whole group. The price per item is left empty for a single
        // item without children; it appears from a quantity above 1, or as soon as there are
        // children.
        blocks.append(QVariantMap{
            {QStringLiteral("name"), line.value(QStringLiteral("product")).toObject().value(QStringLiteral("name")).toString()},
            {QStringLiteral("amount"), money(GFunction::getTotalProduct(group))},
            {QStringLiteral("quantity"), quantityText(line)},
            {QStringLiteral("perItems"),
             children.isEmpty() && own.quantity <= 1 ? QString() : money(GFunction::getTotalPerItems(own))},
            {QStringLiteral("note"), note.isEmpty() ? QString() : Lang::t(QStringLiteral("note")) + QStringLiteral(": ") + note},
            {QStringLiteral("discount"), lineDiscount(line)},
            {QStringLiteral("children"), children}});
    }

    // The fraction is cut before the tests below, so a cost of 0.75 counts as 0 and gets no row.
    const double otherCost = std::trunc(WriteBlePrinter::tempOtherCost(sale));
    const double tax = WriteBlePrinter::_totalTax(sale);
    const double serviceRate = WriteBlePrinter::tempServiceFee(sale);
    const double service = WriteBlePrinter::_serviceTax(sale);
    const FinalDiscount &fd = sale.finalDiscount;
    // Either figure is enough, so a discount entered as an amount with rate 0 still gets its row.
    const bool hasDiscount = fd.rate != 0 || fd.amount != 0;
    const bool digital = hasTransactionTerm(sale);
    QVariantList under;
    // Appends to under through a reference, so the order of the calls is the order of the rows.
    const auto row = [&under](const QString &key, const QString &label, const QString &value, bool small = false) {
        under.append(QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("label"), label},
                                 {QStringLiteral("value"), value}, {QStringLiteral("small"), small}});
    };
    if (service != 0 || otherCost != 0 || tax != 0 || hasDiscount || digital) {
        if (otherCost != 0)
            row(QStringLiteral("otherCost"), QStringLiteral("Other Cost"), money(otherCost));
        if (tax != 0)
            row(QStringLiteral("tax"), Lang::t(QStringLiteral("tax")), money(tax));
        // The rate and the amount it comes to share one text: a rate of 5 gives "5% (", the money
        // text and ")".
        if (service != 0)
            row(QStringLiteral("service"), Lang::t(QStringLiteral("service_fee")),
                QString::number(serviceRate, 'g', 15) + QStringLiteral("% (") + money(service) + u')');
        if (hasDiscount) {
            // Only a discount entered as a rate names its percentage, cut to a whole number: 12.5
            // shows as "12%". The value beside it is the amount in both cases.
            const QString rate = fd.inputType == u"rate" ? QString::number(std::trunc(fd.rate), 'f', 0) + u'%' : QString();
            row(QStringLiteral("discount"), QStringLiteral("Discount ") + rate, money(fd.amount));
        }
        if (digital)
            row(QStringLiteral("fee"), Lang::t(QStringLiteral("transaction_fee")),
                GFunction::getTransactionFee(TransactionFeeSource::fromSalesInvoiceJson(json)), true);
    }

    double downPayment = 0;
    double cashPaid = 0;
    QVariantList payments;
    for (const PaymentOrders &p : sale.payments) {
        // The down payment is the first cash entry without a payment method whose amount is not 0;
        // later ones leave it unchanged. The entry is still listed among the payments.
        if (downPayment == 0 && p.isCash && !p.paymentMethod)
            downPayment = p.amountOrigin;
        // Cash with a method counts towards the change instead. The two tests exclude each other,
        // so no entry is counted in both sums.
        if (p.paymentMethod && p.paymentMethod->type == u"cash")
            cashPaid += p.amountOrigin;
        payments.append(QVariantMap{{QStringLiteral("name"), WriteBlePrinter::paymentMethodName(p)},
                                    {QStringLiteral("amount"), money(WriteBlePrinter::handlePosPayment(p, sale))}});
    }
    QString change;
    // With 100000 handed over and 70000 paid in cash the change is 30000; a down payment of 20000
    // on the sale raises it to 50000. When the amount handed over is 0 or less, the text stays
    // empty.
    if (sale.posPaymentAmount > 0) {
        double value = sale.posPaymentAmount - cashPaid;
        if (sale.downPayment.amount != 0)
            value += sale.downPayment.amount;
        change = money(value);
    }
    // The down payment found among the payments is taken off the total: 100000 with 30000 paid
    // before shows 70000. The subtotal is not reduced.
    return {{QStringLiteral("blocks"), blocks},
            {QStringLiteral("subtotal"), money(WriteBlePrinter::_subtotal(sale))},
            {QStringLiteral("under"), under},
            {QStringLiteral("downPayment"), downPayment == 0 ? QString() : money(downPayment)},
            {QStringLiteral("total"), money(WriteBlePrinter::_total(sale) - downPayment)},
            {QStringLiteral("payments"), payments},
            {QStringLiteral("change"), change},
            {QStringLiteral("orderType"), restaurant ? orderTypeText(sale.orderType) : QString()}};
}

QVariantMap InvoiceDetailFigures::receipt(const QVariantMap &sale) const
{
    // Done before any figure is computed, since a payment method known by id only has no type and
    // its cash would be missing from the change.
    const QVariantMap completed = InvoiceReferences::completed(QJsonObject::fromVariantMap(sale)).toVariantMap();
    return InvoiceDetailRules::receipt(completed, Config::appKey() == QLatin1String("nelto-vemo-resto"));
}

QString InvoiceDetailFigures::dateText(const QString &date) const
{
    // convertDate reports an unreadable date by throwing; catching it here keeps the exception
    // from reaching QML.
    try {
        return GFunction::convertDate(date, QStringLiteral("dd MMMM yyyy"));
    } catch (const std::exception &) {
        return date;
    }
}

QVariantMap InvoiceDetailFigures::company() const
{
    SalesInvoiceController *sales = SalesInvoiceController::to();
    // Must come before company() is read, so that the name is the stored one.
    sales->getPrefs();
    const QString name = sales->company().company.name;
    // Initials and colour are derived from the name, so without a name the initials are empty and
    // the colour is a fixed one.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("initials"), name.isEmpty() ? QString() : GFunction::setCharName(name)},
            {QStringLiteral("color"), name.isEmpty() ? QStringLiteral("#324150") : GFunction::setCharColor(name)}};
}

bool InvoiceDetailFigures::shareReceipt(const QImage &picture, const QString &number, const QString &customer) const
{
    if (picture.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    // The picture is encoded in memory, without a temporary file. The buffer has to be open for
    // writing before save can use it.
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be encoded ends here with false, like a null one, and nothing is
    // offered for sharing.
    if (!picture.save(&buffer, "PNG"))
        return false;
    return PlatformShare::instance()->sharePicture(png, QStringLiteral("Receipt ") + number, QStringLiteral("For ") + customer);
}
