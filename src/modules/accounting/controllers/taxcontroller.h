#pragma once

#include "records/tax/tax.h"

#include <QObject>
#include <QVariantList>

// The tax picker's rows, read from the local table 10 a page by name.
class TaxController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList taxesList READ taxesVariant NOTIFY taxListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY taxListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY taxListChanged)
    Q_PROPERTY(int totalTaxes READ totalTaxes NOTIFY taxListChanged)

public:
    explicit TaxController(QObject *parent = nullptr);

    // The first page for the search text (the rest of the query is not used); a failure passes on.
    void get(const QString &search = QString());
    // For the picker: the first page for the search text; a failure leaves the list empty, unsaid.
    Q_INVOKABLE void startGet(const QString &search = QString());
    // The next page of the same search; a failure shows in a snackbar and keeps the rows.
    Q_INVOKABLE void loadMore();

    const QList<Tax> &taxes() const { return m_taxes; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    int totalTaxes() const { return m_totalTaxes; }
    int page() const { return m_page; }

signals:
    void taxListChanged(); // "tax_list"

private:
    QVariantList taxesVariant() const;
    QueryParam pageQuery(int page) const;

    QList<Tax> m_taxes;
    QString m_search;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    int m_totalTaxes = 0;
    int m_page = 1;
};
