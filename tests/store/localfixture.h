#pragma once

// A local store in a temporary folder, and helpers to build files of older layouts.

#include "core/config.h"
#include "store/dbprovider.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class LocalStore
{
public:
    LocalStore() { DBProvider::setDatabaseFolder(m_dir.path()); }
    ~LocalStore()
    {
        DBProvider::db().close();
        PlatformType::setOsOverride(std::nullopt);
    }

    // Closes the store, removes its file and opens a new one for the given system.
    void reset(Os os = Os::linux)
    {
        DBProvider::db().close();
        PlatformType::setOsOverride(os);
        QFile::remove(DBProvider::filePath());
        DBProvider::db().database();
    }

    QString folder() const { return m_dir.path(); }

    // Writes a file of an older layout from a script of the fixtures folder, at the given user version.
    static void writeOldFile(const QString &path, const QString &script, int version)
    {
        QFile::remove(path);
        QFile f(QStringLiteral(LOCAL_FIXTURES "/") + script);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(script));
        const QStringList statements = QString::fromUtf8(f.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString &s : statements) {
                if (s.trimmed().isEmpty())
                    continue;
                QVERIFY2(q.exec(s), qPrintable(q.lastError().text() + QLatin1Char(' ') + s));
            }
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    static QStringList columns(const QString &table)
    {
        QSqlQuery q(DBProvider::db().database());
        q.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
        QStringList out;
        while (q.next())
            out << q.value(1).toString();
        return out;
    }

    static QVariant scalar(const QString &sql, const QVariantList &args = {})
    {
        QSqlQuery q(DBProvider::db().database());
        q.prepare(sql);
        for (int i = 0; i < args.size(); ++i)
            q.bindValue(i, args.at(i));
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }

private:
    QTemporaryDir m_dir;
};

inline QueryParam query(int page = 1, int perPage = 10, const QString &filter = QString(),
                        const QVariantList &filterArgs = {}, const std::optional<QString> &search = std::nullopt)
{
    QueryParam p;
    p.page = page;
    p.perPage = perPage;
    p.filter = filter;
    p.filterArgs = filterArgs;
    p.search = search;
    return p;
}
