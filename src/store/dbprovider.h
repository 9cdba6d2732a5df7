#pragma once

#include "core/models/common.h"
#include "records/account/account.h"
#include "records/contact/contact.h"
#include "records/payment-methods/paymentmethodcore.h"
#include "records/printer/printersetting.h"
#include "records/product-addons/productaddon.h"
#include "records/product-categories/productcategory.h"
#include "records/product/product.h"
#include "records/promo/productdiscount.h"
#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"
#include "records/settings/transactionsetting.h"
#include "records/tax/tax.h"
#include "records/unit/unit.h"
#include "records/warehouse/warehouse.h"
#include "store/syncedtables.h"
#include "store/textindex.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// A failed statement or opening of the local store; what() carries SQLite's text.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One statement of the store built apart from running it, so that a downloaded row can be
// made ready while the next page is on its way (the builders touch no connection).
struct DbWrite
{
    QString sql;
    QVariantList values;
};

namespace DbRows {
struct Where;
}
class RawWrites;
class BulkWriter;

// How a product look-up by item contents treats rows the server reported deleted.
enum class ChildrenLookup {
    Sellable,       // codes and barcodes typed or scanned at the till: deleted rows are left out
    IncludeDeleted, // finding the entry of an item already in a cart or a document
};

// Which field of an entry's items a look-up by item compares.
enum class ItemKey {
    Id,
    Code,
};

// The local SQLite store: one connection for the process, the schema and its migrations,
// and one family of queries per table. Every call runs on the UI thread and throws DbError
// when SQLite refuses a statement.
class DBProvider
{
public:
    static constexpr int schemaVersion = 42;
    // The log file SQLite leaves on disk once it starts over after a check-point: a large copy's
    // log (hundreds of megabytes) would otherwise keep its size for good.
    static constexpr qint64 kLogFileLimitBytes = 64 * 1024 * 1024;

    // The one instance, made on first use.
    static DBProvider &db();

    // The folder of the database file (default: the app data folder); tests point it at a temp dir.
    static void setDatabaseFolder(const QString &folder);
    static QString databaseFolder();
    // "nelto_vemo.db" on desktop systems, "nelto_vemo_resto.db" on phones and tablets.
    static QString fileName();
    static QString filePath();

    // Receives the first 300 characters of a failed sales-invoice write (the database-error report).
    static void setSqlErrorReporter(std::function<void(const QString &)> reporter);

    // The open connection; opens (and creates or upgrades) the file on first use and after a failed opening.
    QSqlDatabase database();
    QSqlDatabase initDB();
    bool isOpen() const { return m_open; }
    // Drops the connection so that another file can be opened (tests and tools; the app never closes it).
    void close();

    static void onCreateDb(QSqlDatabase &db, int version);
    static void onUpgrade(QSqlDatabase &db, int oldVersion, int newVersion);

    // Empties the store when another company or outlet is opened. Printers stay. Sales invoices and
    // orders that the server has not accepted stay too, unless the user confirmed discarding them.
    void deleteAll(bool discardUnsyncedDocuments = false);

    // Runs fn inside one transaction (committed when fn returns, rolled back when it throws).
    void inTransaction(const std::function<void()> &fn);
    // The same for a page of downloaded master data (not flushed to disk at once).
    void inBulkTransaction(const std::function<void()> &fn);
    // Runs a statement made by one of the static ...Write builders, on the connection of the
    // thread that calls it (the bulk writer's own on its thread).
    void write(const DbWrite &statement);
    // The second connection, on a thread of its own, that the full download writes its bulk pages
    // through; made on first use (after the file is open at the current schema), ended by close().
    BulkWriter &bulkWriter();

    // The newest created_at, updated_at or deleted_at of a table the download fills; nothing when
    // the newest row has none. An empty table fails the call.
    std::optional<QString> newestStamp(const SyncedTable &table, Stamp which);
    // The same with a NULL stamp read as the table's description says (an error or "No Data").
    QString newestStampText(const SyncedTable &table, Stamp which);
    // At least one row.
    bool available(const SyncedTable &table);

    // --- units
    void unitAdd(const Unit &unit);
    int unitEdit(const Unit &unit);
    QString unitLastCreated() { return newestStampText(SyncedTables::units, Stamp::Created); }
    QString unitLastUpdated() { return newestStampText(SyncedTables::units, Stamp::Updated); }
    std::optional<QString> unitLastDeleted() { return newestStamp(SyncedTables::units, Stamp::Deleted); }
    bool unitAvailable() { return available(SyncedTables::units); }
    QList<Unit> unitList(const QueryParam &param);
    qint64 getTotalUnitCount();
    // The rows unitList reads for the query, over all its pages.
    qint64 unitCount(const QueryParam &param);
    Unit getUnitById(const QString &id);

