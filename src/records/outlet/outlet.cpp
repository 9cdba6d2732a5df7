/*
 * Reads and writes outlets with their contact lists and settings, and builds the body for an
 * outlet form. An outlet may have no setting at all, which is kept apart from a setting whose keys
 * are missing: the latter is filled with the defaults chosen in Setting::fromJson. The setting in
 * turn holds the tax and the service charge, and the charge holds its account. OutletForm::toJson
 * uses the same keys as Outlet::toJson, so a key added to one usually concerns the other.
 */
#include "records/outlet/outlet.h"

#include "core/json.h"
#include "core/jsonlist.h"

ServiceChargeAccount ServiceChargeAccount::fromJson(const QJsonObject &json)
{
    return ServiceChargeAccount{Json::text(json, "id"), Json::text(json, "code"), Json::text(json, "name")};
}

QJsonObject ServiceChargeAccount::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name}};
}

// The rate is stored as the JSON value itself, so a number stays a number and a text stays a text
// when it is written again.
ServiceCharge ServiceCharge::fromJson(const QJsonObject &json)
{
    ServiceCharge s;
    s.account = ServiceChargeAccount::fromJson(Json::object(json, "account"));
    const QJsonValue rate = json.value(QStringLiteral("rate"));
    // Null and missing are two different states in Qt: value() gives undefined for a key that is
    // not there. Both are tested, and either one leaves the member at its default.
    if (!rate.isNull() && !rate.isUndefined())
        s.rate = rate;
    return s;
}

QJsonObject ServiceCharge::toJson() const
{
    QJsonObject o{{QStringLiteral("account"), account.toJson()}};
    // A rate without a value leaves the key out altogether instead of sending null, so the object
    // then holds the account alone.
    if (!rate.isNull() && !rate.isUndefined())
        o.insert(QStringLiteral("rate"), rate);
    return o;
}

// Each switch has its own fallback: dine-in and automatic printing are on when their keys are
// missing, and the others are off. An empty object thus gives an outlet that serves at tables and
// prints by itself, without tax or service charge.
Setting Setting::fromJson(const QJsonObject &json)
{
    Setting s;
    s.takeAway = Json::boolean(json, "take_away", false);
    s.freeTable = Json::boolean(json, "free_table", false);
    s.dineIn = Json::boolean(json, "dine_in", true);
    s.reservation = Json::boolean(json, "reservation", false);
    s.delivery = Json::boolean(json, "delivery", false);
    s.isPrintProfileImage = Json::boolean(json, "is_print_profile_image", false);
    s.isAutoPrint = Json::boolean(json, "is_auto_print", true);
    s.isUseCashManagement = Json::boolean(json, "is_use_cash_management", false);
    s.isUseTax = Json::boolean(json, "is_use_tax", false);
    // The tax is read whether or not its switch is on, and so is the service charge below. toJson
    // writes both as well, so turning a switch off does not lose the details; code that applies
    // them has to look at the switch first.
    s.tax = Tax::fromJson(Json::object(json, "tax"));
    s.isUseServiceCharge = Json::boolean(json, "is_use_service_charge", false);
    s.serviceCharge = ServiceCharge::fromJson(Json::object(json, "service_charge"));
    return s;
}

QJsonObject Setting::toJson() const
{
    return {{QStringLiteral("take_away"), takeAway},
            {QStringLiteral("free_table"), freeTable},
            {QStringLiteral("dine_in"), dineIn},
            {QStringLiteral("reservation"), reservation},
            {QStringLiteral("delivery"), delivery},
            {QStringLiteral("is_print_profile_image"), isPrintProfileImage},
            {QStringLiteral("is_auto_print"), isAutoPrint},
            {QStringLiteral("is_use_cash_management"), isUseCashManagement},
            {QStringLiteral("is_use_tax"), isUseTax},
            {QStringLiteral("tax"), tax.toJson()},
            {QStringLiteral("is_use_service_charge"), isUseServiceCharge},
            {QStringLiteral("service_charge"), serviceCharge.toJson()}};
}

Outlet Outlet::fromJson(const QJsonObject &json)
{
    Outlet o;
    o.id = Json::text(json, "id");
    o.name = Json::text(json, "name");
    o.code = Json::text(json, "code"); // numbers and truth values come as their text
    o.reason = Json::text(json, "reason");
    o.selected = Json::boolean(json, "selected", false);
    o.addresses = JsonList::read<Addresses>(json.value(QStringLiteral("addresses")));
    o.phones = JsonList::read<Phones>(json.value(QStringLiteral("phones")));
    o.emails = JsonList::read<Emails>(json.value(QStringLiteral("emails")));
    // Held as an optional, so code must check that there is a setting before using it.
    o.setting = JsonList::readOptional<Setting>(json, "setting");
    o.otherFields = JsonList::read<OtherFields>(json.value(QStringLiteral("other_fields")));
    return o;
}

QJsonObject Outlet::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("addresses"), JsonList::write(addresses)},
            {QStringLiteral("phones"), JsonList::write(phones)},
            {QStringLiteral("emails"), JsonList::write(emails)},
            {QStringLiteral("setting"), JsonList::writeOptional(setting)},
            {QStringLiteral("other_fields"), JsonList::write(otherFields)}};
}

// The flag "selected" is fixed to false here, so submitting a form never marks the outlet as the
// chosen one. The other values come from the form's members, and the id is sent even when it is
// empty.
QJsonObject OutletForm::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("selected"), false},
            {QStringLiteral("addresses"), JsonList::write(addresses)},
            {QStringLiteral("phones"), JsonList::write(phones)},
            {QStringLiteral("emails"), JsonList::write(emails)},
            {QStringLiteral("setting"), JsonList::writeOptional(setting)},
            {QStringLiteral("other_fields"), JsonList::write(otherFields)}};
}
