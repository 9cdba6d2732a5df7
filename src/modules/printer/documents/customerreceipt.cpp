/*
 * Builds the customer receipt as printer bytes in an EscPosBuilder. The two public methods only
 * choose a Variant and hand over to buildReceipt, which reads the stored company, outlet and user
 * records, adds the logo if there is one and lets receiptBody write the rest. Output follows the
 * order of the builder calls, so the logo comes first and the drawer and cut come last. A missing
 * stored record ends the receipt with an exception, while a logo that cannot be downloaded or read
 * is left out and the receipt goes on.
 */
#include "modules/printer/documents/writebleprinter.h"

#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/models/company.h"
#include "core/preferences.h"
#include "records/outlet/outlet.h"
#include "records/user/user.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <cmath>
#include <stdexcept>

namespace {

using Align = EscPosBuilder::Align;
using Column = EscPosBuilder::Column;

// The logo's tallest print: 12 bands of 24 dots, so it takes at most 300 dots of paper.
constexpr int kLogoMaxHeight = 288;

// The receipt's stored header records.
struct Header
{
    QString companyName;
    Outlet outlet;
    QString cashierName;
};

// The layout switches. completeReceiptClassic sets singleColumn from the printer's name and
// completeReceipt sets only ios, so the two are not combined.
struct Variant
{
    bool ios = false;          // the iOS layout
    bool singleColumn = false; // one text line per label and value
};

// Throws when nothing is stored under the key, and the exception passes through buildReceipt to
// whoever awaits the receipt. Stored text that is not a JSON object does not throw here but gives
// an empty object.
QJsonObject storedObject(const QString &key)
{
    const std::optional<QString> text = Preferences::instance()->optString(key);
    if (!text)
        throw std::runtime_error("the receipt needs the stored " + key.toStdString());
    return QJsonDocument::fromJson(text->toUtf8()).object();
}

Header readHeader()
{
    Header h;
    h.companyName = Company::fromJson(storedObject(QStringLiteral("company"))).company.name;
    h.outlet = Outlet::fromJson(storedObject(QStringLiteral("outlet")));
    h.cashierName = UserRole::fromJson(storedObject(QStringLiteral("userRole"))).name;
    return h;
}

// Blank text counts as absent, but text with content is returned untrimmed.
QString firstText(const QString &text)
{
    return text.trimmed().isEmpty() ? QString() : text;
}

QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// Empty when the discount is not above zero or its type is neither "rate" nor "amount". A rate is
// rounded to a whole percent with halves going away from zero, so 12.5 prints as "(13%)".
QString lineDiscountText(const OrderItems &line)
{
    const Discount &d = line.discount;
    if (d.type == u"rate" && d.rate > 0)
        return QStringLiteral("(") + QString::number(qint64(std::round(d.rate))) + QStringLiteral("%)");
    if (d.type == u"amount" && d.amount > 0)
        return QStringLiteral("(") + WriteBlePrinter::receiptAmount(d.amount) + QStringLiteral(")");
    return QString();
}

// GFunction works on an OrderLine, so the line is converted through its JSON form first.
double lineTotal(const OrderItems &line)
{
    return GFunction::getTotalPerItems(OrderLine::fromJson(line.toJson()));
}

QString productName(const OrderItems &line)
{
    return line.product ? line.product->name : QString();
}

// A missing parent number and a parent number of 0 both mark a main line.
bool isTopLevel(const OrderItems &line)
{
    return !line.parentLineNumber || *line.parentLineNumber == 0;
}

// The first payment alone decides whether receiptBody shows a transaction fee row. No payments, or
// a first payment without a method, count as not digital.
bool firstPaymentIsDigital(const SalesInvoice &invoice)
{
    if (invoice.payments.isEmpty())
        return false;
    const auto &method = invoice.payments.first().paymentMethod;
    return method && method->digitalPayment;
}

// A label and its value: a row of 6 and 6, or "label : value" in the single-column layout.
void labelled(EscPosBuilder &b, const Variant &v, const QString &label, const QString &value)
{
    if (v.singleColumn)
        b.text(label + QStringLiteral(" : ") + value);
    else
        b.row({Column{6, label, Align::Left}, Column{6, value, Align::Right}});
}

// Prints each main line with its children directly below it. The whole list is scanned again for
// every main line, so children may stand anywhere in the invoice. The column widths of a row add
// up to 12.
void lines(EscPosBuilder &b, const Variant &v, const SalesInvoice &invoice, const ReceiptFlags &flags)
{
    const auto amount = &WriteBlePrinter::receiptAmount;
    for (const OrderItems &line : invoice.lineItems) {
        if (!isTopLevel(line))
            continue;
        const QString code = line.product ? line.product->catalog.code.value_or(QString()) : QString();
        // The code prefix needs both the outlet's flag and a code that is not empty. A line
        // without a product prints an empty name and does not fail.
        const QString name = flags.productCode && !code.isEmpty() ? code + QStringLiteral(" - ") + productName(line)
                                                                  : productName(line);
        b.row({Column{12, name}});
        // Quantity 2 with a 10 percent discount gives "2x ", or "2x @" on iOS, then the unit
        // price, a space and "(10%)". A missing unit price prints as zero.
        const QString price = plainNumber(line.quantity) + (v.ios ? QStringLiteral("x @") : QStringLiteral("x "))
                              + amount(line.unitPrice.value_or(0)) + u' ' + lineDiscountText(line);
        if (v.singleColumn)
            b.text(price + QStringLiteral("     ") + amount(lineTotal(line)));
        else
            b.row({Column{6, price}, Column{6, amount(lineTotal(line)), Align::Right}});
        if (!line.note.isEmpty())
            b.row({Column{12, QStringLiteral("note: ") + line.note}});
        for (const OrderItems &child : invoice.lineItems) {
            // Both numbers must be present before they are dereferenced, so a main line without a
            // number of its own gets no children.
            if (!child.parentLineNumber || !line.lineNumber || *child.parentLineNumber != *line.lineNumber)
                continue;
            b.row({Column{12, QStringLiteral("[+] ") + productName(child) + u' ' + lineDiscountText(child)}});
            const QString childPrice = plainNumber(child.quantity) + QStringLiteral("x ")
                                       + amount(child.unitPrice.value_or(0));
            if (v.singleColumn)
                b.text(childPrice + QStringLiteral("     ") + amount(lineTotal(child)));
            else
                b.row({Column{6, childPrice}, Column{6, amount(lineTotal(child)), Align::Right}});
        }
    }
}

// Everything after the logo: header texts, lines, totals, payments, footer, drawer and cut.
WritePrinterResult receiptBody(EscPosBuilder &b, const Variant &v, const Header &h, const SalesInvoice &invoice)
{
    const ReceiptFlags flags = ReceiptFlags::read(h.outlet.otherFields);
    const auto amount = &WriteBlePrinter::receiptAmount;

    const auto centredName = [&](const QString &name) {
        if (v.ios)
            b.text(name, Align::Center);
        else
            b.row({Column{12, name, Align::Center}});
    };
    if (!h.companyName.isEmpty() && flags.companyName)
        centredName(h.companyName);
    if (!h.outlet.name.isEmpty() && flags.outletName)
        centredName(h.outlet.name);
    const Outlet &o = h.outlet;
    // Calling first() on an empty list is not allowed, so each list is tested before its first
    // entry is read. Further addresses, emails and phones are not printed.
    const QString address = o.addresses.isEmpty() ? QString() : firstText(o.addresses.first().completeAddress);
    const QString city = o.addresses.isEmpty() ? QString() : firstText(o.addresses.first().city);
    const QString email = o.emails.isEmpty() ? QString() : firstText(o.emails.first().value);
    const QString phone = o.phones.isEmpty() ? QString() : firstText(o.phones.first().value);
    for (const auto &[text, on] : {std::pair{address, flags.outletAddress}, std::pair{city, flags.outletCity},
                                   std::pair{email, flags.outletEmail}, std::pair{phone, flags.outletPhone}}) {
        if (on && !text.isEmpty())
            b.text(text, Align::Center);
    }
    b.feed(1);

    b.text(QStringLiteral("Receipt Code : ") + invoice.number);
    // Five characters keep hours and minutes: "14:05:33" becomes "14:05".
    b.text(QStringLiteral("Date : ") + GFunction::convertDate(invoice.date, QStringLiteral("dd MMM yyyy"))
           + QStringLiteral(" - ") + invoice.time.left(5));
    b.text(QStringLiteral("Customer : ") + invoice.customer.name);
    b.text(QStringLiteral("Cashier : ") + h.cashierName);
    if (!invoice.description.isEmpty())
        b.text(Lang::t(QStringLiteral("note")) + QStringLiteral(" : ") + invoice.description);
    b.ruleLine();

    lines(b, v, invoice, flags);
    b.ruleLine();

    const double otherCost = WriteBlePrinter::tempOtherCost(invoice);
    const double tax = WriteBlePrinter::_totalTax(invoice);
    const double service = WriteBlePrinter::_serviceTax(invoice);
    const QString discount = WriteBlePrinter::_discount(invoice);
    const bool digital = firstPaymentIsDigital(invoice);
    // With no cost, tax, service fee, discount or digital payment to show, the subtotal is dropped
    // as well and the total stands alone. The iOS layout still draws the rule line after the
    // missing block.
    const bool block = otherCost != 0 || tax != 0 || service != 0 || !discount.isEmpty() || digital;
    if (block) {
        labelled(b, v, QStringLiteral("Subtotal"), amount(WriteBlePrinter::_subtotal(invoice)));
        if (otherCost != 0)
            labelled(b, v, QStringLiteral("Other Cost"), amount(otherCost));
        if (tax != 0)
            labelled(b, v, Lang::t(QStringLiteral("tax")), amount(tax));
        if (service != 0)
            labelled(b, v, Lang::t(QStringLiteral("service_fee")),
                     plainNumber(WriteBlePrinter::tempServiceFee(invoice)) + QStringLiteral("% (") + amount(service)
                         + u')');
        if (!discount.isEmpty())
            labelled(b, v, QStringLiteral("Discount"), discount);
        if (digital)
            labelled(b, v, Lang::t(QStringLiteral("transaction_fee")),
                     GFunction::getTransactionFee(TransactionFeeSource::fromSalesInvoiceJson(invoice.toJson())));
    }
    if (block || v.ios)
        b.ruleLine();

    const QString total = amount(WriteBlePrinter::_total(invoice));
    if (v.singleColumn)
        b.text(QStringLiteral("Total : ") + total);
    else if (v.ios)
        b.row({Column{6, QStringLiteral("Total")}, Column{6, total, Align::Right}});
    else
        b.row({Column{3, QStringLiteral("Total")}, Column{9, total, Align::Right}});
    if (!v.ios)
        b.feed(1);

    // Sums amountOrigin over the cash payments only. With a posPaymentAmount of 100 and one cash
    // payment of 85, the Change row shows 15; with a posPaymentAmount of 0 there is no Change row.
    double cashPaid = 0;
    for (const PaymentOrders &payment : invoice.payments) {
        labelled(b, v, WriteBlePrinter::paymentMethodName(payment),
                 amount(WriteBlePrinter::handlePosPayment(payment, invoice)));
        if (payment.paymentMethod && payment.paymentMethod->type == u"cash")
            cashPaid += payment.amountOrigin;
    }
    if (invoice.posPaymentAmount > 0)
        labelled(b, v, QStringLiteral("Change"), amount(invoice.posPaymentAmount - cashPaid));
    b.ruleLine();

    // Each handle is tested for emptiness on its own, because with its prefix the text is never
    // empty: "Fb: " alone would pass the check inside the loop.
    for (const auto &[text, on] : {std::pair{flags.note, flags.outletNote},
                                   std::pair{QStringLiteral("Fb: ") + flags.facebook,
                                             flags.outletFacebook && !flags.facebook.isEmpty()},
                                   std::pair{QStringLiteral("Ig: ") + flags.instagram,
                                             flags.outletInstagram && !flags.instagram.isEmpty()},
                                   std::pair{QStringLiteral("Twitter: ") + flags.twitter,
                                             flags.outletTwitter && !flags.twitter.isEmpty()},
                                   std::pair{QStringLiteral("Youtube: ") + flags.youtube,
                                             flags.outletYoutube && !flags.youtube.isEmpty()}}) {
        if (on && !text.isEmpty())
            b.text(text, Align::Center);
    }
    // The bytes are taken after these two commands, so opening the drawer and cutting the paper
    // belong to the same job as the text.
    b.drawer();
    b.cut();
    return WritePrinterResult{b.bytes()};
}

bool isWebAddress(const QString &path)
{
    return path.startsWith(u"http://", Qt::CaseInsensitive) || path.startsWith(u"https://", Qt::CaseInsensitive);
}

// The logo resized for the paper, through its copy in the temporary folder; null when the
// picture cannot be read, decoded or copied. Its size is known before it is decoded, so a tall
// picture is drawn at most kLogoMaxHeight high (narrower, its aspect kept), never metres long.
QImage logoCopy(const QString &path, int width)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // An unreadable picture reports an invalid size, which also counts as empty here.
    if (size.isEmpty()) {
        qWarning() << "receipt logo not readable:" << path;
        return QImage();
    }
    // Fits the picture into width by kLogoMaxHeight. At width 200, a 1000x500 picture becomes
    // 200x100 and a 400x1600 one becomes 72x288. A 10000x10 banner would get height 0 by integer
    // division, so each side is raised to at least 1.
    reader.setScaledSize(size.scaled(width, kLogoMaxHeight, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning() << "receipt logo not readable:" << path;
        return QImage();
    }
    // A new file of its own: a name others can guess may be a link planted in the shared folder.
    QTemporaryFile copy(QDir(QDir::tempPath()).filePath(QStringLiteral("receipt-logo-XXXXXX.png")));
    // The flush is needed because the file is read back by name while this object still has it
    // open; data left in the buffer would be missing from the picture.
    if (!copy.open() || !picture.save(&copy, "PNG") || !copy.flush()) {
        qWarning() << "receipt logo not written:" << copy.fileName();
        return QImage();
    }
    // The pixels are loaded before the temporary file object goes out of scope and removes the
    // file.
    return QImage(copy.fileName());
}

// The logo when the outlet prints it; a web address is downloaded only then.
QCoro::Task<QImage> receiptLogo(Outlet outlet, EscPosBuilder::Paper paper)
{
    if (!outlet.setting || !outlet.setting->isPrintProfileImage)
        co_return QImage();
    QString path = Preferences::instance()->getString(QStringLiteral("image_url")).trimmed();
    if (path.isEmpty())
        co_return QImage();
    if (isWebAddress(path)) {
        QString address = path;
        // Cleared before the download, so that a failed one leaves an empty path and the receipt
        // is printed without a logo instead of failing.
        path.clear();
        try {
            path = co_await GFunction::urlToFile(address);
        } catch (const std::exception &e) {
            qWarning() << "receipt logo not downloaded:" << e.what();
        }
        if (path.isEmpty())
            co_return QImage();
    }
    const int width = paper == EscPosBuilder::Paper::Mm58 ? 200 : 250;
    QImage logo = logoCopy(path, width);
    co_return logo;
}

// The arguments are taken by value because the coroutine may be suspended while the logo loads;
// its frame then owns everything receiptBody needs afterwards.
QCoro::Task<WritePrinterResult> buildReceipt(PrinterSetting printer, SalesInvoice invoice, Variant variant)
{
    // Comes first because the outlet's settings decide about the logo, and because a missing
    // record should end the job before anything is downloaded.
    const Header header = readHeader();
    EscPosBuilder b(EscPosBuilder::paperFor(printer.paperSize));
    QCoro::Task<QImage> loading = receiptLogo(header.outlet, b.paper());
    const QImage logo = co_await std::move(loading);
    if (!logo.isNull())
        b.image(logo);
    WritePrinterResult result = receiptBody(b, variant, header, invoice);
    co_return result;
}

} // namespace

QCoro::Task<WritePrinterResult> WriteBlePrinter::completeReceiptClassic(PrinterSetting printer, SalesInvoice invoice)
{
    // Only this exact printer name selects the single-column layout; under any other name, values
    // are set in rows.
    const Variant variant{false, printer.selectedPrinter.namePrinter == u"EPSON TM-U220 Receipt"};
    QCoro::Task<WritePrinterResult> building = buildReceipt(printer, invoice, variant);
    WritePrinterResult result = co_await std::move(building);
    co_return result;
}

// Keeps the two-column layout whatever the printer is called. It differs from the classic receipt
// in details such as the "x @" before prices and the missing blank line after the total.
QCoro::Task<WritePrinterResult> WriteBlePrinter::completeReceipt(PrinterSetting printer, SalesInvoice invoice)
{
    const Variant variant{true, false};
    QCoro::Task<WritePrinterResult> building = buildReceipt(printer, invoice, variant);
    WritePrinterResult result = co_await std::move(building);
    co_return result;
}
