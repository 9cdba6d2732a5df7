#pragma once

#include "records/product/product.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>

class InventoryStockRepository;

// The stock of one item per warehouse that the detail page's stock sheet shows, read on demand.
class InventoryStockController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList stocks READ stocksVariant NOTIFY stocksChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stocksChanged)

public:
    explicit InventoryStockController(QObject *parent = nullptr);
    // The registered one (registered when none is).
    static InventoryStockController &to();
    ~InventoryStockController() override;

    // Reads the item's rows into stocks; a failure keeps the rows held and passes on.
    QCoro::Task<> get(QString itemId);
    // Starts get; a failure is only logged (the sheet keeps what it showed).
    Q_INVOKABLE void load(const QString &itemId);

    const InventoryStocks &stockPage() const { return m_stocks; }
    bool isLoading() const { return m_isLoading; }

signals:
    void stocksChanged();

private:
    QVariantList stocksVariant() const;

    std::unique_ptr<InventoryStockRepository> m_repository;
    InventoryStocks m_stocks;
    bool m_isLoading = false;
};
