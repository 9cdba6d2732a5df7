/*
 * Builds the HTML receipt that is sent by email for a sale. orderReceipt joins the pieces from top
 * to bottom: header, company and sale details, one block for each main line with its add-ons, the
 * sums, the payments and the footer. Small helpers produce the table rows and insert their text as
 * it is, so callers must escape names, notes and other free text with esc first. Most sums come
 * from WriteBlePrinter, so a change to its calculations also changes this receipt.
 */
#include "modules/payment/controllers/emailtemplate.h"

#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QStringList>
#include <cmath>

namespace {

// The class names are repeated as plain text in the helpers and in orderReceipt, so a name changed
// here must be changed there too. The avatar's background is only a default, as the inline style
// written with the company's colour overrides it.
const char kStyles[] = R"css(
.printSection { background: #ffffff; border: 1px solid #e6e6e6; max-width: 500px; margin: 0 auto; font-family: Arial, sans-serif; }
.printHeader { width: 100%; background: #cf3474; color: #ffffff; font-size: 18px; padding: 15px 20px; font-family: Arial, sans-serif; }
.printContent { width: 100%; padding: 20px 20px 30px; font-family: Arial, sans-serif; }
.printContentItem { vertical-align: top; }
.printContentAvatar { padding: 10px 10px 40px; vertical-align: top; }
.printAvatar { width: 75px; height: 75px; border-radius: 50%; color: #ffffff; font-size: 20px; text-align: center; margin: 0 auto; background: #ff00ff; font-family: Arial, sans-serif; }
.printAvatarText { width: 100%; font-weight: bold; font-size: 16px; color: #3c4550; text-align: center; font-family: Arial, sans-serif; }
.printTitleText { font-size: 14px; color: rgba(0, 0, 0, 0.5); font-family: Arial, sans-serif; }
.printSubText { width: 100%; font-size: 14px; color: #3c4550; text-align: right; font-family: Arial, sans-serif; }
.printTable { width: 100%; border-top: 1px solid #e6e6e6; font-family: Arial, sans-serif; }
.printTableContent { width: 100%; padding: 15px 20px; border-bottom: 1px solid #e6e6e6; font-family: Arial, sans-serif; }
.printTableContentColor { background: #f4f7f9; }
.printTableTitleText { font-weight: bold; font-size: 14px; color: #cf3474; font-family: Arial, sans-serif; }
.printTablePriceText { font-size: 14px; color: #253238; text-align: right; font-family: Arial, sans-serif; }
.printTableText { font-size: 13px; color: rgba(0, 0, 0, 0.5); font-family: Arial, sans-serif; }
.printSummary { width: 100%; padding: 20px 0 50px; font-family: Arial, sans-serif; }
.summaryDetail { padding: 10px 20px; }
.summaryDetailText { width: 100%; font-size: 14px; color: #253238; text-align: right; font-family: Arial, sans-serif; }
.summaryDetailTitleText { font-size: 14px; color: #3c4550; font-family: Arial, sans-serif; }
.summaryDetailTotalText { width: 100%; font-size: 18px; color: #253238; text-align: right; font-family: Arial, sans-serif; }
.summaryDetailTotalTitleText { font-size: 18px; color: #3c4550; font-family: Arial, sans-serif; }
.summarySubDetail { padding: 5px 20px; border-top: 1px solid #e6e6e6; border-bottom: 1px solid #e6e6e6; }
.summarySubDetailText { width: 100%; font-size: 13px; color: rgba(0, 0, 0, 0.4); text-align: right; font-family: Arial, sans-serif; }
.summarySubDetailTitleText { font-size: 13px; color: rgba(0, 0, 0, 0.4); font-family: Arial, sans-serif; }
.printFooter { width: 100%; background: #f4f7f9; font-size: 14px; color: rgba(0, 0, 0, 0.6); text-align: center; border-top: 1px solid #e6e6e6; padding: 15px 20px; font-family: Arial, sans-serif; }
.linkFooter { font-size: 14px; color: #cf3474; text-decoration: none; }
.textRight { text-align: right; }
.number { color: #ffffff !important; text-decoration: none !important; }
.printText { font-size: 14px; color: #3c4550; font-family: Arial, sans-serif; }
.printInfoText { font-size: 12px; color: rgba(0, 0, 0, 0.5); font-family: Arial, sans-serif; }
.status { padding: 2px 8px; border-radius: 4px; font-size: 12px; }
.statusGreen { background: #20bf6b; color: #ffffff; }
.statusRed { background: #eb3b5a; color: #ffffff; }
.textLeft { text-align: left; }
)css";

// Quotes are escaped as well as angle brackets and ampersands, so the result also fits inside a
// double-quoted attribute, as the footer's link needs.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString money(double amount)
{
    return GFunction::moneyText(amount);
}

// A number as written, without a trailing ".0" on whole values.
QString plain(double value)
{
    // Fifteen significant digits hide binary rounding noise: 2.0 gives "2", 2.5 gives "2.5" and
    // 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 15);
}

// getTotalProduct takes order lines, not sale items, so each item is converted through its JSON
// form. The pointers are only read here and must still point into the sale's items.
QList<OrderLine> linesOf(const QList<const OrderItems *> &items)
{
    QList<OrderLine> out;
    for (const OrderItems *item : items)
        out.append(OrderLine::fromJson(item->toJson()));
    return out;
}

// One cell holding a one-cell table of the given class.
QString boxed(const QString &cellClass, const QString &tableClass, const QString &html)
{
    // The three texts go into one arg call, which fills all the places in a single pass. With
    // chained calls, a "%2" typed in a product name or note would be taken for a place to fill.
    return QStringLiteral("<td class=\"%1\"><table class=\"%2\"><tr><td>%3</td></tr></table></td>")
        .arg(cellClass, tableClass, html);
}

QString infoRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr>") + boxed(QStringLiteral("printContentItem"), QStringLiteral("printTitleText"), label)
           + boxed(QStringLiteral("printContentItem textRight"), QStringLiteral("printSubText"), value)
           + QStringLiteral("</tr>\n");
}

QString detailRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td class=\"printTableText\" width=\"100\">%1</td>"
                          "<td class=\"printTableText\" width=\"10\"> : </td>"
                          "<td class=\"printTableText\">%2</td></tr>\n")
        .arg(label, value);
}

// total only picks the larger text classes; the row's structure stays the same.
QString summaryRow(const QString &label, const QString &value, bool total = false)
{
    return QStringLiteral("<tr>")
           + boxed(QStringLiteral("summaryDetail"),
                   total ? QStringLiteral("summaryDetailTotalTitleText") : QStringLiteral("summaryDetailTitleText"), label)
           + boxed(QStringLiteral("summaryDetail textRight"),
                   total ? QStringLiteral("summaryDetailTotalText") : QStringLiteral("summaryDetailText"), value)
           + QStringLiteral("</tr>\n");
}

QString paymentRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr>")
           + boxed(QStringLiteral("summarySubDetail"), QStringLiteral("summarySubDetailTitleText"), label)
           + boxed(QStringLiteral("summarySubDetail textRight"), QStringLiteral("summarySubDetailText"), value)
           + QStringLiteral("</tr>\n");
}

QString productName(const OrderItems &line)
{
    return line.product ? line.product->name : QString();
}

QString lineBlock(const OrderItems &parent, const QList<const OrderItems *> &children, qsizetype index)
{
    // The price covers the parent and its add-ons together. The parent is added to a copy, because
    // children is walked again below and would otherwise list the parent as its own add-on.
    QList<const OrderItems *> all = children;
    all.append(&parent);
    const double price = GFunction::getTotalProduct(linesOf(all));

    QString details = detailRow(QStringLiteral("Unit Price"), money(parent.unitPrice.value_or(0)));
    for (const OrderItems *child : children)
        details += detailRow(u'+' + esc(productName(*child)), money(child->unitPrice.value_or(0)));
    details += detailRow(QStringLiteral("Quantity"),
                         plain(parent.quantity) + u' ' + esc(parent.unit ? parent.unit->code : QString()));
    const Discount &d = parent.discount;
    // Decimals are dropped before the test and the display: an amount of 1500.75 shows as 1500, a
    // rate of 12.5 as "12%", and a rate of 0.5 becomes 0 and gets no row.
    const double discount = d.type == u"amount" ? std::trunc(d.amount) : std::floor(d.rate);
    if (discount != 0) {
        details += detailRow(QStringLiteral("Discount"),
                             d.type == u"rate" ? plain(discount) + u'%' : money(discount));
    }
    // At most one tax row is written, for the first of the line's taxes, for example "VAT (11%)".
    if (!parent.taxes.isEmpty()) {
        const SellingTaxes &tax = parent.taxes.first();
        details += detailRow(QStringLiteral("Tax"),
                             esc(tax.name) + QStringLiteral(" (") + QString::number(tax.rate) + QStringLiteral("%)"));
    }
    // Trimming serves only the test, so a note of blanks gets no row while a real one is shown as
    // typed.
    if (!parent.note.trimmed().isEmpty())
        details += detailRow(esc(Lang::t(QStringLiteral("note"))), esc(parent.note));

    // Every second block is shaded: index 0 stays plain, 1 is shaded, 2 is plain. The leading
    // blank separates the two class names in the attribute.
    const QString shade = index % 2 == 1 ? QStringLiteral(" printTableContentColor") : QString();
    return QStringLiteral("<table class=\"printTable\"><tr><td>\n"
                          "<table class=\"printTableContent%1\">\n"
                          "<tr><td class=\"printTableTitleText\">%2</td>"
                          "<td class=\"printTablePriceText textRight\">%3</td></tr>\n"
                          "<tr><td colspan=\"2\"><table>\n%4</table></td></tr>\n"
                          "</table>\n</td></tr></table>\n")
        .arg(shade, esc(productName(parent)), money(price), details);
}

QString dateText(const QString &date)
{
    // A date that cannot be converted is shown as it was sent, so it does not stop the receipt.
    // That raw text needs escaping, unlike the formatted day, month and year.
    try {
        return GFunction::convertDate(date, QStringLiteral("dd MMMM yyyy"));
    } catch (const FormatError &) {
        return esc(date);
    }
}

bool firstPaymentIsDigital(const SalesInvoice &sale)
{
    // first must not be called on an empty list, so a sale without payments is answered here.
    if (sale.payments.isEmpty())
        return false;
    const auto &method = sale.payments.first().paymentMethod;
    return method && method->digitalPayment.has_value();
}

} // namespace

QString EmailTemplate::makerWebAddress()
{
    // The result is plain text; orderReceipt escapes it before putting it into the link. An empty
    // setting falls back to the built-in address.
    const QString configured = InstallSettings::instance().value(QStringLiteral("mail"), QStringLiteral("MAKER_WEB_URL"));
    return configured.isEmpty() ? QStringLiteral("https://www.neltoonline.example") : configured;
}

QString EmailTemplate::orderReceipt(const SalesInvoice &sale, const Company &company)
{
    const QString companyName = company.company.name;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<style type=\"text/css\">")
                   + QString::fromUtf8(kStyles) + QStringLiteral("</style>\n</head>\n<body>\n<div class=\"printSection\">\n");

    html += QStringLiteral("<table class=\"printHeader\"><tr><td>RECEIPT</td><td class=\"textRight number\">#%1</td></tr></table>\n")
                .arg(esc(sale.number));

    html += QStringLiteral("<table class=\"printContent\">\n");
    // An empty company name is passed to setCharName as no value, not as empty text. The colour
    // goes into an inline style, which wins over the style sheet's.
    html += QStringLiteral("<tr><td class=\"printContentAvatar\" colspan=\"2\">"
                           "<table class=\"printAvatar\" style=\"background:%1;\"><tr><td>%2</td></tr></table>"
                           "<table class=\"printAvatarText\"><tr><td>%3</td></tr></table></td></tr>\n")
                .arg(GFunction::setCharColor(companyName),
                     esc(GFunction::setCharName(companyName.isEmpty() ? std::nullopt : std::optional(companyName))),
                     esc(companyName));
    // The date stands in the label cell; the blank value keeps the row at two cells like those
    // below it.
    html += infoRow(dateText(sale.date), QStringLiteral(" "));
    html += infoRow(QStringLiteral("Receipt No."), esc(sale.number));
    html += infoRow(QStringLiteral("Customer Name"), esc(sale.customer.name));
    if (!sale.description.isEmpty())
        html += infoRow(esc(Lang::t(QStringLiteral("note"))), esc(sale.description));
    html += QStringLiteral("</table>\n");

    qsizetype parentIndex = 0;
    for (const OrderItems &line : sale.lineItems) {
        if (line.parentLineNumber)
            continue;
        QList<const OrderItems *> children;
        for (const OrderItems &other : sale.lineItems) {
            // A line without a parent number is no add-on, so that is tested before the numbers
            // are compared.
            if (other.parentLineNumber && other.parentLineNumber == line.lineNumber)
                children.append(&other);
        }
        html += lineBlock(line, children, parentIndex++);
    }

    const double otherCost = sale.totalOther;
    const double tax = WriteBlePrinter::_totalTax(sale);
    // A final discount entered as a rate counts as 0 here, so it gets no row and does not affect
    // the choice of rows below. An entered amount loses its decimals: 2500.9 becomes 2500.
    const double fdAmount = sale.finalDiscount.inputType == u"rate" ? 0 : std::trunc(sale.finalDiscount.amount);
    const double serviceRate = WriteBlePrinter::tempServiceFee(sale);
    const QString subtotal = money(WriteBlePrinter::_subtotal(sale));
    const QString serviceLabel = esc(Lang::t(QStringLiteral("service_fee")));
    const QString serviceValue = plain(serviceRate) + QStringLiteral("% (") + money(WriteBlePrinter::_serviceTax(sale)) + u')';

    QString summary;
    // These helpers append to summary, so the order in which they are called is the order of the
    // rows. The service and discount rows leave themselves out at 0; the other three are written
    // whenever called, so the branches below must test their values first.
    const auto subtotalRow = [&] { summary += summaryRow(QStringLiteral("Subtotal"), subtotal); };
    const auto otherRow = [&] { summary += summaryRow(QStringLiteral("Other Cost"), money(otherCost)); };
    const auto taxRow = [&] { summary += summaryRow(QStringLiteral("Tax"), money(tax)); };
    const auto serviceRow = [&] {
        if (serviceRate != 0)
            summary += summaryRow(serviceLabel, serviceValue);
    };
    const auto discountRow = [&] {
        if (fdAmount != 0)
            summary += summaryRow(QStringLiteral("Final Discount"), money(fdAmount));
    };
    // The first matching branch decides the rows, so the test for both values has to precede the
    // single ones. Other cost 2000, no tax and a discount of 500 take the second branch and give
    // Subtotal, Other Cost and Final Discount. With all three at 0, the last branch gives Subtotal
    // and, if its rate is not 0, the service fee.
    if (otherCost != 0 && tax != 0) {
        subtotalRow(); otherRow(); taxRow(); serviceRow(); discountRow();
    } else if (otherCost != 0) {
        subtotalRow(); otherRow(); discountRow();
    } else if (tax != 0) {
        // Written out instead of calling subtotalRow because the label differs in this branch:
        // "Sub Total" in two words.
        summary += summaryRow(QStringLiteral("Sub Total"), subtotal);
        taxRow(); serviceRow(); discountRow();
    } else if (fdAmount != 0) {
        subtotalRow(); discountRow();
    } else {
        subtotalRow(); serviceRow();
    }
    if (firstPaymentIsDigital(sale))
        summary += summaryRow(serviceLabel, serviceValue);
    // The larger total style is used only when the sale's balance is exactly 0.
    summary += summaryRow(QStringLiteral("Total"), money(WriteBlePrinter::_total(sale)), sale.balance == 0);

    // Collects the cash payments' original amounts for the change below; the amount shown in each
    // payment's row comes from handlePosPayment instead.
    double cashPaid = 0;
    for (const PaymentOrders &payment : sale.payments) {
        summary += paymentRow(esc(WriteBlePrinter::paymentMethodName(payment)),
                              money(WriteBlePrinter::handlePosPayment(payment, sale)));
        if (payment.paymentMethod && payment.paymentMethod->type == u"cash")
            cashPaid += payment.amountOrigin;
    }
    // Change is the amount handed over less the cash payments: 100000 given for cash payments of
    // 50000 and 35000 leaves 15000. A handed-over amount of 0 gives no row.
    if (sale.posPaymentAmount != 0)
        summary += paymentRow(QStringLiteral("Change"), money(sale.posPaymentAmount - cashPaid));
    html += QStringLiteral("<table class=\"printSummary\">\n") + summary + QStringLiteral("</table>\n");

    html += QStringLiteral("<table class=\"printFooter\"><tr><td>My business powered by "
                           "<a class=\"linkFooter\" href=\"%1\">NeltoOnline</a></td></tr></table>\n")
                .arg(esc(makerWebAddress()));
    html += QStringLiteral("</div>\n</body>\n</html>\n");
    return html;
}

void EmailReceiptTemplate::install()
{
    // The object is registered under the type ReceiptEmailTemplate, so code that looks up that
    // type need not name this class. It is passed as a function that creates it, so it is built
    // only when the container calls for it.
    Container::instance().findOrPut<ReceiptEmailTemplate>([] { return new EmailReceiptTemplate; }, true);
}
