#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// Delivery, payment and address details that the server may send with an order; the system keeps
// them and passes them on. Records of the sign-in module (Address, PaymentType, BankAccount, Etd,
// GlobalCourier) are kept as received.

struct Driver
{
    std::optional<QString> id, name, phone, photo, vehicleNumber;

    static Driver fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Shipper
{
    std::optional<QString> name, mobilePhone;

    static Shipper fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Waybill
{
    std::optional<QString> id;
    std::optional<QString> number;
    Driver driver;
    std::optional<QString> status;
    std::optional<QString> liveTrackingUrl;
    std::optional<QString> receiverName;
    std::optional<QString> date;
    std::optional<QString> time;
    Shipper shipper;

    static Waybill fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct WaybillManifest
{
    std::optional<QString> id, name, description, date, time;

    static WaybillManifest fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct DeliveryService
{
    std::optional<QString> id;
    std::optional<QJsonObject> etd;
    std::optional<QJsonObject> service;
    std::optional<double> cost;

    static DeliveryService fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct ShippingAddress
{
    QJsonObject origin;
    QJsonObject destination;

    static ShippingAddress fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Method
{
    std::optional<QString> accountHolderName;
    std::optional<QString> accountNumber;
    std::optional<QString> code;
    std::optional<double> id;
    std::optional<QString> name;

    static Method fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The payment method named on an order (not the checkout's payment-method record).
struct PaymentMethod
{
    QJsonObject type;
    QJsonObject bankAccount;
    Method method;

    static PaymentMethod fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A down payment counts only when its status is "paid".
struct DownPayment
{
    QString status;
    double amount = 0;

    static DownPayment fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct BillingAddress
{
    QString name, email, completeAddress, district, city, state, countryCode, countryName, postalCode,
        contactPerson, mobilePhone;
    double latitude = 0;
    double longitude = 0;

    static BillingAddress fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
