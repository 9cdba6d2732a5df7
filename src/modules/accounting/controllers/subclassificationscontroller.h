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

public:
    explicit SubClassificationsController(QObject *parent = nullptr);

    // Drops the page held (before every first load).
    Q_INVOKABLE void clear();
    // The first page read, or none on failure (shown only when a page is held meanwhile).
    QCoro::Task<std::optional<SubClassifications>> get(QueryParam param);
    // Appends the page the held one links to; nothing is asked when it links to none.
    QCoro::Task<> loadmore();

    const std::optional<SubClassifications> &subClassifications() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }

signals:
    void subClassificationsListChanged(); // "sub_classifications_list"

private:
    QVariantList rowsVariant() const;

    SubClassificationsRepository m_repository;
    std::optional<SubClassifications> m_page;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
};
