#pragma once

#include "core/models/common.h"
#include "core/models/company.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class LocalSalesRead;
class PaymentRepository;
class SalesInvoiceController;

// The completed-sales list's rows: the sales of the controller's day groups that the mode keeps
// (unposted: not synced; otherwise synced), in the groups' order, days without such a sale left
// out. A row's map is made when a delegate asks for it. Roles: sale (the map), day, groupIndex
// and rowIndex, and groupKey (the shown group's index as text) for the view's sections: a view
// may keep a section heading for the same key across a reset, and reads its day from groupDays.
// What a row shows has its own roles, read from the sale itself (its customer and payment methods
// completed from the store when the sale names them by id only), so a row never needs the map:
// customerName, number, subtitle, errorText, synced and total (the receipt's total with the
// digital-payment fee).
class InvoiceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The first row of each shown day.
    Q_PROPERTY(QVariantList groupOffsets READ groupOffsets NOTIFY countChanged)
    // The day of each shown group.
    Q_PROPERTY(QStringList groupDays READ groupDays NOTIFY countChanged)
public:
    enum Role {
        SaleRole = Qt::UserRole + 1,
        DayRole,
        GroupIndexRole,
        RowIndexRole,
        GroupKeyRole,
        CustomerNameRole,
        NumberRole,
        SubtitleRole,
        ErrorTextRole,
        SyncedRole,
        TotalRole
    };

    explicit InvoiceListModel(SalesInvoiceController *controller);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariantList groupOffsets() const;
    QStringList groupDays() const { return m_shownDays; }
    // The map of the sale at a shown position; nothing past the last.
    Q_INVOKABLE QVariant saleAt(int row) const;

    // The controller's groups or mode changed: the rows are made again.
    void rebuild();
    // Sales were added at the end of the groups' sales from position `from` on.
    void appended(qsizetype from);

signals:
    void countChanged();

private:
    // What a row shows of its sale.
    struct Shown
    {
        QString customerName;
        double total = 0;
    };
    const Shown &shownAt(int row) const;
    void place(qsizetype source, bool &inOrder);
    void clear();

    SalesInvoiceController *m_controller;
    QStringList m_days;             // the day of each of the groups' sales read so far
    QHash<QString, int> m_groupOf;  // day -> order of its group among all days
    QList<int> m_rows;              // the sale of each shown row
    QList<int> m_rowGroup;          // its shown group
    QList<int> m_rowInGroup;        // its place in that group
    QList<int> m_offsets;           // first row of each shown group
    QStringList m_shownDays;        // the day of each shown group
    int m_lastShownGroup = -1;      // order of the last shown group
    mutable QHash<int, QVariantMap> m_maps;
    mutable QHash<int, Shown> m_shown;
};

