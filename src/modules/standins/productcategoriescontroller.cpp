/*
 * Fills the category lists the views bind to from the local store. Both get and search take one
 * page of rows from read and put the all-categories entry in front. A store failure becomes a
 * snackbar message and leaves the lists as they were.
 */
#include "modules/standins/productcategoriescontroller.h"

#include "core/lang.h"
#include "core/models/common.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"

#include <QVariantMap>
#include <exception>

namespace {
QVariantMap allCategories()
{
    return {{QStringLiteral("id"), QString()},
            {QStringLiteral("name"), Lang::t(QStringLiteral("all")) + u' ' + Lang::t(QStringLiteral("category"))},
            {QStringLiteral("is_add_on"), false}};
}
} // namespace

QVariantList ProductCategoriesController::read(const QString &text)
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    // An empty text leaves the search field at its default, which is how get asks for the plain
    // first page.
    if (!text.isEmpty())
        q.search = text;
    QVariantList out;
    for (const ProductCategory &c : DBProvider::db().productCategoryList(q))
        out << c.toJson().toVariantMap();
    return out;
}

void ProductCategoriesController::get()
{
    m_isLoading = true;
    emit productCategoryListChanged();
    try {
        m_categories = read(QString());
        m_withAll = QVariantList{allCategories()} + m_categories;
        m_found = m_withAll;
    } catch (const std::exception &e) {
        SnackbarQueue::instance()->info(QString::fromUtf8(e.what()), 5000);
    }
    // Reached after a caught failure too, as the catch does not return; otherwise the views would
    // stay in the loading state.
    m_isLoading = false;
    emit productCategoryListChanged();
}

void ProductCategoriesController::search(const QString &text)
{
    try {
        m_found = QVariantList{allCategories()} + read(text);
    } catch (const std::exception &e) {
        SnackbarQueue::instance()->info(QString::fromUtf8(e.what()), 5000);
    }
    emit productCategoryListChanged();
}
