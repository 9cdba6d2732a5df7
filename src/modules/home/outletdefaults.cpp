/*
 * Completes a stored outlet's JSON with default sales settings: the text is parsed, its setting is
 * checked, and the object is written back in compact form. The defaults go in as a whole or not at
 * all; a partly filled setting is kept as it stands and is not merged key by key.
 */
#include "modules/home/outletdefaults.h"

#include "records/tax/tax.h"

#include <QJsonDocument>

QJsonObject OutletDefaults::defaultSetting()
{
    const QJsonObject account{{QStringLiteral("id"), QString()}, {QStringLiteral("code"), QString()},
                              {QStringLiteral("name"), QString()}};
    return QJsonObject{{QStringLiteral("take_away"), false},
                       {QStringLiteral("free_table"), false},
                       {QStringLiteral("dine_in"), true},
                       {QStringLiteral("reservation"), false},
                       {QStringLiteral("delivery"), false},
                       {QStringLiteral("is_print_profile_image"), false},
                       {QStringLiteral("is_auto_print"), true},
                       {QStringLiteral("is_use_cash_management"), false},
                       {QStringLiteral("is_use_tax"), false},
                       {QStringLiteral("tax"), Tax().toJson()},
                       {QStringLiteral("is_use_service_charge"), false},
                       {QStringLiteral("service_charge"),
                        QJsonObject{{QStringLiteral("account"), account}, {QStringLiteral("rate"), 0}}}};
}

QString OutletDefaults::withSetting(const QString &outletJson)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(outletJson.toUtf8(), &error);
    // Malformed text and valid JSON whose top level is an array both end here, so the code below
    // can count on an object.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("the stored outlet is not readable");
    QJsonObject outlet = doc.object();
    const QJsonValue setting = outlet.value(QStringLiteral("setting"));
    // A missing key, null or a plain string fails isObject, and {} counts as blank. A setting of
    // {"dine_in": false} passes unchanged and gains no other keys.
    if (!setting.isObject() || setting.toObject().isEmpty())
        outlet.insert(QStringLiteral("setting"), defaultSetting());
    return QString::fromUtf8(QJsonDocument(outlet).toJson(QJsonDocument::Compact));
}

