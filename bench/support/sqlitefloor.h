#pragma once
// The floor of a bulk store: the rows a table holds, inserted again by the sqlite3 tool in one
// transaction into a table of the same structure (its indexes included).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>

namespace SqliteFloor {

// Writes the table's schema and rows as one sqlite3 script in folder; returns its path.
inline QString writeScript(QSqlDatabase db, const QString &table, const QString &folder)
{
    const QString path = QDir(folder).filePath(table + QStringLiteral(".sql"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&f);
    QSqlQuery schema(db);
    schema.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type DESC"));
    schema.addBindValue(table);
    schema.exec();
    while (schema.next())
        out << schema.value(0).toString() << ";\n";
    out << "BEGIN;\n";
    QSqlQuery rows(db);
    rows.exec(QStringLiteral("SELECT * FROM ") + table);
    while (rows.next()) {
        QStringList values;
        for (int i = 0; i < rows.record().count(); ++i) {
            const QVariant v = rows.value(i);
            if (v.isNull())
                values << QStringLiteral("NULL");
            else if (v.typeId() == QMetaType::QString)
                values << QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            else
                values << v.toString();
        }
        out << "INSERT INTO " << table << " VALUES (" << values.join(QLatin1Char(',')) << ");\n";
    }
    out << "COMMIT;\n";
    return path;
}

// Seconds the sqlite3 tool takes to run the script into a new file in folder.
inline double run(const QString &script, const QString &folder)
{
    const QString db = QDir(folder).filePath(QStringLiteral("floor.db"));
    QFile::remove(db);
    QProcess p;
    p.setStandardInputFile(script);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {db});
    p.waitForFinished(-1);
    const double seconds = t.nsecsElapsed() / 1e9;
    QFile::remove(db);
    return seconds;
}

} // namespace SqliteFloor
