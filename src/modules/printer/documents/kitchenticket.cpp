/*
 * Builds the kitchen's order ticket, which lists products, quantities and notes but no prices.
 * kitchenReceipt and kitchenReceiptClassic print the sale as given, while the two
 * printKitchenReceipt methods first pass it through kitchenLines, which keeps what belongs to the
 * printer's categories and may leave nothing. All four share ticket() for the layout, so the iOS
 * and classic variants give the same content. A printed line without a product ends the build with
 * an exception.
 */
#include "modules/printer/documents/writebleprinter.h"

#include "core/gfunction/gfunction.h"
#include "core/lang.h"

#include <QSet>
#include <stdexcept>

namespace {

using Align = EscPosBuilder::Align;
using Column = EscPosBuilder::Column;

const QString separator = QString(32, u'-');

// The reference points into the line, so it is valid only as long as the line is.
const ProductItems &productOf(const OrderItems &line)
{
    if (!line.product)
        throw std::runtime_error("a kitchen line without a product");
    return *line.product;
}

// Two missing numbers do not count as a match, so lines without numbers are not taken for each
// other's children.
bool isChildOf(const OrderItems &child, const OrderItems &parent)
{
    return child.parentLineNumber && parent.lineNumber && *child.parentLineNumber == *parent.lineNumber;
}

WritePrinterResult ticket(const SalesInvoice &invoice)
{
    EscPosBuilder b(EscPosBuilder::Paper::Mm80);
    // Taken when the ticket is built and not from the sale, so printing the same sale again later
    // shows a new time beside the sale's own date.
    const QString now = GFunction::getTimeNow();
    b.text(QStringLiteral("Order Ticket"), Align::Center);
    b.text(separator, Align::Center);
    b.text(QStringLiteral("Customer : ") + invoice.customer.name);
    b.text(QStringLiteral("Receipt Code : ") + invoice.number);
    b.text(QStringLiteral("Date : ") + GFunction::convertDate(invoice.date, QStringLiteral("dd MMM yyyy")));
    b.text(QStringLiteral("Time : ") + now);
    if (!invoice.description.isEmpty())
        b.text(Lang::t(QStringLiteral("note")) + QStringLiteral(" : ") + invoice.description);
    b.text(separator, Align::Center);
    for (const OrderItems &line : invoice.lineItems) {
        // Child lines are left to the inner loop, which prints them under their parent.
        if (line.parentLineNumber)
            continue;
        b.row({Column{8, productOf(line).name}, Column{4, QString::number(line.quantity, 'g', 15)}});
        if (!line.note.trimmed().isEmpty())
            b.row({Column{12, QStringLiteral(" note: ") + line.note}});
        for (const OrderItems &child : invoice.lineItems) {
            if (isChildOf(child, line))
                b.row({Column{12, QStringLiteral(" + ") + productOf(child).name + u' '
                                      + QString::number(child.quantity, 'g', 15) + u'x'}});
        }
        b.text(separator, Align::Center);
    }
    b.cut();
    return WritePrinterResult{b.bytes()};
}

} // namespace

std::optional<SalesInvoice> WriteBlePrinter::kitchenLines(const PrinterSetting &printer, const SalesInvoice &invoice)
{
    QSet<QString> categories;
    bool everyCategory = false;
    for (const std::optional<ProductCategory> &category : printer.productCategory) {
        if (!category)
            continue;
        everyCategory = everyCategory || category->id == allCategoriesId;
        categories.insert(category->id);
    }
    // A printer with no categories gets nothing; serving all of them takes an entry with
    // allCategoriesId.
    if (!everyCategory && categories.isEmpty())
        return std::nullopt;

    SalesInvoice copy = invoice;
    copy.lineItems.clear();
    // These point into invoice.lineItems, which does not change here, so they stay valid and the
    // address comparison below recognises a main line as itself.
    QList<const OrderItems *> mains;
    for (const OrderItems &line : invoice.lineItems) {
        // Looked up for child lines as well, so any line without a product makes the whole call
        // throw.
        const ProductItems &product = productOf(line);
        if (!line.parentLineNumber && (everyCategory || categories.contains(product.productCategory.id)))
            mains.append(&line);
    }
    if (mains.isEmpty())
        return std::nullopt;
    // A child line goes with its parent, never on its own.
    for (const OrderItems &line : invoice.lineItems) {
        const bool kept = std::any_of(mains.cbegin(), mains.cend(), [&](const OrderItems *main) {
            return main == &line || isChildOf(line, *main);
        });
        if (kept)
            copy.lineItems.append(line);
    }
    return copy;
}

QCoro::Task<WritePrinterResult> WriteBlePrinter::kitchenReceiptClassic(PrinterSetting, SalesInvoice invoice)
{
    WritePrinterResult result = ticket(invoice);
    co_return result;
}

QCoro::Task<WritePrinterResult> WriteBlePrinter::kitchenReceipt(SalesInvoice invoice)
{
    WritePrinterResult result = ticket(invoice);
    co_return result;
}

QCoro::Task<std::optional<WritePrinterResult>> WriteBlePrinter::printKitchenReceiptClassic(PrinterSetting printer,
                                                                                         SalesInvoice invoice)
{
    std::optional<WritePrinterResult> result;
    // Without matching lines the result stays empty, which PrinterController::printKitchen treats
    // as success without printing.
    if (const std::optional<SalesInvoice> lines = kitchenLines(printer, invoice))
        result = ticket(*lines);
    co_return result;
}

QCoro::Task<std::optional<WritePrinterResult>> WriteBlePrinter::printKitchenReceipt(PrinterSetting printer,
                                                                                  SalesInvoice invoice)
{
    std::optional<WritePrinterResult> result;
    if (const std::optional<SalesInvoice> lines = kitchenLines(printer, invoice))
        result = ticket(*lines);
    co_return result;
}

// Sends nothing to a printer: it only answers whether kitchenLines would leave something to print.
QCoro::Task<bool> WritePrinter::printKitchen(PrinterSetting printer, SalesInvoice invoice)
{
    const bool wouldPrint = WriteBlePrinter::kitchenLines(printer, invoice).has_value();
    co_return wouldPrint;
}
