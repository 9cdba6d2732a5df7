#pragma once

#include "core/http/http.h"
#include "core/models/common.h"
#include "modules/product/controllers/productlistmodel.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class ProductsRepository;

// The catalogue lists every catalogue screen shares, read ten at a time from the local store:
// the products list with its search, category, highlight and busy state, the package picker's
// list, the recipe picker's page, the quick status and favourite saves, deletion, the display
// helpers of a row, and the CSV import's rows and posting.
class ProductsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *listedProducts READ listedProductsObject CONSTANT)
    Q_PROPERTY(QObject *packagePickerProducts READ packagePickerObject CONSTANT)
    Q_PROPERTY(QVariantMap productIngredients READ productIngredientsMap NOTIFY productIngredientListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY productListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY pagingChanged)
    Q_PROPERTY(bool isUpdatingStatus READ isUpdatingStatus NOTIFY productListChanged)
    Q_PROPERTY(bool isUpdatingFavorite READ isUpdatingFavorite NOTIFY productListChanged)
    Q_PROPERTY(QString deletingId READ deletingId NOTIFY productListChanged)
    Q_PROPERTY(QString openSlideId READ openSlideId NOTIFY productListChanged)
    Q_PROPERTY(bool isListView READ isListView WRITE setListView NOTIFY productListChanged)
    Q_PROPERTY(QString searchValue READ searchValue NOTIFY productListChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY productListChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY productListChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY productListChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY productListChanged)
    Q_PROPERTY(QString categorySearchText READ categorySearchText WRITE setCategorySearchText NOTIFY productListChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY productListChanged)
    Q_PROPERTY(int categoryHighlightIndex READ categoryHighlightIndex WRITE setCategoryHighlightIndex NOTIFY productListChanged)
    Q_PROPERTY(bool isKeyboardNavigation READ isKeyboardNavigation WRITE setKeyboardNavigation NOTIFY productListChanged)
    Q_PROPERTY(bool isCategoryNavigation READ isCategoryNavigation WRITE setCategoryNavigation NOTIFY productListChanged)
    Q_PROPERTY(bool isStartSelling READ isStartSelling WRITE setStartSelling NOTIFY productListChanged)
    Q_PROPERTY(QVariantMap routeArguments READ routeArguments WRITE setRouteArguments NOTIFY productListChanged)
    Q_PROPERTY(QVariantMap detailProduct READ detailProduct WRITE setDetailProduct NOTIFY productListChanged)
    // The import: the file's rows as read (header first), the objects built from them, the posting.
    Q_PROPERTY(QVariantList csvRows READ csvRowsVariant NOTIFY productsTableImportChanged)
    Q_PROPERTY(QVariantList csvObjects READ csvObjectsVariant NOTIFY productsTableImportChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY productsTableImportChanged)

