#pragma once
// The completed sales' day groups as one line of text, for comparing in tests.
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// "day: n1 n2 | day: n3".
inline QString groupsText(const QVariantList &groups)
{
    QStringList out;
    for (const QVariant &g : groups) {
        QStringList numbers;
        for (const QVariant &item : g.toMap().value("items").toList())
            numbers << item.toMap().value("number").toString();
        out << g.toMap().value("group").toString() + ": " + numbers.join(' ');
    }
    return out.join(" | ");
}
