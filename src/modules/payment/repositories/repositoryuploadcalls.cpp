#include "modules/payment/repositories/repositoryuploadcalls.h"

#include "core/gfunction/gfunction.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"

QCoro::Task<> RepositoryUploadCalls::postInvoice(SalesInvoice invoice)
{
    PaymentRepository repo;
    co_await repo.postAPIOrder(std::move(invoice));
}

QCoro::Task<> RepositoryUploadCalls::editInvoice(SalesInvoice invoice)
{
    PaymentRepository repo;
    co_await repo.editAPIOrder(std::move(invoice));
}

QCoro::Task<> RepositoryUploadCalls::postCart(SalesInvoice invoice)
{
    PaymentRepository repo;
    co_await repo.postAPICart(std::move(invoice));
}

QCoro::Task<> RepositoryUploadCalls::editCart(SalesInvoice invoice)
{
    PaymentRepository repo;
    co_await repo.editAPICart(std::move(invoice));
}

QCoro::Task<std::optional<SalesInvoice>> RepositoryUploadCalls::findInvoiceByNumber(QString number)
{
    PaymentRepository repo;
    std::optional<SalesInvoice> found = co_await repo.findByNumber(std::move(number));
    co_return found;
}

void RepositoryUploadCalls::acceptInvoice(const SalesInvoice &local, const SalesInvoice &server)
{
    SalesInvoice copy = server;
    copy.synced = true;
    copy.isEdit = true;
    PaymentRepository().deleteAndPush(local.id, copy);
}

QCoro::Task<> RepositoryUploadCalls::postOrder(Order order)
{
    SalesOrderRepository repo;
    co_await repo.postAPIOrder(std::move(order));
}

QCoro::Task<> RepositoryUploadCalls::editOrder(Order order)
{
    SalesOrderRepository repo;
    co_await repo.editOrder(std::move(order));
}

QCoro::Task<std::optional<Order>> RepositoryUploadCalls::findOrderByNumber(QString number)
{
    SalesOrderRepository repo;
    std::optional<Order> found = co_await repo.findByNumber(std::move(number));
    co_return found;
}

void RepositoryUploadCalls::acceptOrder(const Order &local, const Order &server)
{
    Order copy = server;
    copy.synced = true;
    copy.isEdit = true;
    SalesOrderRepository().deleteAndPush(local.id, copy);
}

QCoro::Task<> RepositoryUploadCalls::refreshProducts(QList<OrderItems> lines)
{
    // Each sold entry is read again so the local stock follows the server's; one read a line.
    DioService dio;
    for (const OrderItems &line : lines) {
        const QString catalogId = line.product ? line.product->catalog.id.value_or(QString()) : QString();
        if (catalogId.isEmpty())
            continue;
        const QString path = DownloadSets::catalogEntryPath(catalogId);
        HttpResponse r;
        try {
            r = co_await dio.get(path);
        } catch (const HttpFailure &f) {
            rethrowRepositoryFailure(f);
        }
        refuseUnlessListPage(r);
        const QJsonArray results = r.body.toObject().value(QStringLiteral("results")).toArray();
        if (results.isEmpty())
            throw std::runtime_error("the server has no entry " + catalogId.toStdString());
        DBProvider::db().productEdit(Product::fromJson(results.first().toObject()));
    }
}

QCoro::Task<bool> RepositoryUploadCalls::reachable()
{
    if (m_probe)
        co_return co_await m_probe();
    co_return co_await GFunction::checkConnectivity();
}
