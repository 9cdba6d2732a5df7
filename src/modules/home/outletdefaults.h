#pragma once

#include <QJsonObject>
#include <QString>

// The stored outlet's sales settings, until the outlet record of its own module reads them.
class OutletDefaults
{
public:
    // The twelve keys of an outlet setting made with no values: dine-in and automatic printing on.
    static QJsonObject defaultSetting();
    // The outlet JSON with the default setting put in when its setting is missing or blank.
    static QString withSetting(const QString &outletJson);
};

