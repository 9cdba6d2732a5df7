#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// What a message points at inside the application.
struct Data
{
    qint64 notifId = 0;
    QString type;
    QString filter;
    QString url;

    static Data fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One message of the inbox.
struct Messages
{
    qint64 id = 0;
    qint64 notificationNo = 0;
    QString appId;
    QString companyId;
    qint64 messageType = 0;
    QString title;
    QString message;
    QString url;
    QString images;
    Data data;
    qint64 statusRead = 0; // 0: unread
    qint64 isDeleted = 0;
    qint64 isSave = 0;
    QString sentOn;

    bool isUnread() const { return statusRead == 0; }
    // "MMM dd, yyyy - hh.mm WIB"; the text as sent when it is no date.
    QString sentOnText() const;

    static Messages fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The inbox as the notification service answers it.
struct Notification
{
    qint64 totalMessage = 0;
    qint64 unreadMessage = 0;
    qint64 readMessage = 0;
    QList<Messages> messages;

    static Notification fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
