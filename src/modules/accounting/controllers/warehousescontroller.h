#pragma once

#include "records/warehouse/warehouse.h"

#include <QObject>
#include <QVariantList>

// The warehouse picker's rows, read from the local table by name, a page at a time.
class WarehousesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList warehousesList READ warehousesVariant NOTIFY warehouseListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY warehouseListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY warehouseListChanged)
    Q_PROPERTY(int totalWarehouses READ totalWarehouses NOTIFY warehouseListChanged)

public:
    explicit WarehousesController(QObject *parent = nullptr);

    // The page the query names (page, size, search text); a failure shows in a snackbar.
    void get(const QueryParam &param);
    // For the picker: page 1 of 10 rows for the search text, no filter.
    Q_INVOKABLE void startGet(const QString &search = QString());
    // The next page of the same search; a failure shows in a snackbar and keeps the rows.
    Q_INVOKABLE void loadMore();

    const QList<Warehouse> &warehouses() const { return m_warehouses; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    int totalWarehouses() const { return m_totalWarehouses; }
    int page() const { return m_page; }

signals:
    void warehouseListChanged(); // "warehouse_list"

private:
    QVariantList warehousesVariant() const;
    QueryParam pageQuery(int page) const;

    QList<Warehouse> m_warehouses;
    QString m_search;
    int m_perPage = 10;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    int m_totalWarehouses = 0;
    int m_page = 1;
};
