#pragma once

#include <QJsonObject>
#include <QString>

// An interface language of the reference list.
struct Language
{
    QString language; // the language code, such as "id"
    QString name;

    static Language fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
