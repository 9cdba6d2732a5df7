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
#include "store/textindex.h"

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

// How a product look-up by item contents treats rows the server reported deleted.
enum class ChildrenLookup {
    Sellable,       // codes and barcodes typed or scanned at the till: deleted rows are left out
    IncludeDeleted, // finding the entry of an item already in a cart or a document
};

// The local SQLite store: one connection for the process, the schema and its migrations,
// and one family of queries per table. Every call runs on the UI thread and throws DbError
// when SQLite refuses a statement.
class DBProvider
{
public:
    static constexpr int schemaVersion = 42;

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
    // Runs a statement made by one of the static ...Write builders.
    void write(const DbWrite &statement);

    // --- units
    void unitAdd(const Unit &unit);
    int unitEdit(const Unit &unit);
    QString unitLastCreated();
    QString unitLastUpdated();
    std::optional<QString> unitLastDeleted();
    bool unitAvailable();
    QList<Unit> unitList(const QueryParam &param);
    qint64 getTotalUnitCount();
    Unit getUnitById(const QString &id);

    // --- product categories
    void productCategoryAdd(const ProductCategory &category);
    int productCategoryEdit(const ProductCategory &category);
    std::optional<QString> productCategoryLastCreated();
    std::optional<QString> productCategoryLastUpdated();
    std::optional<QString> productCategoryLastDeleted();
    bool productCategoryAvailable();
    QList<ProductCategory> productCategoryList(const QueryParam &param);
    qint64 getTotalProductCategoryCount();
    ProductCategory getProductCategoryById(const QString &id);

    // --- add-on items (rows are counted and deleted, never read back)
    void addOnsAdd(const Product &item);
    int addOnsEdit(const Product &item);
    QString addOnsLastCreated();
    QString addOnsLastUpdated();
    std::optional<QString> addOnsLastDeleted();
    bool addOnsAvailable();
    qint64 getTotalAddOnsCount();
    int addOnsDelete(const QString &id);

    // --- product add-on links
    void productAddonAdd(const ProductAddon &link);
    int productAddonEdit(const ProductAddon &link);
    QString productAddonLastCreated();
    QString productAddonLastUpdated();
    std::optional<QString> productAddonLastDeleted();
    bool productAddonAvailable();
    QList<ProductAddon> productAddonList(const QueryParam &param);

    // --- selling prices ("No Data" when the newest stamp is empty)
    void sellingPriceAdd(const SellingPrice &price);
    static DbWrite sellingPriceAddWrite(const SellingPrice &price);
    // One transaction for a downloaded page.
    void sellingPriceAddAll(const QList<SellingPrice> &prices);
    int sellingPriceEdit(const SellingPrice &price, const QString &id);
    QString sellingPriceLastCreated();
    QString sellingPriceLastUpdated();
    QString sellingPriceLastDeleted();
    bool sellingPriceAvailable();
    QList<SellingPrice> sellingPriceList(const QueryParam &param);
    int sellingPriceDeleted(const SellingPrice &price);

    // --- catalogue entries ("No Data" when the newest stamp is empty)
    void productAdd(const Product &product);
    static DbWrite productAddWrite(const Product &product);
    // One transaction for a downloaded page.
    void productAddAll(const QList<Product> &products);
    int productEdit(const Product &product, const std::optional<QString> &id = std::nullopt);
    QString productLastCreated();
    QString productLastUpdated();
    QString productLastDeleted();
    bool productAvailable();
    QList<Product> productList(const QueryParam &param);
    qint64 getTotalProductCount(const QueryParam &param);
    QList<Product> getProductByChildrenCode(const QueryParam &param,
                                            ChildrenLookup lookup = ChildrenLookup::Sellable);
    int productDelete(const Product &product);

