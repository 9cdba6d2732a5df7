#pragma once

#include "core/models/common.h"
#include "modules/product-attributes/repositories/unitsrepository.h"
#include "records/unit/unit.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

// The unit picker's and unit form's state: the local base units ten a page, and the creations
// and edits sent to the server (the units download then brings them into the local table).
class UnitsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList units READ units NOTIFY unitListChanged)
    Q_PROPERTY(qint64 totalUnits READ totalUnits NOTIFY unitListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY unitListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY unitListChanged)
    Q_PROPERTY(bool isLoadingCreate READ isLoadingCreate NOTIFY unitListChanged)
    Q_PROPERTY(bool isLoadingEdit READ isLoadingEdit NOTIFY unitListChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY unitListChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY unitListChanged)
public:
    explicit UnitsController(QObject *parent = nullptr);

    // The first local page for the search text (none: every base unit). A failure is shown and
    // passed on.
    QCoro::Task<> get(std::optional<QueryParam> param = std::nullopt);
    // The next local page under the same search; a failure is shown and the list stays.
    QCoro::Task<> loadMore();
    // The local unit of that id; throws when none is stored.
    Unit getUnitById(const QString &id) const;
    void setIsActive(bool active);

    // Sends the unit, starts the units download without waiting, clears the name and closes the
    // form; a failure passes on and the form stays (an edit's is also shown).
    QCoro::Task<Unit> create(Unit unit);
    QCoro::Task<Unit> edit(Unit unit);

    // What the picker and the form start from QML; nothing waits for them. The picker's pages:
    // the first one for the search text, the next one, and the first one after the units download.
    Q_INVOKABLE void startGet(const QString &search = QString());
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE void startRefresh();
    // The form's save of the typed name (name and code) with isActive: a new base unit, or the
    // given unit renamed. A failure is shown and the form stays.
    Q_INVOKABLE void startCreate(const QString &name);
    Q_INVOKABLE void startEdit(const QVariantMap &unit, const QString &name);

    QList<Unit> unitsList() const { return m_units; }
    QVariantList units() const;
    qint64 totalUnits() const { return m_total; }
    int page() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isLoadingCreate() const { return m_isLoadingCreate; }
    bool isLoadingEdit() const { return m_isLoadingEdit; }
    bool isActive() const { return m_isActive; }
    QString name() const { return m_name; }
    void setName(const QString &name);

signals:
    // "unit_list"
    void unitListChanged();

private:
    QCoro::Task<Unit> send(Unit unit, bool creating);
    QCoro::Task<> refresh();
    QCoro::Task<> save(Unit unit, bool creating);
    QueryParam pageQuery(int page) const;

    UnitsRepository m_repository;
    QList<Unit> m_units;
    QString m_search; // the search of the first page, kept for the next ones
    qint64 m_total = 0;
    int m_page = 1;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isLoadingCreate = false;
    bool m_isLoadingEdit = false;
    bool m_isActive = true;
    QString m_name;
};
