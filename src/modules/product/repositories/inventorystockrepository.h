#pragma once

#include "core/http/dioservice.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// Reads the stock of one item in every warehouse; stock comes only from the server, nothing is
// stored. Owns its HTTP client, the last answer and the last page.
class InventoryStockRepository
{
public:
    QCoro::Task<InventoryStocks> get(QString itemId);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<InventoryStocks> &lastPage() const { return m_lastPage; }

private:
    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<InventoryStocks> m_lastPage;
};
