/*
 * Reads floors and dine-in tables from the server and writes tables back, all through one
 * DioService. Both reads build a path and pass it to readPage, which refuses a body that is no
 * list page. Adding and editing end in readTable, which compares the answer with what was sent.
 * HTTP failures go to rethrowRepositoryFailure, and bodies that fail a check become a
 * FailureMessage.
 */
#include "modules/order/repositories/tablemanagementrepositoy.h"

#include "core/http/http.h"
#include "core/lang.h"
#include "core/logging.h"

#include <QUrl>

namespace {
// An answer that is no list page must not read as an empty floor.
template<class Page>
QCoro::Task<Page> readPage(DioService &dio, QString path)
{
    const Headers headers = RequestHeaders::general();
    // Declared outside the try so that the body can still be checked after it.
    HttpResponse r;
    try {
        r = co_await dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    if (const std::optional<QString> fault = listPageFault(r.body))
        throw FailureMessage(*fault);
    Page page = Page::fromJson(r.body.toObject());
    co_return page;
}
// The table a write stored: only an answer that is that table (an id, the name sent, the id
// edited) counts; anything else leaves it unknown whether the write took place.
Table readTable(const HttpResponse &r, const TableForm &sent, const QString &editedId = QString())
{
    const QJsonObject body = r.body.toObject();
    const QJsonValue id = body.value(QStringLiteral("id"));
    // Editing id "7" to the name "A1" needs an answer with exactly that id and name; an id sent as
    // a JSON number fails isString. addTable passes no editedId, which skips the id match.
    const bool isTable = r.body.isObject() && id.isString() && !id.toString().isEmpty()
                         && body.value(QStringLiteral("name")) == QJsonValue(sent.name)
                         && (editedId.isEmpty() || id.toString() == editedId);
    if (!isTable)
        throw FailureMessage(Lang::t(QStringLiteral("something_wrong")));
    return Table::fromJson(body);
}
} // namespace

QString TableManagementRepositoy::tablesPath(qint64 floorNumber)
{
    return QStringLiteral("/dine_in_tables?&floor[code]=") + QString::number(floorNumber) + QStringLiteral("&per_page=100");
}

QString TableManagementRepositoy::floorsPath(std::optional<bool> isActive)
{
    QString path = QStringLiteral("/floors?per_page=100&sort[code]=1");
    // Tests whether a value was given, not the value: false still adds "&is_active=false", while
    // nullopt leaves the filter out.
    if (isActive)
        path += QStringLiteral("&is_active=") + (*isActive ? QStringLiteral("true") : QStringLiteral("false"));
    return path;
}

QCoro::Task<Tables> TableManagementRepositoy::get(qint64 floorNumber)
{
    const QString path = tablesPath(floorNumber);
    Tables page = co_await readPage<Tables>(m_dio, path);
    qCDebug(lcApp).noquote() << QStringLiteral("GET TABLES ") + QString::number(page.results.size());
    co_return page;
}

QCoro::Task<Floors> TableManagementRepositoy::getFloor(std::optional<bool> isActive)
{
    const QString path = floorsPath(isActive);
    Floors page = co_await readPage<Floors>(m_dio, path);
    co_return page;
}

QCoro::Task<Table> TableManagementRepositoy::addTable(TableForm form)
{
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/dine_in_tables"), form.toJson());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return readTable(r, form);
}

QCoro::Task<Table> TableManagementRepositoy::editTable(TableForm form, QString id)
{
    HttpResponse r;
    try {
        // pathSegment is applied because the id becomes part of the path; readTable gets the plain
        // id.
        r = co_await m_dio.put(QStringLiteral("/dine_in_tables/") + pathSegment(id),
                               form.toJson());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return readTable(r, form, id);
}

QCoro::Task<> TableManagementRepositoy::deleteTable(QString id)
{
    try {
        // No body is read here: a delete counts as done when no HttpFailure comes.
        co_await m_dio.del(QStringLiteral("/dine_in_tables/") + pathSegment(id));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}