// The completed sales the sales screens show: the server's pages online and the approved local
// sales offline, grouped by day, with the unsent ones counted; tidies the local table while it
// reads online; deletes, reprints and e-mails one sale.
class SalesInvoiceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList invoices READ invoicesVariant NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(QVariantList groupedInvoices READ groupedInvoices NOTIFY salesInvoiceListChanged)
    // The list's rows, for its view; invoiceCount is the number of sales read.
    Q_PROPERTY(InvoiceListModel *invoiceRows READ invoiceRows CONSTANT)
    Q_PROPERTY(int invoiceCount READ invoiceCount NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(QVariantMap invoicePage READ invoicePageVariant NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(QVariantMap selectedInvoice READ selectedInvoiceVariant NOTIFY salesInvoiceDetailChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY salesInvoiceDetailChanged)
    Q_PROPERTY(bool isSendingEmail READ isSendingEmail NOTIFY salesInvoiceDetailChanged)
    Q_PROPERTY(bool hasUnposted READ hasUnposted NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(int unpostedCount READ unpostedCount NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(bool isUnpostedOnly READ isUnpostedOnly NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY highlightIndexChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY salesInvoiceListChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY salesInvoiceDetailChanged)
    // Plain flags the screens set and clear.
    Q_PROPERTY(bool isKeyboardNavigation MEMBER m_isKeyboardNavigation NOTIFY flagsChanged)
    Q_PROPERTY(bool isFromOrderScreen MEMBER m_isFromOrderScreen NOTIFY flagsChanged)
    // Set by the sales list as it opens a sale: the detail page is titled as a transaction detail.
    Q_PROPERTY(bool isDetailTransaction READ isDetailTransaction WRITE setDetailTransaction NOTIFY flagsChanged)

public:
    explicit SalesInvoiceController(QObject *parent = nullptr);
    ~SalesInvoiceController() override;

    // The registered instance, registered (and started with onInit) when none is.
    static SalesInvoiceController *to();
    void onInit();
    // The opened company from the preferences (an empty one when none is stored).
    void getPrefs();

    // --- the list
    // Reads the list as the screens open or refresh it; fromOrders keeps the order detail pane open.
    QCoro::Task<> initialData(QueryParam param, bool fromOrders = false);
    // Online: the server's first page, shown (no longer loading) once read and its held orders
    // linked; the local table is tidied behind it. Any failure shows its message and falls back to
    // the local sales.
    QCoro::Task<> getAPI(QueryParam param);
    // The approved local sales matching the search text, newest first. They are read on a thread
    // of the store: the first ones replace the list, the rest are added as they come.
    void getLocal(QueryParam param);
    // getLocal, done once the first sales are in the list.
    QCoro::Task<> readLocal(QueryParam param);
    Q_INVOKABLE void loadMore();
    // The list's first load as the sales tab opens: page 1 without search, the order pane closed.
    Q_INVOKABLE void loadFirstPage();
    // Pull to refresh: online, the local sales are uploaded first; then the shift's unposted sales
    // again (unposted) or a first load.
    Q_INVOKABLE void refreshList(bool unposted, const QString &openTime);
    QCoro::Task<> refreshListTask(bool unposted, QString openTime);
    QCoro::Task<> loadMoreTask();
    // Searches once the text has rested 500 ms.
    Q_INVOKABLE void handleSearch(const QString &text);
    Q_INVOKABLE void highlightNextItem();
    Q_INVOKABLE void highlightPreviousItem();

    // --- tidying the local table while reading online
    // Open orders whose sale is on the page are linked to it once and the sale sent again.
    QCoro::Task<SalesInvoices> updateSalesInvoiceFromSalesOrder(SalesInvoices page);
    // The synced rows give way to the server's copies; a row not yet uploaded is kept, and so is
    // any sale changed here since the page was asked for (the store's mark `askedAt`). Done on the
    // store's writer thread: the future ends once the copies are stored.
    QFuture<void> sendDatabaseSalesInvoice(QList<SalesInvoice> sales, quint64 askedAt);
    // Unsent rows the server confirms it holds (Upload::isSameInvoice) are deleted.
    QCoro::Task<> deleteSalesInvoiceIfDuplicated(QList<SalesInvoice> sales);

    // --- delete, after an administrator signed in again
    // Fails with the reason when the server did not say the sale is deleted; its row is then kept as it was.
    QCoro::Task<> deleteSalesInvoice(SalesInvoice sale);
    // The list's "delete" by a user with the right: started, not waited for.
    Q_INVOKABLE void deleteSale(const QVariantMap &sale);
    QCoro::Task<> deleteOnlineData(SalesInvoice sale);
    void deleteOfflineData(const SalesInvoice &sale);

    // --- the unsent sales
    // Asks for the out-of-stock dialog when an unsent sale was refused for its stock.
    void checkErrorStockTransaction();
    // The unsent sales made after the shift opened (an ISO date-time), grouped by day.
    Q_INVOKABLE void getUnsyncedOnActiveShift(const QString &openTime);
    Q_INVOKABLE void onTapUnpostedTrx();

    // --- the detail page
    void changeValueObjectPrinter(const SalesInvoice &sale);
    Q_INVOKABLE void changeValueObjectPrinter(const QVariantMap &sale);
    static QString getStringTableName(const SalesInvoice &sale);
    Q_INVOKABLE QString getStringTableName(const QVariantMap &sale) const;
    // The table of the selected sale: its first dine-in table, or its table code for a free table.
    Q_INVOKABLE QString getStringOrderType() const;
    // Reprints the sale on the first stored cashier printer.
    QCoro::Task<> printerRequest(SalesInvoice sale);
    Q_INVOKABLE void reprint(const QVariantMap &sale);
    void showSnackBarConfigurePrinter();
    // The snackbar's "Setting": the printer form.
    Q_INVOKABLE void openPrinterSetting();
    // E-mails the selected sale's receipt to the address typed.
    Q_INVOKABLE void sendEmail();
    QCoro::Task<> _sendEmail(QString html, SalesInvoice sale);

    // --- state
    const QList<SalesInvoice> &invoices() const { return m_invoices; }
    QVariantList groupedInvoices() const;
    InvoiceListModel *invoiceRows() const { return m_rows; }
    int invoiceCount() const { return int(m_invoices.size()); }
    // The local sales are still being read (the list has the first of them).
    bool isReadingLocal() const { return m_read != nullptr; }
    // The sales the day groups are made of: the server's page or the loaded sales.
    const QList<SalesInvoice> &groupSales() const { return m_groupsFromPage ? m_pageSales : m_invoices; }
    const std::optional<SalesInvoices> &invoicePage() const { return m_invoicePage; }
    bool hasNextPage() const;
    const std::optional<SalesInvoice> &selectedInvoice() const { return m_selectedInvoice; }
    const Company &company() const { return m_company; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isPrinting() const { return m_isPrinting; }
    bool isSendingEmail() const { return m_isSendingEmail; }
    bool hasUnposted() const { return m_hasUnposted; }
    int unpostedCount() const { return m_unpostedCount; }
    bool isUnpostedOnly() const { return m_isUnpostedOnly; }
    int totalCount() const { return m_totalCount; }
    int highlightIndex() const { return m_highlightIndex; }
    bool isDetailTransaction() const { return m_isDetailTransaction; }
    void setDetailTransaction(bool on)
    {
        if (m_isDetailTransaction == on)
            return;
        m_isDetailTransaction = on;
        emit flagsChanged();
    }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString emailText() const { return m_emailText; }
    void setEmailText(const QString &text);

    // The sales grouped by their day: {"group": "yyyy-MM-dd", "items": [...]}, groups in the order
    // of their first sale.
    static QVariantList groupByDay(const QList<SalesInvoice> &sales);
    // A sale's day as "yyyy-MM-dd", read whatever date form it was stored in.
    static QString dayOf(const SalesInvoice &sale);
    static QVariantMap rowOf(const SalesInvoice &sale);
    // Page 1, 10 a page, no filter, the search text.
    static QueryParam firstPage(const QString &search = QString());

signals:
    void salesInvoiceListChanged();
    void salesInvoiceDetailChanged();
    void cartInvoiceListChanged();
    void highlightIndexChanged();
    void flagsChanged();
    // The first sales of a local read are in the list (or the read gave way to another list).
    void localRowsArrived();
    // The pull-to-refresh indicator shows its animation.
    void refreshRequested();
    // The out-of-stock dialog, not closed by a tap outside.
    void outOfStockDialogRequested();
    // The snackbar with a "Setting" button (openPrinterSetting) and an information icon.
    void configurePrinterRequested(const QString &title, const QString &message, const QString &actionLabel,
                                   int durationMs);

private:
    QList<SalesInvoice> localApproved(const std::optional<QString> &search = std::nullopt) const;
    void onLocalBatch(const QList<SalesInvoice> &sales, qsizetype total, bool last, const QString &error);
    // Ends a local read still running: the list is about to be set otherwise.
    void stopLocalRead();
    // The groups change: from the page or the loaded sales, filtered by the mode or whole.
    void setGroups(bool fromPage, bool filtered = false);
    void countUnposted();
    PaymentRepository &payments();
    QVariantList invoicesVariant() const;
    QVariantMap invoicePageVariant() const;
    QVariantMap selectedInvoiceVariant() const;

    SalesInvoicesRepository m_repository;
    Company m_company;
    QList<SalesInvoice> m_invoices;
    // The day groups: of m_pageSales or of m_invoices, made when read.
    QList<SalesInvoice> m_pageSales;
    bool m_groupsFromPage = false;
    bool m_groupsFiltered = false;
    mutable std::optional<QVariantList> m_groups;
    InvoiceListModel *m_rows;
    std::unique_ptr<LocalSalesRead> m_read;
    bool m_firstBatchPending = false;
    // The read runs without a search: the refused finishing writes of paid orders join its sales.
    bool m_readAddsOrders = false;
    // The last server copies handed to the store (a local delete waits for them).
    QFuture<void> m_serverCopies;
    std::optional<SalesInvoices> m_invoicePage;
    std::optional<SalesInvoice> m_selectedInvoice;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isPrinting = false;
    bool m_isSendingEmail = false;
    bool m_hasUnposted = false;
    int m_unpostedCount = 0;
    bool m_isUnpostedOnly = false;
    int m_totalCount = 0;
    int m_highlightIndex = 0;
    QString m_searchText;
    QString m_emailText;
    quint64 m_searchRound = 0;
    bool m_isKeyboardNavigation = false;
    bool m_isFromOrderScreen = false;
    bool m_isDetailTransaction = false;
};
