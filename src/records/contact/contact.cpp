/*
 * Converts customers, their groups and their contact details between JSON and structs. Contact is
 * the root: it reads its lists through JsonList, which is given the element type, and its single
 * records through their own fromJson. toJson mirrors this, with two exceptions where a key is left
 * out when nothing is set: a contact's classification and the value of an extra field. Key
 * spelling differs by record: groups and payment terms use camelCase, the rest use underscores.
 */
#include "core/json.h"
#include "core/jsonlist.h"
#include "records/contact/contact.h"

// Serves e-mails and phones alike; only the list key in Contact tells them apart.
ContactEntry ContactEntry::fromJson(const QJsonObject &json)
{
    // Filled by position: id, isPrimary, type, value. Type and value are both texts, so swapping
    // them would compile unnoticed.
    return ContactEntry{Json::text(json, "id"), Json::boolean(json, QStringLiteral("is_primary"), true), Json::text(json, "type"),
                        Json::text(json, "value")};
}

QJsonObject ContactEntry::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("is_primary"), isPrimary},
            {QStringLiteral("type"), type},
            {QStringLiteral("value"), value}};
}

Addresses Addresses::fromJson(const QJsonObject &json)
{
    Addresses a;
    a.city = Json::text(json, "city");
    a.completeAddress = Json::text(json, "complete_address");
    a.countryCode = Json::text(json, "country_code");
    a.countryName = Json::text(json, "country_name");
    a.district = Json::text(json, "district");
    a.id = Json::text(json, "id");
    a.isPrimary = Json::boolean(json, QStringLiteral("is_primary"), true);
    // Both coordinates fall back to 1.0, the members' initial value. An address without
    // coordinates therefore reads as 1.0, 1.0 and is written back that way, so this pair does not
    // prove that a position was ever given.
    a.latitude = Json::number(json, QStringLiteral("latitude"), 1.0);
    a.longitude = Json::number(json, QStringLiteral("longitude"), 1.0);
    a.postalCode = Json::text(json, "postal_code");
    a.state = Json::text(json, "state");
    a.type = Json::text(json, "type");
    return a;
}

QJsonObject Addresses::toJson() const
{
    return {{QStringLiteral("city"), city},
            {QStringLiteral("complete_address"), completeAddress},
            {QStringLiteral("country_code"), countryCode},
            {QStringLiteral("country_name"), countryName},
            {QStringLiteral("district"), district},
            {QStringLiteral("id"), id},
            {QStringLiteral("is_primary"), isPrimary},
            {QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude},
            {QStringLiteral("postal_code"), postalCode},
            {QStringLiteral("state"), state},
            {QStringLiteral("type"), type}};
}

OtherFields OtherFields::fromJson(const QJsonObject &json)
{
    OtherFields f;
    f.id = Json::text(json, "id");
    f.type = Json::text(json, "type");
    f.key = Json::text(json, "key");
    // Json::optText spells a truth value as "true"/"false"; an object or a list is kept as its JSON text.
    const QJsonValue value = json.value(QStringLiteral("value"));
    // Objects and lists are caught first and everything else goes to optText. The explicit
    // optional gives both branches one type. The change is one way: the list [1,2] becomes a text,
    // and toJson writes that text, not a list.
    f.value = value.isObject() || value.isArray() ? std::optional<QString>(Json::compact(value))
                                                  : Json::optText(json, QStringLiteral("value"));
    return f;
}

QJsonObject OtherFields::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("key"), key}};
    // An unset value leaves the key out, while a value that is set but empty is still written.
    if (value)
        o.insert(QStringLiteral("value"), *value);
    return o;
}

ContactPersons ContactPersons::fromJson(const QJsonObject &json)
{
    // Filled by position: id, isPrimary, type, designation, name. The last three are texts next to
    // each other, so a new member belongs at the same place here and in the header.
    return ContactPersons{Json::text(json, "id"), Json::boolean(json, QStringLiteral("is_primary"), true), Json::text(json, "type"),
                          Json::text(json, "designation"), Json::text(json, "name")};
}

QJsonObject ContactPersons::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("is_primary"), isPrimary},
            {QStringLiteral("type"), type},
            {QStringLiteral("designation"), designation},
            {QStringLiteral("name"), name}};
}

TermOfPayment TermOfPayment::fromJson(const QJsonObject &json)
{
    // Four integers by position: discountDays, dueDays, earlyDiscount, lateCharge. The compiler
    // cannot notice a swap, for example due days of 30 landing in the discount days.
    return TermOfPayment{Json::integer(json, QStringLiteral("discountDays")), Json::integer(json, QStringLiteral("dueDays")),
                         Json::integer(json, QStringLiteral("earlyDiscount")),
                         Json::integer(json, QStringLiteral("lateCharge"))};
}

