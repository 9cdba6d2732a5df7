#pragma once

#include <QJsonObject>
#include <QString>

// A business type as named in one language; a company declares one when it is registered.
struct Business
{
    // The language-specific naming; its id is what a company records as its business type.
    struct Type
    {
        qint64 id = 0;
        QString name;
        QString language; // a language code

        static Type fromJson(const QJsonObject &json);
        QJsonObject toJson() const;
    };

    QString consumer; // the list is filtered by "customer" on the server, but the record says "consumer"
    QString createdAt;
    QString id;
    QString name; // shown in the picker
    qint64 sortNumber = 0;
    Type type;
    QString updatedAt;

    static Business fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
