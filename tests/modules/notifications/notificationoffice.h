#pragma once
// A signed-in phone whose notification service is the stand-in back office's, with a fake
// push service that knows the device as "device-7".
#include "fakepushservice.h"
#include "signedinoffice.h"

#include "core/config.h"

inline const QString kCompanyJson = QStringLiteral(
    R"({"slug":"kopi.nelto","email":"owner@kopi.test","company":{"slug":"kopi.nelto","name":"Kopi"}})");
inline const QString kOutletJson = QStringLiteral(R"({"id":"out-1","name":"Pusat"})");

inline bool startNotificationOffice(SignedInOffice &office, FakePushService &push)
{
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("ONESIGNAL_APP_ID"),
                                    QStringLiteral("app-nelto"));
    if (!office.start({}, SignedInUser{.company = kCompanyJson, .outlet = kOutletJson}))
        return false;
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("NOTIFICATION_URL"),
                                    office->apiUrl() + QStringLiteral("/notification-service"));
    Config::reload();
    PlatformType::setOsOverride(Os::android);
    push.subscriptionId = QStringLiteral("device-7");
    PushService::setInstance(&push);
    return true;
}
