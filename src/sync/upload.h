#pragma once

#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QList>
#include <memory>
#include <optional>

// The server calls the upload makes for one document; the payment and order repositories
// implement them (tests put in their own). Each call settles the document's local row itself:
// the server's copy on success, the refusal on an error answer (then it throws ServerError).
class UploadCalls
{
public:
    virtual ~UploadCalls() = default;

    virtual QCoro::Task<> postInvoice(SalesInvoice invoice) = 0; // POST a completed sale
    virtual QCoro::Task<> editInvoice(SalesInvoice invoice) = 0; // PUT an edited sale
    virtual QCoro::Task<> postCart(SalesInvoice invoice) = 0;    // POST a saved cart (draft)
    virtual QCoro::Task<> editCart(SalesInvoice invoice) = 0;    // PUT an edited saved cart
    virtual QCoro::Task<std::optional<SalesInvoice>> findInvoiceByNumber(QString number) = 0;
    // Stores the server's copy in place of the local row, as synced.
    virtual void acceptInvoice(const SalesInvoice &local, const SalesInvoice &server) = 0;

    virtual QCoro::Task<> postOrder(Order order) = 0;
    virtual QCoro::Task<> editOrder(Order order) = 0;
    virtual QCoro::Task<std::optional<Order>> findOrderByNumber(QString number) = 0;
    virtual void acceptOrder(const Order &local, const Order &server) = 0;

    // Reads the sold products again so local stock follows the server (not waited for).
    virtual QCoro::Task<> refreshProducts(QList<OrderItems> lines) = 0;
    // Whether the internet is reachable before each invoice.
    virtual QCoro::Task<bool> reachable() = 0;
};

// The upload of the sales invoices and orders saved on the device.
class Upload
{
public:
    // The calls the upload uses (not owned; nullptr: none installed, nothing is sent).
    static void setCalls(UploadCalls *calls);

    // Posts the waiting invoices one at a time, newest first, testing reachability before each.
    static QCoro::Task<> postLocalTransaction();
    // Sends every waiting order at once; the walk ends when every answer is in.
    static QCoro::Task<> postLocalOrderTransaction();
    // Whether a walk of invoices or orders is under way (also after its flag was cleared from outside).
    static bool isRunning();
    // Waiting invoices the server refused for lack of stock.
    static QList<SalesInvoice> checkErrorStockTransaction();

    // A refusal because the number is taken, as the server words it.
    static bool isNumberTaken(const Error &error);
    // A waiting row held for the user: its number belongs to another document on the server.
    static bool isHeldClash(const QString &errorMessage);
    // The server's sale under a number is this local one: a post of it went out without an answer,
    // and the server's sale was made at the same moment for the same total with the same customer,
    // lines and payments, by the user signed in here.
    static bool isSameInvoice(const SalesInvoice &server, const SalesInvoice &local);
};
