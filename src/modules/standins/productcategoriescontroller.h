#pragma once
// Until the product attributes module lands: the category lists the product list's category bars
// and sheet read, from the local store. That module replaces this file.

#include <QObject>
#include <QString>
#include <QVariantList>

class ProductCategoriesController : public QObject
{
    Q_OBJECT
    // The first page of 10 local categories by name, and the same page headed by the
    // all-categories entry (empty id).
    Q_PROPERTY(QVariantList categories READ categories NOTIFY productCategoryListChanged)
    Q_PROPERTY(QVariantList categoriesWithAll READ categoriesWithAll NOTIFY productCategoryListChanged)
    // The category sheet's list for its search text, headed by the all-categories entry.
    Q_PROPERTY(QVariantList foundCategories READ foundCategories NOTIFY productCategoryListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY productCategoryListChanged)
public:
    using QObject::QObject;

    Q_INVOKABLE void get();
    Q_INVOKABLE void search(const QString &text);

    QVariantList categories() const { return m_categories; }
    QVariantList categoriesWithAll() const { return m_withAll; }
    QVariantList foundCategories() const { return m_found; }
    bool isLoading() const { return m_isLoading; }

signals:
    // "product_category_list"
    void productCategoryListChanged();

private:
    QVariantList read(const QString &text);

    QVariantList m_categories;
    QVariantList m_withAll;
    QVariantList m_found;
    bool m_isLoading = false;
};