    // --- sales invoices (lists are not paged)
    qint64 salesInvoiceAdd(const SalesInvoice &invoice);
    int salesInvoiceEdit(const SalesInvoice &invoice, const QString &id);
    QList<SalesInvoice> getLocalSalesInvoice(const QueryParam &param);
    QList<SalesInvoice> salesInvoiceList(const QueryParam &param);
    int salesInvoiceDelete(const SalesInvoice &invoice);
    // Deletes the row only when the server holds it (synced 1).
    QString removeSyncSalesById(const QString &id);
    QString removeAllSyncSalesInvoices();

    // --- orders (lists are not paged)
    void orderInvoiceReplace(const Order &order);
    int orderInvoiceEdit(const Order &order, const QString &id);
    QList<Order> getLocalOrderInvoice(const QueryParam &param);
    QList<Order> getOrderInvoiceList(const QueryParam &param);
    Order getOrderInvoiceById(const QString &id);
    int orderInvoiceDelete(const Order &order);
    QString removeAllSyncOrderInvoices();

    // --- promotions
    qint64 productDiscountAdd(const ProductDiscount &promo);
    int productDiscountEdit(const ProductDiscount &promo, const QString &id);
    QList<ProductDiscount> productDiscountList(const QueryParam &param);
    // The promotions the engine matches: active and not deleted on the server, at most perPage.
    QList<ProductDiscount> activeProductDiscounts(int perPage = 100);
    int productDiscountDeleted(const ProductDiscount &promo);
    QString productDiscountLastCreated();
    QString productDiscountLastUpdated();
    std::optional<QString> productDiscountLastDeleted();
    bool productDiscountAvailable();

    // --- contacts
    void contactAdd(const Contact &contact);
    static DbWrite contactAddWrite(const Contact &contact);
    int contactEdit(const Contact &contact);
    QString contactLastCreated();
    QString contactLastUpdated();
    std::optional<QString> contactLastDeleted();
    bool contactAvailable();
    QList<Contact> contactList(const QueryParam &param);
    qint64 getTotalContactCount();
    std::optional<Contact> contactDetail(const QString &id);

    // --- accounts
    void accountAdd(const Account &account);
    int accountEdit(const Account &account);
    QString accountLastCreated();
    QString accountLastUpdated();
    std::optional<QString> accountLastDeleted();
    bool accountAvailable();
    QList<Account> accountList(const QueryParam &param);
    qint64 getTotalAccountCount();

    // --- taxes
    void taxAdd(const Tax &tax);
    int taxEdit(const Tax &tax);
    QString taxLastCreated();
    QString taxLastUpdated();
    std::optional<QString> taxLastDeleted();
    bool taxAvailable();
    QList<Tax> taxList(const QueryParam &param);
    qint64 getTotalTaxCount();

    // --- warehouses
    void warehouseAdd(const Warehouse &warehouse);
    int warehouseEdit(const Warehouse &warehouse);
    QString warehouseLastCreated();
    QString warehouseLastUpdated();
    std::optional<QString> warehouseLastDeleted();
    bool warehouseAvailable();
    QList<Warehouse> warehouseList(const QueryParam &param);
    qint64 getTotalWarehouseCount();

    // --- payment methods (created and updated stamps are required)
    void addPaymentMethods(const PaymentMethodCore &method);
    // Also carries the deleted stamp, so a method removed on the server leaves the checkout list.
    int paymentMethodEdit(const PaymentMethodCore &method);
    QString paymentMethodLastCreated();
    QString paymentMethodLastUpdated();
    std::optional<QString> paymentMethodLastDeleted();
    bool paymentMethodAvailable();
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
    bool available(const QString &table);
    qint64 count(const QString &sql);
    // Narrows a LIKE search over a JSON text column to the rows its text index names.
    void addCandidates(DbRows::Where &w, const char *table, const QString &search);

    QSqlDatabase m_db;
    bool m_open = false;
    // The item lists of catalogue entries and selling prices, for the till's look-ups.
    std::unique_ptr<TextIndexes> m_textIndexes;
    // The built statements of bulk writes, run on the SQLite handle.
    std::unique_ptr<RawWrites> m_rawWrites;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements; // prepared once, reused
};