QJsonObject TermOfPayment::toJson() const
{
    return {{QStringLiteral("discountDays"), discountDays},
            {QStringLiteral("dueDays"), dueDays},
            {QStringLiteral("earlyDiscount"), earlyDiscount},
            {QStringLiteral("lateCharge"), lateCharge}};
}

// A group is read both from inside a contact and as an entry of its own list, so a change here
// affects both.
ContactClassification ContactClassification::fromJson(const QJsonObject &json)
{
    ContactClassification c;
    c.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    c.description = Json::text(json, "description");
    c.id = Json::text(json, "id");
    // Spelled "isActive" here but "is_active" in Contact; the two keys are not interchangeable.
    c.isActive = Json::boolean(json, QStringLiteral("isActive"));
    c.name = Json::text(json, "name");
    c.termOfPayment = TermOfPayment::fromJson(Json::object(json, QStringLiteral("termOfPayment")));
    c.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    return c;
}

QJsonObject ContactClassification::toJson() const
{
    return {{QStringLiteral("created"), created.toJson()},
            {QStringLiteral("description"), description},
            {QStringLiteral("id"), id},
            {QStringLiteral("isActive"), isActive},
            {QStringLiteral("name"), name},
            {QStringLiteral("termOfPayment"), termOfPayment.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

Contact Contact::fromJson(const QJsonObject &json)
{
    Contact c;
    c.id = Json::text(json, "id");
    c.name = Json::text(json, "name");
    c.code = Json::text(json, "code");
    // The key has the same double "s" here and in toJson. Respelling it on one side only would
    // lose the number in a round trip.
    c.bussinessIdNumber = Json::text(json, "bussiness_id_number");
    c.taxIdNumber = Json::text(json, "tax_id_number");
    c.reason = Json::text(json, "reason");
    // The role flags are independent, so one contact can be customer, supplier and employee at
    // once. Unlike "is_primary" they pass no fallback of true, and the members start as false.
    c.isCustomer = Json::boolean(json, QStringLiteral("is_customer"));
    c.isSupplier = Json::boolean(json, QStringLiteral("is_supplier"));
    c.isEmployee = Json::boolean(json, QStringLiteral("is_employee"));
    c.isActive = Json::boolean(json, QStringLiteral("is_active"));
    c.isSynced = Json::boolean(json, QStringLiteral("is_synced"));
    c.creditLimit = Json::number(json, QStringLiteral("credit_limit"));
    // Emails and Phones name the same type, so it is the key, not the template argument, that
    // keeps the two lists apart.
    c.emails = JsonList::read<Emails>(json.value(QStringLiteral("emails")));
    c.phones = JsonList::read<Phones>(json.value(QStringLiteral("phones")));
    c.addresses = JsonList::read<Addresses>(json.value(QStringLiteral("addresses")));
    c.contactPersons = JsonList::read<ContactPersons>(json.value(QStringLiteral("contact_persons")));
    c.otherFields = JsonList::read<OtherFields>(json.value(QStringLiteral("other_fields")));
    // Takes the whole object and a key, where read takes the value itself. The result stays
    // optional so that a customer without a group differs from one whose group has empty fields.
    c.classification = JsonList::readOptional<ContactClassification>(json, "classification");
    c.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    c.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    c.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return c;
}

// Twenty keys are written every time, empty lists included; the classification is the
// twenty-first.
QJsonObject Contact::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("name"), name},
                  {QStringLiteral("code"), code},
                  {QStringLiteral("bussiness_id_number"), bussinessIdNumber},
                  {QStringLiteral("tax_id_number"), taxIdNumber},
                  {QStringLiteral("reason"), reason},
                  {QStringLiteral("is_customer"), isCustomer},
                  {QStringLiteral("is_supplier"), isSupplier},
                  {QStringLiteral("is_employee"), isEmployee},
                  {QStringLiteral("is_active"), isActive},
                  {QStringLiteral("is_synced"), isSynced},
                  {QStringLiteral("credit_limit"), creditLimit},
                  {QStringLiteral("emails"), JsonList::write(emails)},
                  {QStringLiteral("phones"), JsonList::write(phones)},
                  {QStringLiteral("addresses"), JsonList::write(addresses)},
                  {QStringLiteral("contact_persons"), JsonList::write(contactPersons)},
                  {QStringLiteral("other_fields"), JsonList::write(otherFields)},
                  {QStringLiteral("created"), created.toJson()},
                  {QStringLiteral("updated"), updated.toJson()},
                  {QStringLiteral("deleted"), deleted.toJson()}};
    // Without a group the key is absent rather than null or an object of defaults.
    if (classification)
        o.insert(QStringLiteral("classification"), classification->toJson());
    return o;
}
