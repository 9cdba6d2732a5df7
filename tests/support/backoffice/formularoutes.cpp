#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {
const QString kCatalogs = QStringLiteral("vemo/product_catalogs");
const QString kItems = QStringLiteral("products");

// The sellable items of the catalogue entries (packages aside), each with a reference to its entry.
QList<QJsonObject> items(const BackOffice &office, const QString &slug)
{
    QList<QJsonObject> out;
    for (const QJsonObject &entry : office.records(slug, kCatalogs)) {
        if (entry.value(QStringLiteral("is_package")).toBool())
            continue;
        for (const QJsonValue &v : entry.value(QStringLiteral("products")).toArray()) {
            QJsonObject item = v.toObject();
            if (item.value(QStringLiteral("id")).toString().isEmpty() || item.value(QStringLiteral("deleted")).isObject())
                continue;
            if (!item.value(QStringLiteral("catalog")).isObject())
                item.insert(QStringLiteral("catalog"), QJsonObject{{"id", entry.value(QStringLiteral("id"))},
                                                                   {"code", entry.value(QStringLiteral("code"))},
                                                                   {"name", entry.value(QStringLiteral("name"))}});
            out.append(item);
        }
    }
    return out;
}

// "search[name,code]=text": the text anywhere in one of the named fields, in any case.
bool matches(const QJsonObject &item, const Request &r)
{
    for (const auto &[key, text] : r.query) {
        if (!key.startsWith(u"search[") || !key.endsWith(u']') || text.isEmpty())
            continue;
        const QStringList fields = key.mid(7, key.size() - 8).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const bool found = std::any_of(fields.begin(), fields.end(), [&](const QString &field) {
            return item.value(field.trimmed()).toString().contains(text, Qt::CaseInsensitive);
        });
        if (!found)
            return false;
    }
    return true;
}

} // namespace

void addFormulaRoutes(BackOffice &office)
{
    // The items a recipe can be made of, by name: a company's items posted on their own are listed as
    // any collection is; a company with none lists the items of its catalogue entries.
    office.route(QStringLiteral("GET"), QStringLiteral("/products"), [&office](const Request &r) {
        const QList<QJsonObject> catalogueItems = items(office, r.slug);
        if (!office.records(r.slug, kItems).isEmpty() || catalogueItems.isEmpty())
            return office.listPage(r, r.slug, kItems);
        QList<QJsonObject> rows;
        for (const QJsonObject &item : catalogueItems) {
            if (matches(item, r))
                rows.append(item);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("name")).toString().compare(b.value(QStringLiteral("name")).toString(),
                                                                      Qt::CaseInsensitive) < 0;
        });
        return office.rowsPage(r, rows);
    });
}
