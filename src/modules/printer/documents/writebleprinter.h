#pragma once

#include "core/config.h"
#include "modules/printer/escpos/escposbuilder.h"
#include "records/contact/contact.h"
#include "records/order/ordertransaction.h"
#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

// The outlet's receipt texts and switches, read from its other_fields. A switch is on for "true",
// off for "false", takes its empty value for "" (or null) and ignores any other text, as if the
// entry were not there; a later entry of the same key overrides an earlier one.
struct ReceiptFlags
{
    bool companyName = true;
    bool outletName = true;
    bool outletAddress = false;
    bool outletCity = false;
    bool outletEmail = false;
    bool outletPhone = false;
    bool productCode = false;
    bool outletNote = false;
    bool outletFacebook = false;
    bool outletInstagram = false;
    bool outletTwitter = false;
    bool outletYoutube = false;
    QString note;
    QString facebook;
    QString instagram;
    QString twitter;
    QString youtube;

    // An empty "isProductCode" is on only on iOS.
    static ReceiptFlags read(const QList<OtherFields> &fields, Os os = PlatformType::os());
};

// The print jobs of the customer receipt, the kitchen ticket, the shift report and the test page,
// and the figures the receipt prints. Builders only make bytes: they never open a connection.
class WriteBlePrinter
{
public:
    WriteBlePrinter() = delete;

    // The stored category entry that stands for every category: no server id holds a "*".
    static inline const QString allCategoriesId = QStringLiteral("*");

    // --- the receipt's figures ---
    static double _subtotal(const SalesInvoice &invoice);
    static double _totalTax(const SalesInvoice &invoice);
    static double _serviceTax(const SalesInvoice &invoice);
    // With the fee of a digital first payment; a term without an entry for the method charges 0.
    static double _total(const SalesInvoice &invoice);
    // "10.0%" for a rate, the amount for an amount, "" when both are 0.
    static QString _discount(const SalesInvoice &invoice);
    // The entry of others with the empty description; 0 when there is none.
    static double tempOtherCost(const SalesInvoice &invoice);
    // The service-charge rate in percent; 0 when its amount is 0.
    static double tempServiceFee(const SalesInvoice &invoice);
    // Cash shows what was handed over when that is more than the payment itself.
    static double handlePosPayment(const PaymentOrders &payment, const SalesInvoice &invoice);
    static QString paymentMethodName(const PaymentOrders &payment);
    // An amount as receipts print it: the company's rounding digits, grouped in the shown language.
    static QString receiptAmount(double amount);

    // --- customer receipt ---
    // Every system but iOS; a printer named "EPSON TM-U220 Receipt" gets the single-column layout.
    // Fails when the company, outlet or signed-in user is not stored; a logo that cannot be had
    // leaves the receipt without it.
    static QCoro::Task<WritePrinterResult> completeReceiptClassic(PrinterSetting printer, SalesInvoice invoice);
    static QCoro::Task<WritePrinterResult> completeReceipt(PrinterSetting printer, SalesInvoice invoice);

    // --- kitchen ticket ---
    static QCoro::Task<WritePrinterResult> kitchenReceiptClassic(PrinterSetting printer, SalesInvoice invoice);
    static QCoro::Task<WritePrinterResult> kitchenReceipt(SalesInvoice invoice);
    // The ticket of the lines of the printer's categories, each with its own child lines; none when
    // the printer has no categories or no main line is its.
    static QCoro::Task<std::optional<WritePrinterResult>> printKitchenReceiptClassic(PrinterSetting printer,
                                                                                   SalesInvoice invoice);
    static QCoro::Task<std::optional<WritePrinterResult>> printKitchenReceipt(PrinterSetting printer,
                                                                            SalesInvoice invoice);
    // The invoice with only the lines the printer's ticket holds; none when nothing is to print.
    // Throws std::runtime_error for a line without a product.
    static std::optional<SalesInvoice> kitchenLines(const PrinterSetting &printer, const SalesInvoice &invoice);

    // --- shift report ---
    static QCoro::Task<WritePrinterResult> printClosedCashierReportClassic(PrinterSetting printer,
                                                                           CashierManagement shift);
};

// The network print requests: they send nothing.
class WritePrinter
{
public:
    WritePrinter() = delete;

    // Whether the printer's categories would give a ticket; nothing is sent either way.
    static QCoro::Task<bool> printKitchen(PrinterSetting printer, SalesInvoice invoice);
};
