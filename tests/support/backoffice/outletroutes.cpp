/*
 * Registers the create and update routes for outlets, kept in the departments collection under the
 * request's slug. Both run the same body check before writing, answer 422 on a problem, drop the
 * form flags and return the stored record. An empty result from the store becomes 409 on create
 * and 404 on update.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kOutlets = QStringLiteral("departments");

// What the back office refuses in an outlet body: no name, or extras that are not key/value texts.
QString outletProblem(const QJsonObject &body, bool creating)
{
    // An update may leave the name out, but a name that is sent must not be blank: {"name": " "}
    // is refused either way.
    if (creating || body.contains(QStringLiteral("name"))) {
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return QStringLiteral("name is required");
    }
    const QJsonValue extras = body.value(QStringLiteral("other_fields"));
    if (extras.isUndefined() || extras.isNull())
        return {};
    if (!extras.isArray())
        return QStringLiteral("other_fields must be a list");
    for (const QJsonValue &v : extras.toArray()) {
        const QJsonObject pair = v.toObject();
        // An entry that is no object turns into an empty one and fails here too.
        if (!pair.value(QStringLiteral("key")).isString() || !pair.value(QStringLiteral("value")).isString())
            return QStringLiteral("other_fields: every entry needs a text key and a text value");
    }
    return {};
}
} // namespace

void addOutletRoutes(BackOffice &office)
{
    office.route(QStringLiteral("POST"), QStringLiteral("/departments"), [&office](const Request &r) {
        QJsonObject body = r.json().toObject();
        if (const QString problem = outletProblem(body, true); !problem.isEmpty())
            return Reply::error(422, problem);
        // The form's own flags are no part of the stored outlet.
        body.remove(QStringLiteral("selected"));
        body.remove(QStringLiteral("reason"));
        // True only for an explicit null, as a missing key reads as undefined. The update route
        // keeps such a null in the body it passes on.
        if (body.value(QStringLiteral("setting")).isNull())
            body.remove(QStringLiteral("setting"));
        const auto stored = office.insert(r.slug, kOutlets, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("An outlet with this id already exists"));
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("PUT"), QStringLiteral("/departments/([^/]+)"), [&office](const Request &r) {
        QJsonObject body = r.json().toObject();
        if (const QString problem = outletProblem(body, false); !problem.isEmpty())
            return Reply::error(422, problem);
        body.remove(QStringLiteral("selected"));
        body.remove(QStringLiteral("reason"));
        const auto stored = office.update(r.slug, kOutlets, r.captures.value(1), body);
        if (!stored)
            return Reply::error(404, QStringLiteral("Outlet not found"));
        return Reply::json(*stored);
    });
}