    // --- product categories
    void productCategoryAdd(const ProductCategory &category);
    int productCategoryEdit(const ProductCategory &category);
    std::optional<QString> productCategoryLastCreated() { return newestStamp(SyncedTables::categories, Stamp::Created); }
    std::optional<QString> productCategoryLastUpdated() { return newestStamp(SyncedTables::categories, Stamp::Updated); }
    std::optional<QString> productCategoryLastDeleted() { return newestStamp(SyncedTables::categories, Stamp::Deleted); }
    bool productCategoryAvailable() { return available(SyncedTables::categories); }
    QList<ProductCategory> productCategoryList(const QueryParam &param);
    qint64 getTotalProductCategoryCount();
    // The rows productCategoryList reads for the query, over all its pages.
    qint64 productCategoryCount(const QueryParam &param);
    ProductCategory getProductCategoryById(const QString &id);

    // --- add-on items (rows are counted and deleted, never read back)
    void addOnsAdd(const Product &item);
    int addOnsEdit(const Product &item);
    QString addOnsLastCreated() { return newestStampText(SyncedTables::addOns, Stamp::Created); }
    QString addOnsLastUpdated() { return newestStampText(SyncedTables::addOns, Stamp::Updated); }
    std::optional<QString> addOnsLastDeleted() { return newestStamp(SyncedTables::addOns, Stamp::Deleted); }
    bool addOnsAvailable() { return available(SyncedTables::addOns); }
    qint64 getTotalAddOnsCount();
    int addOnsDelete(const QString &id);

    // --- product add-on links
    void productAddonAdd(const ProductAddon &link);
    int productAddonEdit(const ProductAddon &link);
    QString productAddonLastCreated() { return newestStampText(SyncedTables::productAddons, Stamp::Created); }
    QString productAddonLastUpdated() { return newestStampText(SyncedTables::productAddons, Stamp::Updated); }
    std::optional<QString> productAddonLastDeleted() { return newestStamp(SyncedTables::productAddons, Stamp::Deleted); }
    bool productAddonAvailable() { return available(SyncedTables::productAddons); }
    QList<ProductAddon> productAddonList(const QueryParam &param);

    // --- selling prices ("No Data" when the newest stamp is empty)
    void sellingPriceAdd(const SellingPrice &price);
    static DbWrite sellingPriceAddWrite(const SellingPrice &price);
    // One transaction for a downloaded page.
    void sellingPriceAddAll(const QList<SellingPrice> &prices);
    int sellingPriceEdit(const SellingPrice &price, const QString &id);
    QString sellingPriceLastCreated() { return newestStampText(SyncedTables::sellingPrices, Stamp::Created); }
    QString sellingPriceLastUpdated() { return newestStampText(SyncedTables::sellingPrices, Stamp::Updated); }
    QString sellingPriceLastDeleted() { return newestStampText(SyncedTables::sellingPrices, Stamp::Deleted); }
    bool sellingPriceAvailable() { return available(SyncedTables::sellingPrices); }
    QList<SellingPrice> sellingPriceList(const QueryParam &param);
    // The prices of exactly this item, paged and ordered as sellingPriceList: read from an index, so
    // the till's price of a line costs the same right after the store opens or a download page lands.
    QList<SellingPrice> sellingPricesOfItem(const QString &itemId, const QueryParam &page);
    int sellingPriceDeleted(const SellingPrice &price);

    // --- catalogue entries ("No Data" when the newest stamp is empty)
    void productAdd(const Product &product);
    static DbWrite productAddWrite(const Product &product);
    // One transaction for a downloaded page.
    void productAddAll(const QList<Product> &products);
    int productEdit(const Product &product, const std::optional<QString> &id = std::nullopt);
    QString productLastCreated() { return newestStampText(SyncedTables::products, Stamp::Created); }
    QString productLastUpdated() { return newestStampText(SyncedTables::products, Stamp::Updated); }
    QString productLastDeleted() { return newestStampText(SyncedTables::products, Stamp::Deleted); }
    bool productAvailable() { return available(SyncedTables::products); }
    QList<Product> productList(const QueryParam &param);
    qint64 getTotalProductCount(const QueryParam &param);
    QList<Product> getProductByChildrenCode(const QueryParam &param,
                                            ChildrenLookup lookup = ChildrenLookup::Sellable);
    // The entries one of whose items has exactly this id or code, in store order: read from indexes,
    // so a scan or a line's entry costs the same right after the store opens or a download page lands.
    QList<Product> entriesWithItem(const QString &key, ItemKey field, ChildrenLookup lookup = ChildrenLookup::Sellable);
    int productDelete(const Product &product);
    // The code of the entry stored under this id (deleted or an add-on too): none when no row has it.
    std::optional<QString> productCodeOf(const QString &id);