public:
    // The catalogue download the saves wait for; tests replace it.
    using SetDownloader = std::function<QCoro::Task<>(QString setKey)>;
    static void setDownloader(SetDownloader downloader);
    // The category sheet the list opens.
    static const QString categorySheetPage;

    explicit ProductsController(QObject *parent = nullptr);
    ~ProductsController() override;

    // The registered controller (registered now when none is).
    static ProductsController &to();
    // Lets the catalogue and selling-price downloads keep the registered controllers' lists in
    // step (new entries in front, changed ones replaced, deleted ones removed, then "product_list").
    static void attachDownloads();

    // Warns "no_connection" when the server cannot be reached.
    Q_INVOKABLE void onInit();

    // --- the products list
    // Page 1 for the category and the search field; totalCount counts the query's own filter and
    // search. A failure shows its text and keeps what is listed.
    QCoro::Task<> get(QueryParam param);
    // The next page appended; a page without rows still moves the page on, a failing read not.
    QCoro::Task<> loadMoreLocal();
    // Page 1, 10 a page, no filter and no search; not waited for.
    Q_INVOKABLE void load();
    // Page 1 counted with the given search (the promotion sheet's typed text); not waited for.
    Q_INVOKABLE void loadSearch(const QString &search);
    Q_INVOKABLE void startLoadMoreLocal();
    Q_INVOKABLE void setSearchValue(const QString &text);
    // A category map ({id, name}), or null for all categories; reloads page 1.
    Q_INVOKABLE void selectProductCategory(const QVariant &category);
    Q_INVOKABLE void modalCategory();
    Q_INVOKABLE void setCategoryAndCloseBottomSheet(const QVariant &category);
    // All categories, an empty search, and the screen closed (no reload).
    Q_INVOKABLE void clearState();
    Q_INVOKABLE void highlightNextItem(int count);
    Q_INVOKABLE void highlightPreviousItem();
    Q_INVOKABLE void highlightNextItemProductCategory(int count);
    Q_INVOKABLE void highlightPreviousItemProductCategory();
    Q_INVOKABLE void setOpenSlideId(const QString &id);

    // --- the package picker's list and the recipe picker's page
    QCoro::Task<> getLocalPkg(QueryParam param);
    QCoro::Task<> loadMoreLocalPkg(QString search);
    QCoro::Task<> getProductIngredient(QueryParam param);
    Q_INVOKABLE void loadLocalPkg(const QString &search);
    Q_INVOKABLE void startLoadMoreLocalPkg(const QString &search);
    Q_INVOKABLE void loadProductIngredient(const QString &search);

    // --- changes of entries (the map already switched by the caller)
    // Saves the status on the entry and every item; the list shows the saved entry, or the old
    // one again after a failure, which is shown once. Then waits for the catalogue download.
    QCoro::Task<> saveStatus(Product product);
    QCoro::Task<> saveFavorite(Product product);
    // Deletes on the server, downloads, reloads page 1 and says so; a refusal is shown and passed on.
    QCoro::Task<HttpResponse> deleteEntry(Product product);
    Q_INVOKABLE void setStatusProduct(const QVariantMap &product);
    Q_INVOKABLE void setFavoriteProduct(const QVariantMap &product);
    Q_INVOKABLE void deleteProduct(const QVariantMap &product);

    // --- display helpers, each on the listed entry of the map's id when there is one
    Q_INVOKABLE QString getRangePrice(const QVariantMap &product);
    Q_INVOKABLE bool isMultiPrice(const QVariantMap &product);
    Q_INVOKABLE bool imageCondition(const QVariantMap &product);
    Q_INVOKABLE QString imageSource(const QVariantMap &product);
    Q_INVOKABLE QString showImageProduct(const QVariantMap &product) { return imageSource(product); }
    // The same on records.
    static QString rangePrice(Product &product);
    static bool multiPrice(const Product &product);
    static QString imageAddress(const Product &product);
    // The entry is listed at the outlet: no restriction, or one naming it (by id; by name only
    // where the reference has no id).
    static bool shownAtOutlet(const Product &product, const QString &outletId, const QString &outletName);

    // --- the CSV import
    // Forgets the rows and objects, silently (the screen is built).
    Q_INVOKABLE void resetFileCsv();
    // Reads a picked file (a local URL or path) and takes its rows; a file that cannot be read as
    // one object per row is refused with a message and nothing is kept.
    Q_INVOKABLE bool readCsvFile(const QVariant &file);
    // Parses CSV text: rows of cells as texts. Text that is not UTF-8 is refused (error set).
    static QList<QStringList> parseCsv(const QByteArray &data, QString *error);
    // Why these rows cannot become objects (short rows, nameless header cells); empty when they can.
    static QString csvProblem(const QList<QStringList> &rows);
    // Keeps the rows (header first) and builds one object per data row; announces the table.
    void setFileCsvList(const QList<QStringList> &rows);
    // One header cell's path pieces, split at "[", "]" and ".", empty pieces dropped.
    static QStringList headerPath(const QString &header);
    // The nested object of one cell: its path wrapped around the cell's value.
    static QJsonObject makeNestedObjWithArrayItemsAsKeys(const QStringList &path, const QString &cell);
    // A cell's value: "true"/"false" in any case become booleans, every other text stays as it is.
    static QJsonValue cellValue(const QString &cell);
    static void mergeInto(QJsonObject &target, const QJsonObject &source);
    // Posts the objects one after another; the end message tells what was refused.
    QCoro::Task<> import();
    Q_INVOKABLE void startImport();

    // --- state
    ProductListModel &listed() { return m_listed; }
    ProductListModel &packagePicker() { return m_package; }
    QObject *listedProductsObject() { return &m_listed; }
    QObject *packagePickerObject() { return &m_package; }
    const std::optional<ProductIngredients> &productIngredients() const { return m_ingredients; }
    QVariantMap productIngredientsMap() const;
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isUpdatingStatus() const { return m_isUpdatingStatus; }
    bool isUpdatingFavorite() const { return m_isUpdatingFavorite; }
    QString deletingId() const { return m_deletingId; }
    QString openSlideId() const { return m_openSlideId; }
    bool isListView() const { return m_isListView; }
    void setListView(bool on);
    QString searchValue() const { return m_searchValue; }
    int totalCount() const { return m_totalCount; }
    int page() const { return m_page; }
    QString selectedCategoryId() const { return m_selectedCategoryId; }
    // All categories are named in the language shown now.
    QString categoryText() const;
    QString searchText() const { return m_searchText; }
    // A change reloads page 1 with the text as the search, then stores it as the search value.
    void setSearchText(const QString &text);
    QString categorySearchText() const { return m_categorySearchText; }
    void setCategorySearchText(const QString &text);
    int highlightIndex() const { return m_highlightIndex; }
    void setHighlightIndex(int index);
    int categoryHighlightIndex() const { return m_categoryHighlightIndex; }
    void setCategoryHighlightIndex(int index);
    bool isKeyboardNavigation() const { return m_isKeyboardNavigation; }
    void setKeyboardNavigation(bool on);
    bool isCategoryNavigation() const { return m_isCategoryNavigation; }
    void setCategoryNavigation(bool on);
    bool isStartSelling() const { return m_isStartSelling; }
    void setStartSelling(bool on);
    QVariantMap routeArguments() const { return m_routeArguments; }
    void setRouteArguments(const QVariantMap &arguments);
    QVariantMap detailProduct() const { return m_detailProduct; }
    void setDetailProduct(const QVariantMap &product);
    const QList<QStringList> &csvRows() const { return m_csvRows; }
    const QList<QJsonObject> &csvObjects() const { return m_csvObjects; }
    QVariantList csvRowsVariant() const;
    QVariantList csvObjectsVariant() const;
    bool isImporting() const { return m_isImporting; }

