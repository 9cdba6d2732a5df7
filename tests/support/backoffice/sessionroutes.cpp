// The sign-in sessions of a company's users: the devices page lists them and ends one.
#include "backoffice.h"

#include <QStringList>

namespace {

// The e-mails of the company's members, as the memberships (and the sessions) spell them.
QStringList membersOf(const BackOffice &office, const QString &slug)
{
    QStringList out;
    for (const QJsonObject &m : office.records(QString(), QStringLiteral("user_companies"))) {
        if (m.value(QStringLiteral("slug")).toString() == slug)
            out.append(m.value(QStringLiteral("email")).toString());
    }
    out.sort();
    return out;
}

} // namespace

void addSessionRoutes(BackOffice &office)
{
    // "subdomain" names the company, which must be the one of the slug header; the rest of the
    // query pages, sorts and filters as any list.
    office.route(QStringLiteral("GET"), QStringLiteral("/user_sessions"), [&office](const Request &r) {
        const QString subdomain = r.value(QStringLiteral("subdomain"));
        if (subdomain.isEmpty())
            return Reply::error(422, QStringLiteral("subdomain is required"));
        if (subdomain != r.slug)
            return Reply::error(403, QStringLiteral("The subdomain %1 is not the company of the slug header").arg(subdomain));
        Request list = r;
        list.query.removeIf([](const auto &item) { return item.first == u"subdomain"; });
        // The filter's list is split at commas; no e-mail holds one.
        return office.listPage(list, BoSessionsOwner, BoSessions,
                               {{QStringLiteral("email[$in]"), membersOf(office, r.slug).join(QLatin1Char(','))}});
    });

    office.route(QStringLiteral("DELETE"), QStringLiteral("/user_sessions/([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        const std::optional<QJsonObject> session = office.find(BoSessionsOwner, BoSessions, id);
        const bool ofThisCompany =
            session && membersOf(office, r.slug).contains(session->value(QStringLiteral("email")).toString(), Qt::CaseInsensitive);
        if (!ofThisCompany || !office.remove(BoSessionsOwner, BoSessions, id))
            return Reply::error(404, QStringLiteral("Session not found"));
        return Reply::json(QJsonObject{{"code", 200}, {"message", "deleted"}});
    });
}
