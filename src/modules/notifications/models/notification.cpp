/*
 * Converts the inbox, its messages and their data part between JSON and plain structs.
 * Notification reads its list through Messages, which in turn reads its nested object through
 * Data, and toJson() walks the same path back. Both directions use the same key names, so a key
 * changed on one side must be changed on the other.
 */
#include "modules/notifications/models/notification.h"

#include "core/gfunction/gfunction.h"
#include "core/json.h"

#include <QJsonArray>

Data Data::fromJson(const QJsonObject &json)
{
    Data d;
    d.notifId = Json::integer(json, "notif_id");
    d.type = Json::text(json, "type");
    d.filter = Json::text(json, "filter");
    d.url = Json::text(json, "url");
    return d;
}

QJsonObject Data::toJson() const
{
    return {{QStringLiteral("notif_id"), notifId},
            {QStringLiteral("type"), type},
            {QStringLiteral("filter"), filter},
            {QStringLiteral("url"), url}};
}

QString Messages::sentOnText() const
{
    try {
        // " WIB" is fixed text added after the formatted date; no time zone is worked out here. A
        // FormatError from the conversion leads to the raw text without the suffix, while other
        // exceptions pass through.
        return GFunction::convertDate(sentOn, QStringLiteral("MMM dd, yyyy - hh.mm")) + QStringLiteral(" WIB");
    } catch (const FormatError &) {
        return sentOn;
    }
}

Messages Messages::fromJson(const QJsonObject &json)
{
    Messages m;
    m.id = Json::integer(json, "id");
    m.notificationNo = Json::integer(json, "notification_no");
    m.appId = Json::text(json, "app_id");
    m.companyId = Json::text(json, "company_id");
    m.messageType = Json::integer(json, "message_type");
    m.title = Json::text(json, "title");
    m.message = Json::text(json, "message");
    m.url = Json::text(json, "url");
    m.images = Json::text(json, "images");
    // The nested object has its own parser, so its "url" and the message's own "url" stay separate
    // values.
    m.data = Data::fromJson(Json::object(json, "data"));
    m.statusRead = Json::integer(json, "status_read");
    m.isDeleted = Json::integer(json, "is_deleted");
    m.isSave = Json::integer(json, "is_save");
    m.sentOn = Json::text(json, "sent_on");
    return m;
}

QJsonObject Messages::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("notification_no"), notificationNo},
            {QStringLiteral("app_id"), appId},
            {QStringLiteral("company_id"), companyId},
            {QStringLiteral("message_type"), messageType},
            {QStringLiteral("title"), title},
            {QStringLiteral("message"), message},
            {QStringLiteral("url"), url},
            {QStringLiteral("images"), images},
            {QStringLiteral("data"), data.toJson()},
            {QStringLiteral("status_read"), statusRead},
            {QStringLiteral("is_deleted"), isDeleted},
            {QStringLiteral("is_save"), isSave},
            {QStringLiteral("sent_on"), sentOn}};
}

Notification Notification::fromJson(const QJsonObject &json)
{
    Notification n;
    // The three counts are taken as answered and not derived from the list, so they may differ
    // from the number of messages held.
    n.totalMessage = Json::integer(json, "total_message");
    n.unreadMessage = Json::integer(json, "unread_message");
    n.readMessage = Json::integer(json, "read_message");
    // An entry that is not an object becomes an empty one and is still appended, so the list keeps
    // the length and order of the array.
    for (const QJsonValue &v : Json::array(json, "messages"))
        n.messages.append(Messages::fromJson(v.toObject()));
    return n;
}

QJsonObject Notification::toJson() const
{
    QJsonArray list;
    for (const Messages &m : messages)
        list.append(m.toJson());
    // The counts are written as stored; changing the message list does not update them.
    return {{QStringLiteral("total_message"), totalMessage},
            {QStringLiteral("unread_message"), unreadMessage},
            {QStringLiteral("read_message"), readMessage},
            {QStringLiteral("messages"), list}};
}