signals:
    // "product_list"
    void productListChanged();
    // A further page is being read, or the page read moved. Apart from "product_list", as a
    // further page changes no listed entry: the rows shown need not read theirs again.
    void pagingChanged();
    // "product_ingredient_list"
    void productIngredientListChanged();
    // "products_table_import"
    void productsTableImportChanged();

private:
    // Sets a view member and announces "product_list" when it changed.
    template<class T>
    void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        emit productListChanged();
    }
    QueryParam localQuery(int page, const QString &search, bool withCategory) const;
    QList<Product> pageFilters(QList<Product> rows) const;
    // The listed entry of the map's id, or the map read as an entry (kept in scratch).
    Product &entryOf(const QVariantMap &map);
    enum class Quick { Status, Favorite };
    QCoro::Task<> saveQuick(Product product, Quick kind);
    void setCategory(const QVariant &category);
    static QCoro::Task<> download(QString setKey);

    std::unique_ptr<ProductsRepository> m_repository;
    ProductListModel m_listed;
    ProductListModel m_package;
    std::optional<ProductIngredients> m_ingredients;
    Product m_scratch;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isUpdatingStatus = false;
    bool m_isUpdatingFavorite = false;
    QString m_deletingId;
    QString m_openSlideId;
    bool m_isListView = false;
    QString m_searchValue;
    int m_totalCount = 0;
    int m_page = 1;
    QString m_selectedCategoryId;
    QString m_categoryText;
    QString m_searchText;
    QString m_categorySearchText;
    int m_highlightIndex = 0;
    int m_categoryHighlightIndex = 0;
    bool m_isKeyboardNavigation = false;
    bool m_isCategoryNavigation = false;
    bool m_isStartSelling = false;
    QVariantMap m_routeArguments;
    QVariantMap m_detailProduct;
    QList<QStringList> m_csvRows;
    QList<QJsonObject> m_csvObjects;
    bool m_isImporting = false;
    quint64 m_generation = 0;
};
