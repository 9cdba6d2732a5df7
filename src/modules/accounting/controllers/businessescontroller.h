#pragma once

#include "modules/accounting/repositories/businessesrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <optional>

// The business-type picker's pages, shared by the sign-up and company forms while it lives.
class BusinessesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList businesses READ rowsVariant NOTIFY businessesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY businessesListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY businessesListChanged)

public:
    explicit BusinessesController(QObject *parent = nullptr);

    // The page read, replacing the one held, or none on failure (the page held stays, silently).
    QCoro::Task<std::optional<Businesses>> get(QueryParam param);
    // Appends the page the held one links to.
    QCoro::Task<> loadmore();
    // A page is held, it holds fewer rows than its count, it links a next page and none is loading.
    Q_INVOKABLE bool canLoadMore() const;

    // The picker's starters: a first page (page 1, the given size and search), the next page when
    // canLoadMore() allows it.
    Q_INVOKABLE void startGet(int perPage, const QString &search);
    Q_INVOKABLE void startLoadmore();

    const std::optional<Businesses> &businesses() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }

signals:
    void businessesListChanged(); // "businesses_list"

private:
    QVariantList rowsVariant() const;

    BusinessesRepository m_repository;
    std::optional<Businesses> m_page;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
};
