#pragma once

#include "core/models/common.h"
#include "modules/product-attributes/repositories/productcategoriesrepository.h"
#include "records/product-categories/productcategory.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// The category lists every screen shares (order screens' bars, the product list, the picker and
// the filter), read ten a page from the local table, and the category form's creations and edits
// sent to the server (the categories download then brings them into the local table).
class ProductCategoriesController : public QObject
{
    Q_OBJECT
    // The pages read so far, and the first page headed by the all-categories entry (empty id).
    Q_PROPERTY(QVariantList categories READ categories NOTIFY productCategoryListChanged)
    Q_PROPERTY(QVariantList categoriesWithAll READ categoriesWithAll NOTIFY productCategoryListChanged)
    // The category sheet's list for its search text, headed by the all-categories entry.
    Q_PROPERTY(QVariantList foundCategories READ foundCategories NOTIFY productCategoryListChanged)
    Q_PROPERTY(qint64 totalCategories READ totalCategories NOTIFY productCategoryListChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isLoadingCreate READ isLoadingCreate NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isLoadingEdit READ isLoadingEdit NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isInventoryTracking READ isInventoryTracking WRITE setIsInventoryTracking
                   NOTIFY productCategoryListChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY productCategoryListChanged)
public:
    explicit ProductCategoriesController(QObject *parent = nullptr);

    // The picker's and filter's query: categories that are not add-on ones, by name.
    static QueryParam pickerQuery(const QString &search = QString());

    // The first page of every category (add-on ones included).
    Q_INVOKABLE void get();
    // The first page under the query's filter and search text (its page and size are not used);
    // a failure is shown and the lists keep what they held.
    void get(const QueryParam &param);
    // The next page under the first page's filter and search; a failure is shown and the list stays.
    Q_INVOKABLE void loadMore();
    // The category sheet's search over every category.
    Q_INVOKABLE void search(const QString &text);
    // "" for all categories, "favorite", or a category id.
    Q_INVOKABLE void selectCategory(const QString &value);
    // The local category of that id; throws when none is stored.
    ProductCategory getProductCategoryById(const QString &id) const;
    void setIsInventoryTracking(bool tracking);

    // Sends the category, starts the categories download without waiting, clears the name and
    // closes the form. A failure is shown and then raised as "Failed to create product category"
    // (or "edit").
    QCoro::Task<ProductCategory> create(ProductCategory category);
    QCoro::Task<ProductCategory> edit(ProductCategory category);

    // What the picker, the filter and the form start from QML. The picker's and filter's first
    // page for the search text (pickerQuery).
    Q_INVOKABLE void getForPicker(const QString &search = QString());
    // The form's save of the typed name with isInventoryTracking: a new active, salable category,
    // or the given category renamed with its other flags kept. Nothing waits for it; a failure
    // was shown by the save and the form stays.
    Q_INVOKABLE void startCreate(const QString &name);
    Q_INVOKABLE void startEdit(const QVariantMap &category, const QString &name);

    QList<ProductCategory> categoryList() const { return m_list; }
    QVariantList categories() const;
    QVariantList categoriesWithAll() const;
    QVariantList foundCategories() const { return m_found; }
    qint64 totalCategories() const { return m_total; }
    int page() const { return m_page; }
    QString selectedCategory() const { return m_selected; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isLoadingCreate() const { return m_isLoadingCreate; }
    bool isLoadingEdit() const { return m_isLoadingEdit; }
    bool isInventoryTracking() const { return m_isInventoryTracking; }
    QString name() const { return m_name; }
    void setName(const QString &name);

signals:
    // "product_category_list"
    void productCategoryListChanged();

private:
    QCoro::Task<ProductCategory> send(ProductCategory category, bool creating);
    QCoro::Task<> save(ProductCategory category, bool creating);
    QueryParam pageQuery(int page) const;

    ProductCategoriesRepository m_repository;
    QList<ProductCategory> m_list;
    QList<ProductCategory> m_withAll;
    QVariantList m_found;
    QueryParam m_query; // the first page's filter and search, kept for the next pages
    qint64 m_total = 0;
    int m_page = 1;
    QString m_selected;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isLoadingCreate = false;
    bool m_isLoadingEdit = false;
    bool m_isInventoryTracking = false;
    QString m_name;
};
