#pragma once

#include "core/models/common.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>

class OutletsRepository;
class UserRepository;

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
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY outletsListChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY outletsListChanged)
    Q_PROPERTY(QString chosenNames READ chosenNames NOTIFY outletsListChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY outletsListChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY outletsListChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY outletsListChanged)
    Q_PROPERTY(bool isHighlight READ isHighlight WRITE setHighlight NOTIFY outletsListChanged)
    Q_PROPERTY(bool isActionPaneOpen READ isActionPaneOpen NOTIFY outletsListChanged)
    Q_PROPERTY(bool isSearch READ isSearch NOTIFY outletsListChanged)
    Q_PROPERTY(bool isLoadingChooseOutlet READ isLoadingChooseOutlet NOTIFY outletsListChanged)
public:
    explicit OutletsController(QObject *parent = nullptr);
    ~OutletsController() override;

    // The registered controller (registered now when none is).
    static OutletsController &to();

    // Warns "no_connection" when the server cannot be reached; the lists still try to load.
    Q_INVOKABLE void onInit();
    // Reads the signed-in user's role in the stored company, then one page of the outlets that
    // role may open (its restricted outlets replace the caller's filter), and applies the marks;
    // announces "outlets_list". Only the latest of overlapping reads is kept. A failure keeps the
    // page held and gives nothing; an unverified account closes the screen.
    QCoro::Task<std::optional<Outlets>> get(QueryParam param);
    // Appends the page behind the held page's next link, marked as get marks; a failure shows its
    // text in a snackbar and leaves the list as it is.
    QCoro::Task<> loadMore();
    // Keyboard highlight: down unless on the last of count rows, up unless on the first.
    Q_INVOKABLE void highlightNextItem(int count);
    Q_INVOKABLE void highlightPreviousItem();
    // A row's action pane opened or closed.
    Q_INVOKABLE void onChange(bool open);
    Q_INVOKABLE void handleCloseSearch();
    Q_INVOKABLE void onChangeLoadingChooseOutlet(bool loading);
    // Deletes the outlet on the server; outletDeleted follows either way, a refusal shown in a snackbar.
    Q_INVOKABLE void deleteOutletData(const QString &id);
    QCoro::Task<> deleteOutlet(QString id);
    // For the lists: page 1 of perPage with the name search, not waited for.
    Q_INVOKABLE void load(int perPage, const QString &search = QString());
    // More outlets exist: fewer held than the page's count, a next link, no next page loading.
    Q_INVOKABLE bool canLoadMore() const;
    Q_INVOKABLE void askMore();
    Q_INVOKABLE QVariantMap outletAt(int index) const;
    // Toggles the outlet's mark in the page; the marked outlets of the page become the chosen ones.
    void selectOutlet(const Outlet &outlet);
    Q_INVOKABLE void selectOutletById(const QString &id);
    // Forgets the chosen outlets, or the kept marks.
    Q_INVOKABLE void clearChosen();
    Q_INVOKABLE void clearKeptMarks();
    // Keeps the outlets ({id, name, code}) marked and chosen, as a form that edits them starts.
    Q_INVOKABLE void keepChosen(const QVariantList &outlets);

    bool keepMarks() const { return m_keepMarks; }
    void setKeepMarks(bool on);
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isOnline() const { return m_isOnline; }
    QString companyName() const { return m_companyName; }
    int highlightIndex() const { return m_highlightIndex; }
    bool isHighlight() const { return m_isHighlight; }
    void setHighlight(bool on);
    bool isActionPaneOpen() const { return m_isActionPaneOpen; }
    bool isSearch() const { return m_isSearch; }
    bool isLoadingChooseOutlet() const { return m_isLoadingChooseOutlet; }
    int rowCount() const { return m_page ? int(m_page->results.size()) : 0; }
    // The chosen outlets' names, joined by ", ".
    QString chosenNames() const;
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
    // The confirmation closes with "deleted": the lists read page 1 again.
    void outletDeleted();

private:
    QCoro::Task<> readPage(QueryParam param);
    void applyMarks(QList<Outlet> &outlets, bool firstPage);

    std::unique_ptr<OutletsRepository> m_repository;
    std::unique_ptr<UserRepository> m_userRepository;
    std::optional<Outlets> m_page;
    QList<Outlet> m_chosen;
    QList<Outlet> m_kept;
    bool m_keepMarks = true;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isOnline = true;
    QString m_companyName;
    int m_highlightIndex = 0;
    bool m_isHighlight = false;
    bool m_isActionPaneOpen = false;
    bool m_isSearch = false;
    bool m_isLoadingChooseOutlet = false;
    quint64 m_generation = 0;
};