    // --- sales invoices (lists are not paged)
    qint64 salesInvoiceAdd(const SalesInvoice &invoice);
    int salesInvoiceEdit(const SalesInvoice &invoice, const QString &id);
    QList<SalesInvoice> getLocalSalesInvoice(const QueryParam &param);
    // The number, day and time of the sales getLocalSalesInvoice(param) gives, in its order, without
    // building the sales (the closing sheet looks for the unsent sales of a shift among thousands).
    struct SaleMoment
    {
        QString number;
        QString date;
        QString time;
    };
    QList<SaleMoment> localSaleMoments(const QueryParam &param);
    // For a read on another connection (LocalSalesRead): the rowids of the sales
    // getLocalSalesInvoice(param) gives, in its order, and a sale from its row.
    static QString localSalesInvoiceIds(const QueryParam &param, QVariantList &args);
    static SalesInvoice salesInvoiceFromRow(const QJsonObject &row);
    QList<SalesInvoice> salesInvoiceList(const QueryParam &param);
    int salesInvoiceDelete(const SalesInvoice &invoice);
    // Deletes the row only when the server holds it (synced 1).
    QString removeSyncSalesById(const QString &id);
    QString removeAllSyncSalesInvoices();
    // Where the local sales' changes stand now: a server page asked for at this mark is older
    // than every add, edit or delete of a sale here after it.
    quint64 salesInvoiceMark();
    // The synced sales give way to the server's copies (stored as given), on the bulk writer in one
    // transaction: a read meanwhile finds the table as it was or as it is after, never between. A
    // copy of a sale stored here unsynced when the copies are written is left out: that row stays.
    // A sale added, edited or deleted here since `askedAt` (the page's request) keeps its row, or
    // its absence, as it is. The future ends once committed; it fails with DbError (and nothing
    // changed) when SQLite refused a statement.
    QFuture<void> replaceSyncedSalesInvoices(const QList<SalesInvoice> &copies, quint64 askedAt);

    // --- orders (lists are not paged)
    void orderInvoiceReplace(const Order &order);
    int orderInvoiceEdit(const Order &order, const QString &id);
    QList<Order> getLocalOrderInvoice(const QueryParam &param);
    QList<Order> getOrderInvoiceList(const QueryParam &param);
    Order getOrderInvoiceById(const QString &id);
    // The order's row holds what a write of `sent` stores: no write came since it was read for an
    // upload. False when the row was written again meanwhile, or is gone.
    bool orderRowHolds(const Order &sent);
    int orderInvoiceDelete(const Order &order);
    QString removeAllSyncOrderInvoices();

    // --- promotions
    qint64 productDiscountAdd(const ProductDiscount &promo);
    int productDiscountEdit(const ProductDiscount &promo, const QString &id);
    QList<ProductDiscount> productDiscountList(const QueryParam &param);
    // The promotions the engine matches: active and not deleted on the server, at most perPage.
    QList<ProductDiscount> activeProductDiscounts(int perPage = 100);
    int productDiscountDeleted(const ProductDiscount &promo);
    QString productDiscountLastCreated() { return newestStampText(SyncedTables::promos, Stamp::Created); }
    QString productDiscountLastUpdated() { return newestStampText(SyncedTables::promos, Stamp::Updated); }
    std::optional<QString> productDiscountLastDeleted() { return newestStamp(SyncedTables::promos, Stamp::Deleted); }
    bool productDiscountAvailable() { return available(SyncedTables::promos); }

    // --- contacts
    void contactAdd(const Contact &contact);
    static DbWrite contactAddWrite(const Contact &contact);
    int contactEdit(const Contact &contact);
    QString contactLastCreated() { return newestStampText(SyncedTables::contacts, Stamp::Created); }
    QString contactLastUpdated() { return newestStampText(SyncedTables::contacts, Stamp::Updated); }
    std::optional<QString> contactLastDeleted() { return newestStamp(SyncedTables::contacts, Stamp::Deleted); }
    bool contactAvailable() { return available(SyncedTables::contacts); }
    QList<Contact> contactList(const QueryParam &param);
    qint64 getTotalContactCount();
    // The live rows contactList pages through for the same filter and search (paging ignored).
    qint64 contactCount(const QueryParam &param);
    std::optional<Contact> contactDetail(const QString &id);

