#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/addon/addon.h"

#include <QCoroTask>
#include <optional>

// Lists, creates, edits and deletes add-on groups (catalogue entries flagged as add-ons) on the
// server. A failure with an answer is thrown as its ServerError, one without as its message.
class AddonRepositories
{
public:
    QCoro::Task<Addon> getAddon(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // The next page by the address the server gave.
    QCoro::Task<Addon> loadMore(QString next, bool isSync = false, bool isSyncLatest = false);
    QCoro::Task<Product> createAddon(Product group);
    QCoro::Task<Product> editAddon(Product group);
    // Drops the local row only once the server accepted.
    QCoro::Task<HttpResponse> deleteAddon(QString id);

    // The list path of a page; the search text is encoded, the filter appended as it is.
    static QString listPath(const QueryParam &param);
    static QJsonObject createBody(const Product &group);
    static QJsonObject editBody(const Product &group);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<Addon> &lastPage() const { return m_lastPage; }
    const std::optional<Product> &lastEdited() const { return m_lastEdited; }

private:
    QCoro::Task<Addon> readPage(QString path, Headers headers, QVariantMap extra);

    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<Addon> m_lastPage;
    std::optional<Product> m_lastEdited;
};
