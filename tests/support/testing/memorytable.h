/*
 * Keeps rows by id, each reduced to its created, updated and deleted stamps, so that a download
 * can run against it and the outcome be read back. Adding and editing write the stamps, while the
 * newest-stamp queries and the match check read them. Page writes go through a wrapper that can be
 * made to fail, and public fields let a test preset rows and count writes.
 */
#pragma once
// A download set's local table in memory, written the way the store writes it.
#include "sync/setdownload.h"

#include <QMap>
#include <QVariantMap>
#include <stdexcept>

class MemoryTable : public LocalSetTable
{
public:
    bool available() override { return !rows.isEmpty(); }
    std::optional<QString> lastCreated() override { return newest("created_at"); }
    std::optional<QString> lastUpdated() override { return newest("updated_at"); }
    std::optional<QString> lastDeleted() override { return newest("deleted_at"); }
    void add(const QJsonObject &r) override
    {
        QVariantMap row{{"created_at", stamp(r, "created")}, {"updated_at", stamp(r, "updated")}};
        rows.insert(r.value("id").toString(), row); // a replace clears the deletion stamp
        ++adds;
    }
    void edit(const QJsonObject &r) override
    {
        auto it = rows.find(r.value("id").toString());
        ++edits;
        // An unknown id creates no row, yet the call has already been counted.
        if (it == rows.end())
            return;
        (*it)["created_at"] = stamp(r, "created");
        (*it)["updated_at"] = stamp(r, "updated");
        // Without a deletion time an invalid QVariant is stored, not an empty string, because
        // deleted() tests isValid().
        const QString d = stamp(r, "deleted");
        (*it)["deleted_at"] = d.isEmpty() ? QVariant() : QVariant(d);
    }
    void writePage(const std::function<void()> &writes) override
    {
        // Thrown before writes() runs, so a refused page leaves rows and counters untouched.
        if (refuseWrites)
            throw std::runtime_error("disk I/O error");
        writes();
    }
    bool holds(const QJsonObject &r) override
    {
        const auto it = rows.constFind(r.value("id").toString());
        // A missing stamp reads as an empty string on both sides, so a live row matches a record
        // with no deletion time.
        return it != rows.constEnd() && it->value("created_at").toString() == stamp(r, "created")
               && it->value("updated_at").toString() == stamp(r, "updated")
               && it->value("deleted_at").toString() == stamp(r, "deleted");
    }
    // Rows marked deleted count too.
    std::optional<qint64> rowCount() override { return rows.size(); }
    bool deleted(const QString &id) const { return rows.value(id).value("deleted_at").isValid(); }

    QMap<QString, QVariantMap> rows;
    QString noStamp;           // what the newest-stamp queries give when no row has the stamp
    bool refuseWrites = false; // the store failing every page
    int adds = 0;
    int edits = 0;

private:
    static QString stamp(const QJsonObject &r, const char *k)
    {
        return r.value(QLatin1String(k)).toObject().value("time").toString();
    }
    std::optional<QString> newest(const char *column) const
    {
        std::optional<QString> best;
        for (const auto &row : rows) {
            const QVariant v = row.value(QLatin1String(column));
            // Compared as text, which follows time only while the stamps share one fixed-width
            // format.
            if (v.isValid() && !v.toString().isEmpty() && (!best || v.toString() > *best))
                best = v.toString();
        }
        if (!best && !noStamp.isEmpty())
            return noStamp;
        return best;
    }
};