    // --- accounts
    void accountAdd(const Account &account);
    int accountEdit(const Account &account);
    QString accountLastCreated() { return newestStampText(SyncedTables::accounts, Stamp::Created); }
    QString accountLastUpdated() { return newestStampText(SyncedTables::accounts, Stamp::Updated); }
    std::optional<QString> accountLastDeleted() { return newestStamp(SyncedTables::accounts, Stamp::Deleted); }
    bool accountAvailable() { return available(SyncedTables::accounts); }
    QList<Account> accountList(const QueryParam &param);
    qint64 getTotalAccountCount();

    // --- taxes
    void taxAdd(const Tax &tax);
    int taxEdit(const Tax &tax);
    QString taxLastCreated() { return newestStampText(SyncedTables::taxes, Stamp::Created); }
    QString taxLastUpdated() { return newestStampText(SyncedTables::taxes, Stamp::Updated); }
    std::optional<QString> taxLastDeleted() { return newestStamp(SyncedTables::taxes, Stamp::Deleted); }
    bool taxAvailable() { return available(SyncedTables::taxes); }
    QList<Tax> taxList(const QueryParam &param);
    qint64 getTotalTaxCount();
    // The rows taxList gives for the query over all its pages.
    qint64 taxListCount(const QueryParam &param);

    // --- warehouses
    void warehouseAdd(const Warehouse &warehouse);
    int warehouseEdit(const Warehouse &warehouse);
    QString warehouseLastCreated() { return newestStampText(SyncedTables::warehouses, Stamp::Created); }
    QString warehouseLastUpdated() { return newestStampText(SyncedTables::warehouses, Stamp::Updated); }
    std::optional<QString> warehouseLastDeleted() { return newestStamp(SyncedTables::warehouses, Stamp::Deleted); }
    bool warehouseAvailable() { return available(SyncedTables::warehouses); }
    QList<Warehouse> warehouseList(const QueryParam &param);
    qint64 getTotalWarehouseCount();
    // The rows warehouseList gives for the query over all its pages.
    qint64 warehouseListCount(const QueryParam &param);

    // --- payment methods (created and updated stamps are required)
    void addPaymentMethods(const PaymentMethodCore &method);
    // Also carries the deleted stamp, so a method removed on the server leaves the checkout list.
    int paymentMethodEdit(const PaymentMethodCore &method);
    QString paymentMethodLastCreated() { return newestStampText(SyncedTables::paymentMethods, Stamp::Created); }
    QString paymentMethodLastUpdated() { return newestStampText(SyncedTables::paymentMethods, Stamp::Updated); }
    std::optional<QString> paymentMethodLastDeleted() { return newestStamp(SyncedTables::paymentMethods, Stamp::Deleted); }
    bool paymentMethodAvailable() { return available(SyncedTables::paymentMethods); }
    QList<PaymentMethodCore> paymentMethodsList();

    // --- printers and transaction settings
    qint64 settingPrintersAdd(const PrinterSetting &printer);
    int settingPrinterEdit(const PrinterSetting &printer);
    QList<PrinterSetting> settingPrinterList();
    int settingPrinterDelete(const QString &id);
    QList<TransactionSetting> settingTransactionGet();
    void settingTransactionSave(const TransactionSetting &setting);

    // Statement helpers shared by the query families.
    QSqlQuery &exec(const QString &sql, const QVariantList &args);
    QList<QJsonObject> select(const QString &sql, const QVariantList &args);

private:
    DBProvider() = default;
    DBProvider(const DBProvider &) = delete;
    DBProvider &operator=(const DBProvider &) = delete;

    QSqlQuery &prepared(const QString &sql);
    qint64 count(const QString &sql);
    // The connection's busy handler: waits for the write lock as long as the driver would, and
    // has the bulk writer give way meanwhile.
    static int onBusy(void *provider, int tries);
    // The connection's commit hook: tells the bulk writer the till is at work.
    static int onCommit(void *provider);
    // Narrows a LIKE search over a JSON text column to the rows its text index names.
    void addCandidates(DbRows::Where &w, const char *table, const QString &search);
    // The catalogue entries whose name or code holds the search, counted in memory (see NameSearch).
    std::optional<NameSearch::Found> searchNames(const QueryParam &param, qsizetype listLimit);

    QSqlDatabase m_db;
    bool m_open = false;
    // The item lists of catalogue entries and selling prices, for the till's look-ups.
    std::unique_ptr<TextIndexes> m_textIndexes;
    // The built statements of bulk writes, run on the SQLite handle.
    std::unique_ptr<RawWrites> m_rawWrites;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements; // prepared once, reused
    std::unique_ptr<BulkWriter> m_bulkWriter;
    QElapsedTimer m_busySince;
    // The log's length at which this connection's commits check-point it (SQLite's default); none
    // while the bulk writer copies.
    static constexpr int kCheckpointPages = 1000;
    int m_checkpointPages = kCheckpointPages;
};
