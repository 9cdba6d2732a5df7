#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A currency of the reference list, also carried by payment lines, prices, promotions and providers.
// Every field stays unset when its key is absent or null; four keys are camel case on the wire.
struct Currency
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> symbol;
    std::optional<QString> label;
    std::optional<QString> symbolNative;
    std::optional<qint64> decimalDigits;
    std::optional<QString> code; // the row title of the picker and what its search matches
    std::optional<QString> value;
    std::optional<QString> labelBak;
    std::optional<QString> namePlural;

    static Currency fromJson(const QJsonObject &json);
    // All ten keys, an unset field as null.
    QJsonObject toJson() const;
};
