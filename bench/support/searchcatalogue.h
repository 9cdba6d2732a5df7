/*
 * Generates products in memory by building each one as JSON and passing it through
 * Product::fromJson, so the records take the parser's path. Everything follows from the index,
 * which makes the list repeatable for a given count.
 */
#pragma once
// The catalogue the search benchmarks read: entries of three words and a number, one item each, in
// twelve categories, every seventh restricted to another outlet.

#include "records/product/product.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

inline QList<Product> searchCatalogue(int count)
{
    static const char *const words[] = {"Tea", "Coffee", "Milk", "Cake", "Bread", "Rice", "Noodle", "Juice",
                                        "Water", "Soda", "Chicken", "Beef", "Sugar", "Salt", "Butter", "Cheese",
                                        "Cookie", "Chips", "Candy", "Soap"};
    QList<Product> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Padded to five digits, so ids sort as text in index order up to 99999.
        const QString id = QStringLiteral("c-%1").arg(i, 5, 10, QLatin1Char('0'));
        // The first word changes with each entry, the second every 20, so word pairs repeat after
        // 400 and the number keeps names distinct. Entry 45 is "Rice Milk 45".
        const QString name = QString::fromLatin1(words[i % 20]) + u' ' + QString::fromLatin1(words[(i / 20) % 20])
                             + u' ' + QString::number(i);
        QJsonObject item{{"id", "v-" + id}, {"code", id.toUpper()}, {"name", name}, {"unit_price", 1000 + i},
                         {"is_active", true}, {"status", "available"},
                         {"selling_prices", QJsonArray{QJsonObject{{"price", QJsonObject{{"amount", 900 + i}}}}}}};
        QJsonObject entry{{"id", id}, {"code", id.toUpper()}, {"name", name}, {"status", "available"},
                          {"category", QJsonObject{{"id", QStringLiteral("k-%1").arg(i % 12)}}},
                          {"products", QJsonArray{item}}};
        // Index 0 counts too, so the first entry is restricted.
        if (i % 7 == 0)
            entry.insert("restricted_departments", QJsonArray{QJsonObject{{"id", "o-2"}, {"name", "North"}}});
        out << Product::fromJson(entry);
    }
    return out;
}
