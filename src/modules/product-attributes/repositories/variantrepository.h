#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/variant/variant.h"

#include <QCoroTask>
#include <optional>

// Lists, creates, edits and deletes variant types with their options on the server. Each
// controller makes its own; it keeps the last answer and the last page it read. A failure with
// an answer is thrown as the text of the server's message (FailureMessage), others unchanged.
class VariantRepository
{
public:
    QCoro::Task<VariantCategories> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // The next page by the address the server gave.
    QCoro::Task<VariantCategories> loadMore(QString next, bool isSync = false, bool isSyncLatest = false);
    QCoro::Task<VariantCategory> createCategory(VariantCategoryForm form);
    QCoro::Task<VariantCategory> editCategory(VariantCategory category);
    QCoro::Task<HttpResponse> deleteCategory(QString id);

    // The list path of a page; the search text is encoded, the filter appended as it is.
    static QString listPath(const QueryParam &param);
    static QJsonObject createBody(const VariantCategoryForm &form);
    static QJsonObject editBody(const VariantCategory &category);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<VariantCategories> &lastPage() const { return m_lastPage; }

private:
    QCoro::Task<VariantCategories> readPage(QString path, QVariantMap extra);
    // Keeps the answer; passes a failure on as the class says.
    HttpResponse keep(HttpResponse response);

    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<VariantCategories> m_lastPage;
};
