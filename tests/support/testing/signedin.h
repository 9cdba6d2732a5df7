#pragma once
// Points the client at a running stand-in back office as a signed-in user of one company: the API
// setting, a fresh preferences file with the user's token and the company (and outlet), an empty
// dependency container, the connection up and the app's HTTP reactions installed.
#include "backoffice.h"

#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"

inline Preferences *signInTo(BackOffice &office, const QString &prefsFile, const QString &email,
                             const QString &companyJson, const QString &outletJson = QString())
{
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), office.apiUrl());
    Config::reload();
    Preferences::setInstanceFile(prefsFile);
    Preferences *p = Preferences::instance();
    p->setString(QStringLiteral("access_token"), office.issueToken(email));
    p->setString(QStringLiteral("company"), companyJson);
    if (!outletJson.isEmpty())
        p->setString(QStringLiteral("outlet"), outletJson);
    Container::instance().reset();
    ConnectivityController::to()->setConnected(true);
    ConnectivityReactions::install();
    return p;
}
