// The notification service: device registrations and one inbox shared by every device that is
// registered. Reached at apiUrl() + "/notification-service".
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
const QString kPrefix = QStringLiteral("/notification-service");

// One instance serves all the routes below and is not divided by company or device.
struct NotificationState
{
    // One player is registered from the start, so the inbox can be read without a login call
    // first.
    QSet<QString> players{QStringLiteral("seed-player")};
    QJsonArray messages;
};

// Derives the other numbers from id: 11 gives notification_no 1011 and notif_id 11. A statusRead
// of 0 means unread, which is what inbox() counts.
QJsonObject message(int id, const QString &title, const QString &text, int statusRead, const QString &sentOn,
                    const QString &images)
{
    return {{"id", id},
            {"notification_no", 1000 + id},
            {"app_id", "app-nelto"},
            {"company_id", "kopi"},
            {"message_type", 1},
            {"title", title},
            {"message", text},
            {"url", ""},
            {"images", images},
            {"data", QJsonObject{{"notif_id", id}, {"type", "promo"}, {"filter", ""}, {"url", ""}}},
            {"status_read", statusRead},
            {"is_deleted", 0},
            {"is_save", 0},
            {"sent_on", sentOn}};
}

// Counts afresh on each call, so the totals follow every update of status_read. The two starting
// messages give total 2, unread 1, read 1. A message without status_read would count as unread,
// since toInt() then gives 0.
Reply inbox(const NotificationState &state)
{
    int unread = 0;
    for (const QJsonValue &m : state.messages)
        unread += m.toObject().value("status_read").toInt() == 0 ? 1 : 0;
    const int total = int(state.messages.size());
    return Reply::json(QJsonObject{{"total_message", total},
                                   {"unread_message", unread},
                                   {"read_message", total - unread},
                                   {"messages", state.messages}});
}
} // namespace

void addNotificationRoutes(BackOffice &office)
{
    // Each handler captures this pointer by value, which keeps the state alive after the function
    // returns and lets a change made by one route be seen by the others.
    auto state = std::make_shared<NotificationState>();
    state->messages = {
        message(11, "Promo akhir tahun", "Diskon 20% untuk semua minuman sampai 31 Desember.", 0,
                "2026-12-20T09:30:00+07:00", ""),
        message(12, "Pembaruan aplikasi", "Versi baru sudah tersedia dengan laporan kas yang lebih cepat.", 1,
                "2026-12-18T14:05:00+07:00", "https://example.invalid/update.png"),
    };
    const RouteOptions noSlug{.needsSlug = false};

    // Registers ("1") or removes ("0") a device; a body without player_id is refused.
    const auto registration = [state](const Request &r) {
        const QJsonObject body = r.json().toObject();
        const QString player = body.value("player_id").toString();
        if (player.isEmpty())
            return Reply::error(400, QStringLiteral("player_id is required"));
        // Only the text "1" registers. A JSON number 1 reads as an empty string here and, like a
        // missing field, removes the player.
        if (body.value("isActive").toString() == u"1")
            state->players.insert(player);
        else
            state->players.remove(player);
        return Reply::json(QJsonObject{{"message", "success"}});
    };
    // Both paths share the handler, so isActive and not the path decides what happens: a login
    // call with "0" unregisters the device.
    office.route(QStringLiteral("POST"), kPrefix + QStringLiteral("/login-service"), registration, noSlug);
    office.route(QStringLiteral("POST"), kPrefix + QStringLiteral("/logout-service"), registration, noSlug);

    office.route(QStringLiteral("GET"), kPrefix + QStringLiteral("/show-messages-by-email"),
                 [state](const Request &r) {
                     // Registration only opens the door; the messages returned are the same for
                     // every player.
                     if (!state->players.contains(r.value(QStringLiteral("player_id"))))
                         return Reply::error(400, QStringLiteral("player_id is not found"));
                     return inbox(*state);
                 },
                 noSlug);

    office.route(QStringLiteral("POST"), kPrefix + QStringLiteral("/update-read-messages"),
                 [state](const Request &r) {
                     // A missing id, or one sent as text such as "11", becomes -1, which matches
                     // neither starting message and ends in the 404.
                     const qint64 id = r.json().toObject().value("notificationid").toInteger(-1);
                     for (qsizetype i = 0; i < state->messages.size(); ++i) {
                         QJsonObject m = state->messages.at(i).toObject();
                         if (m.value("id").toInteger() == id) {
                             m.insert("status_read", 1);
                             // toObject() returned a copy, so the changed message has to be
                             // written back. Marking a read message again succeeds and changes
                             // nothing.
                             state->messages.replace(i, m);
                             return Reply::json(QJsonObject{{"message", "success"}});
                         }
                     }
                     return Reply::error(404, QStringLiteral("notification not found"));
                 },
                 noSlug);
}
