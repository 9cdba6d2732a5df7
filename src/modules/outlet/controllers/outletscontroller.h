#pragma once

#include "core/models/common.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>

class OutletsRepository;

// The outlets the signed-in user may open, as one registered controller: the page read, the
// outlets chosen in it and the marks kept across reads. With keepMarks on (from the start), a read
// copies the kept outlets' marks onto the page; off, the page's first outlet is the only chosen one.
class OutletsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap outlets READ outletsVariant NOTIFY outletsListChanged)
    Q_PROPERTY(QVariantList chosenOutlets READ chosenVariant NOTIFY outletsListChanged)
    Q_PROPERTY(bool keepMarks READ keepMarks WRITE setKeepMarks NOTIFY outletsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY outletsListChanged)
public:
    explicit OutletsController(QObject *parent = nullptr);
    ~OutletsController() override;

    // The registered controller (registered now when none is).
    static OutletsController &to();

    // Reads one page and applies the marks; announces "outlets_list".
    QCoro::Task<> get(QueryParam param);
    // Toggles the outlet's mark in the page; the marked outlets of the page become the chosen ones.
    void selectOutlet(const Outlet &outlet);
    Q_INVOKABLE void selectOutletById(const QString &id);

    bool keepMarks() const { return m_keepMarks; }
    void setKeepMarks(bool on);
    bool isLoading() const { return m_isLoading; }
    const std::optional<Outlets> &page() const { return m_page; }
    const QList<Outlet> &chosenOutlets() const { return m_chosen; }
    void setChosenOutlets(const QList<Outlet> &outlets);
    const QList<Outlet> &keptMarks() const { return m_kept; }
    void setKeptMarks(const QList<Outlet> &outlets);

    QVariantMap outletsVariant() const;
    QVariantList chosenVariant() const;

signals:
    // "outlets_list"
    void outletsListChanged();

private:
    std::unique_ptr<OutletsRepository> m_repository;
    std::optional<Outlets> m_page;
    QList<Outlet> m_chosen;
    QList<Outlet> m_kept;
    bool m_keepMarks = true;
    bool m_isLoading = false;
};
