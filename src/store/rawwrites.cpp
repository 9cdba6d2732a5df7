#include "store/rawwrites.h"

#include "store/dbprovider.h"

#include <QSqlDriver>
#include <QVarLengthArray>
#include <sqlite3.h>

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    return nullptr;
}

RawWrites::RawWrites(const QSqlDatabase &db)
    : m_db(sqliteHandle(db))
{
}

RawWrites::~RawWrites()
{
    for (sqlite3_stmt *s : std::as_const(m_statements))
        sqlite3_finalize(s);
}

sqlite3_stmt *RawWrites::statement(const QString &sql)
{
    if (sqlite3_stmt *s = m_statements.value(sql))
        return s;
    sqlite3_stmt *s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    m_statements.insert(sql, s);
    return s;
}

void RawWrites::run(const DbWrite &write)
{
    sqlite3_stmt *s = statement(write.sql);
    // The UTF-8 texts live until the step is done (bound without a copy).
    QVarLengthArray<QByteArray, 32> texts;
    texts.reserve(write.values.size());
    int rc = SQLITE_OK;
    for (int i = 0; i < write.values.size() && rc == SQLITE_OK; ++i) {
        const QVariant &v = write.values.at(i);
        const int at = i + 1;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(s, at);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(s, at, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(s, at, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray *b = static_cast<const QByteArray *>(v.constData());
            rc = b->isNull() ? sqlite3_bind_null(s, at) : sqlite3_bind_blob(s, at, b->constData(), int(b->size()), SQLITE_STATIC);
            break;
        }
        default: {
            const QString text = v.typeId() == QMetaType::QString ? *static_cast<const QString *>(v.constData()) : v.toString();
            if (v.isNull() || text.isNull()) {
                rc = sqlite3_bind_null(s, at);
            } else {
                texts.append(text.toUtf8());
                rc = sqlite3_bind_text(s, at, texts.last().constData(), int(texts.last().size()), SQLITE_STATIC);
            }
        }
        }
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_step(s);
    const QString error = rc == SQLITE_DONE || rc == SQLITE_ROW ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (!error.isNull())
        throw DbError(error);
}
