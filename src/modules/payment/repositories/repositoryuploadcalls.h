/*
 * Declares the upload's server calls for invoices and orders as coroutines, with lookups by number
 * that give an empty optional when there is no match. Records are taken by value because a
 * coroutine may suspend after the caller's own object is gone; the accept calls are plain
 * functions, so references are enough there.
 */
#pragma once

#include "sync/upload.h"

#include <functional>

// The upload's calls made through the payment and order repositories.
class RepositoryUploadCalls : public UploadCalls
{
public:
    QCoro::Task<> postInvoice(SalesInvoice invoice) override;
    QCoro::Task<> editInvoice(SalesInvoice invoice) override;
    QCoro::Task<> postCart(SalesInvoice invoice) override;
    QCoro::Task<> editCart(SalesInvoice invoice) override;
    QCoro::Task<std::optional<SalesInvoice>> findInvoiceByNumber(QString number) override;
    void acceptInvoice(const SalesInvoice &local, const SalesInvoice &server) override;

    QCoro::Task<> postOrder(Order order) override;
    QCoro::Task<> editOrder(Order order) override;
    QCoro::Task<std::optional<Order>> findOrderByNumber(QString number) override;
    void acceptOrder(const Order &local, const Order &server) override;

    QCoro::Task<> refreshProducts(QList<OrderItems> lines) override;
    QCoro::Task<bool> reachable() override;

    // Replaces the reachability probe (tests; the system probe otherwise).
    void setReachability(std::function<QCoro::Task<bool>()> probe) { m_probe = std::move(probe); }

private:
    // Empty until setReachability is called.
    std::function<QCoro::Task<bool>()> m_probe;
};
