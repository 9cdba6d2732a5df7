#pragma once

#include "modules/accounting/repositories/subclassificationsrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <optional>

// The sub-classification picker's pages, shared by the account forms while the picker lives.
class SubClassificationsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList subClassifications READ rowsVariant NOTIFY subClassificationsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY subClassificationsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY subClassificationsListChanged)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY subClassificationsListChanged)

public:
    explicit SubClassificationsController(QObject *parent = nullptr);

    // Drops the page held (before every first load).
    Q_INVOKABLE void clear();
    // The first page read, or none on failure (shown only when a page is held meanwhile).
    QCoro::Task<std::optional<SubClassifications>> get(QueryParam param);
    // Appends the page the held one links to; nothing is asked when it links to none.
    QCoro::Task<> loadmore();

    // What the picker starts without waiting: the page held is dropped and page 1 read.
    Q_INVOKABLE void startLoad(int perPage, const QString &search = QString());
    // The next page, when the held one has fewer rows than its count and links to one.
    Q_INVOKABLE void startLoadMore();

    const std::optional<SubClassifications> &subClassifications() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasPage() const { return m_page.has_value(); }

signals:
    void subClassificationsListChanged(); // "sub_classifications_list"

private:
    QVariantList rowsVariant() const;
    QCoro::Task<> loadFirst(QueryParam param);

    SubClassificationsRepository m_repository;
    std::optional<SubClassifications> m_page;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
};
