#include "demosignin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

bool signInDemoClient(BackOffice &office, const QString &email, const QString &file, QTextStream &err)
{
    QFile fixture(QStringLiteral(":/backoffice/demo.json"));
    if (!fixture.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject demo = QJsonDocument::fromJson(fixture.readAll()).object();
    QJsonObject user;
    for (const QJsonValue &u : demo.value(QStringLiteral("users")).toArray()) {
        if (u.toObject().value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
            user = u.toObject();
    }
    const QJsonObject answer = office.signInAnswer(email);
    const QString token = answer.value(QStringLiteral("access_token")).toString();
    const QString slug = user.value(QStringLiteral("companies")).toArray().first().toString();
    if (token.isEmpty() || slug.isEmpty()) {
        err << "no demo user " << email << " with a company" << Qt::endl;
        return false;
    }
    QJsonObject company;
    for (const QJsonValue &c : demo.value(QStringLiteral("companies")).toArray()) {
        if (c.toObject().value(QStringLiteral("slug")).toString() == slug)
            company = c.toObject();
    }
    const QList<QJsonObject> outlets = office.records(slug, QStringLiteral("departments"));
    if (outlets.isEmpty()) {
        err << "the demo company " << slug << " has no outlet" << Qt::endl;
        return false;
    }
    user.remove(QStringLiteral("password"));
    const auto text = [](const QJsonObject &o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); };
    QSettings prefs(file, QSettings::IniFormat);
    prefs.setValue(QStringLiteral("access_token"), token);
    // This device's session, as a sign-in stores it for the devices page.
    prefs.setValue(QStringLiteral("user_session"), text(answer.value(QStringLiteral("user_session")).toObject()));
    prefs.setValue(QStringLiteral("user"), text(user));
    prefs.setValue(QStringLiteral("isAdmin"), user.value(QStringLiteral("is_admin")).toBool());
    // The user's membership of the company as "/user_companies" lists it (its ids name the company
    // to read again and its store profile); the slug, e-mail and company alone if there is none.
    QJsonObject membership{{"slug", slug}, {"email", user.value("email")}, {"company", company}};
    for (const QJsonObject &m : office.records(QString(), QStringLiteral("user_companies"))) {
        if (m.value(QStringLiteral("slug")).toString() == slug
            && m.value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
            membership = m;
    }
    prefs.setValue(QStringLiteral("company"), text(membership));
    // The user's role in the company, as the sign-in stores it once the company is chosen: the
    // receipts print its name, and the first sale may come before any download has ended.
    for (const QJsonObject &role : office.records(slug, QStringLiteral("user_roles"))) {
        if (role.value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
            prefs.setValue(QStringLiteral("userRole"), text(role));
    }
    prefs.setValue(QStringLiteral("outlet"), text(outlets.first()));
    prefs.setValue(QStringLiteral("is_onboarding_finished"), true);
    // The device whose inbox the notification service holds, as a push enrolment would leave it.
    prefs.setValue(QStringLiteral("player_id"), QStringLiteral("seed-player"));
    prefs.sync();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return prefs.status() == QSettings::NoError;
}
