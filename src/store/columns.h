#pragma once

// The columns of one table that its add and edit write, each beside the value it takes from the
// record: a statement's text and its bound values come from one list, so they cannot fall out of step.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <vector>

template<class Record>
class Columns
{
public:
    enum Writer { AddAndEdit, EditOnly };
    struct Column
    {
        const char *name;
        std::function<QVariant(const Record &)> value;
        Writer writer = AddAndEdit;
    };

    Columns(const char *table, std::initializer_list<Column> columns)
        : m_columns(columns)
    {
        QStringList added;
        QStringList marks;
        QStringList sets;
        for (const Column &c : m_columns) {
            const QString name = QString::fromLatin1(c.name);
            if (c.writer == AddAndEdit) {
                added << name;
                marks << QStringLiteral("?");
            }
            sets << name + QStringLiteral(" = ?");
        }
        const QString t = QString::fromLatin1(table);
        m_replace = QStringLiteral("REPLACE INTO ") + t + QStringLiteral(" (") + added.join(QLatin1Char(','))
                    + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        m_update = QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE id = ?");
    }

    // REPLACE INTO over the columns the add writes.
    const QString &replace() const { return m_replace; }
    QVariantList added(const Record &r) const
    {
        QVariantList values;
        values.reserve(qsizetype(m_columns.size()));
        for (const Column &c : m_columns) {
            if (c.writer == AddAndEdit)
                values << c.value(r);
        }
        return values;
    }

    // UPDATE of every column, of the row with the given id.
    const QString &update() const { return m_update; }
    QVariantList edited(const Record &r, const QVariant &id) const
    {
        QVariantList values;
        values.reserve(qsizetype(m_columns.size()) + 1);
        for (const Column &c : m_columns)
            values << c.value(r);
        values << id;
        return values;
    }

private:
    std::vector<Column> m_columns;
    QString m_replace;
    QString m_update;
};
