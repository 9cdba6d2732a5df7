#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// The client of the server's completed sales, "/sales_invoices": the outlet's list, its next
// pages and delete. An error answer is thrown as ServerError; a failure without one passes on.
class SalesInvoicesRepository
{
public:
    // The server's first page of the stored outlet's sales, newest first.
    QCoro::Task<SalesInvoices> get(QueryParam param);
    // The page behind a page's next link.
    QCoro::Task<SalesInvoices> loadMore(QString url);
    // DELETE "/sales_invoices/<id>"; the server's success body ({"code", "message"}).
    QCoro::Task<QJsonObject> remove(QString id);

    // The request path of get(): the search text encoded, the caller's filter appended as it is.
    static QString listPath(const QueryParam &param);

private:
    QCoro::Task<SalesInvoices> read(QString path);

    DioService m_dio;
};
