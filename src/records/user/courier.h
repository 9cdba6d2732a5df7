#pragma once

#include "core/models/common.h"
#include "records/reference/country.h"

#include <QJsonObject>
#include <QString>

// The delivery services that sales orders embed. The readers are lenient (a wrong kind reads the
// default) and a nested record that is absent or null reads with its defaults.
namespace account {

// Estimated time of delivery.
struct Etd
{
    qint64 min = 0;
    qint64 max = 0;

    static Etd fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The courier company behind a delivery service; the wire spells its two flags "avalaible".
struct Courier
{
    qint64 id = 0;
    QString code;
    QString name;
    QString imageUrl;
    bool isDeliveryCostEstimationAvailable = false;
    bool isDeliveryTrackingAvailable = false;

    static Courier fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One delivery service of a courier.
struct GlobalCourier
{
    qint64 id = 0;
    QString code;
    QString name;
    QString description;
    bool isActive = false;
    Courier courier;
    Country country;
    Created created;
    Updated updated;
    qint64 maxDistance = 0;
    qint64 maxWeight = 0;
    Etd etd;
    qint64 cost = 0;

    static GlobalCourier fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace account
