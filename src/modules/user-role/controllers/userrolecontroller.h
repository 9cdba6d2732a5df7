#pragma once

#include "core/models/common.h"
#include "records/user-role/roles.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

class UserRoleRepository;

// The role list behind the role chooser: the page held, loaded a page at a time.
class UserRoleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap page READ pageVariant NOTIFY userRolesListChanged)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY userRolesListChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY userRolesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY userRolesListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY userRolesListChanged)
public:
    explicit UserRoleController(QObject *parent = nullptr);
    ~UserRoleController() override;

    // The registered controller (registered now when none is).
    static UserRoleController &to();

    // Reads one page and holds it; only the latest of overlapping reads is kept. A failure with a
    // page held shows its text; with none, the list shows its empty state.
    QCoro::Task<> get(QueryParam param);
    // Appends the page behind the held page's next link.
    QCoro::Task<> loadmore();

    // For the chooser: drops the held page and reads page 1 of perPage with the name search.
    Q_INVOKABLE void reload(int perPage, const QString &search = QString());
    // More rows exist: fewer held than the page's count, a next link, no next page loading.
    Q_INVOKABLE bool canLoadMore() const;
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE QVariantMap roleAt(int index) const;

    const std::optional<UserRoles> &current() const { return m_page; }
    QVariantMap pageVariant() const;
    bool hasPage() const { return m_page.has_value(); }
    int rowCount() const { return m_page ? int(m_page->size()) : 0; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }

signals:
    // "user_roles_list"
    void userRolesListChanged();

private:
    std::unique_ptr<UserRoleRepository> m_repository;
    std::optional<UserRoles> m_page;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    quint64 m_generation = 0;
};
