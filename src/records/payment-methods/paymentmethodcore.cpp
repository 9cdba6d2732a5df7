/*
 * Converts payment methods, with their channel, provider and type records, between JSON and typed
 * records, and derives an editable form from a method. PaymentMethodCore reads the full record,
 * and fromMethod turns it into a PaymentMethodCoreForm by writing it to JSON and reading that
 * back. The form therefore depends on both sides using the same keys, and it keeps only the keys
 * it reads itself. Department and bank account stay raw JSON objects, while the account, the
 * channel and the timestamps become typed optionals. Unset optionals are written as null rather
 * than left out.
 */
#include "core/json.h"
#include "core/jsonlist.h"
#include "records/payment-methods/paymentmethodcore.h"

// The fields here are plain values, unlike the optional ones of PaymentChannel and
// PaymentProvider. Whether a type was sent at all is recorded by the optional that holds it in
// Channel and ChannelPaymentMethod.
PaymentType PaymentType::fromJson(const QJsonObject &json)
{
    PaymentType t;
    t.id = Json::integer(json, QStringLiteral("id"));
    t.code = Json::text(json, QStringLiteral("code"));
    t.name = Json::text(json, QStringLiteral("name"));
    t.description = Json::text(json, QStringLiteral("description"));
    t.imageUrl = Json::text(json, QStringLiteral("image_url"));
    t.isAutoConfirmation = Json::boolean(json, QStringLiteral("is_auto_confirmation"));
    t.isAvailable = Json::boolean(json, QStringLiteral("is_available"));
    t.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    t.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    return t;
}

QJsonObject PaymentType::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("is_auto_confirmation"), isAutoConfirmation},
            {QStringLiteral("is_available"), isAvailable},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

PaymentChannel PaymentChannel::fromJson(const QJsonObject &json)
{
    // The values are matched to the members by position, not by key. Alias and description are
    // both text and the last two are both flags, so swapping either pair would compile and store
    // the values under the wrong names.
    return PaymentChannel{Json::optText(json, QStringLiteral("alias")), Json::optText(json, QStringLiteral("description")),
                          Json::optInteger(json, QStringLiteral("id")), Json::optText(json, QStringLiteral("image_url")),
                          Json::optStrictBool(json, "is_active"), Json::optStrictBool(json, "is_auto_confirmation")};
}

QJsonObject PaymentChannel::toJson() const
{
    return {{QStringLiteral("alias"), Json::orNull(alias)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_active"), Json::orNull(isActive)},
            {QStringLiteral("is_auto_confirmation"), Json::orNull(isAutoConfirmation)}};
}

PaymentProvider PaymentProvider::fromJson(const QJsonObject &json)
{
    // Also filled by position, but in another order than PaymentChannel: code comes first and name
    // last. Keep the arguments in step with the members when adding a field.
    return PaymentProvider{Json::optText(json, QStringLiteral("code")), Json::optInteger(json, QStringLiteral("id")),
                           Json::optText(json, QStringLiteral("image_url")), Json::optStrictBool(json, "is_auto_confirmation"),
                           Json::optStrictBool(json, "is_available"), Json::optText(json, QStringLiteral("name"))};
}

QJsonObject PaymentProvider::toJson() const
{
    return {{QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_auto_confirmation"), Json::orNull(isAutoConfirmation)},
            {QStringLiteral("is_available"), Json::orNull(isAvailable)},
            {QStringLiteral("name"), Json::orNull(name)}};
}

ChannelPaymentMethod ChannelPaymentMethod::fromJson(const QJsonObject &json)
{
    ChannelPaymentMethod m;
    m.alias = Json::optText(json, QStringLiteral("alias"));
    m.description = Json::optText(json, QStringLiteral("description"));
    m.id = Json::optInteger(json, QStringLiteral("id"));
    m.name = Json::optText(json, QStringLiteral("name"));
    m.imageUrl = Json::optText(json, QStringLiteral("image_url"));
    m.isActive = Json::optStrictBool(json, "is_active");
    // Each nested record is optional on its own, so a method may have a channel but no provider;
    // test each one before use.
    m.paymentChannel = JsonList::readOptional<PaymentChannel>(json, "payment_channel");
    m.paymentProvider = JsonList::readOptional<PaymentProvider>(json, "payment_provider");
    m.paymentType = JsonList::readOptional<PaymentType>(json, "payment_type");
    return m;
}

QJsonObject ChannelPaymentMethod::toJson() const
{
    return {{QStringLiteral("alias"), Json::orNull(alias)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_active"), Json::orNull(isActive)},
            {QStringLiteral("payment_channel"), JsonList::writeOptional(paymentChannel)},
            {QStringLiteral("payment_provider"), JsonList::writeOptional(paymentProvider)},
            {QStringLiteral("payment_type"), JsonList::writeOptional(paymentType)}};
}

Channel Channel::fromJson(const QJsonObject &json)
{
    Channel c;
    c.id = Json::optInteger(json, QStringLiteral("id"));
    c.companyId = Json::optText(json, QStringLiteral("company_id"));
    // The method read here can carry its own channel, provider and type beside the three read
    // below. Both sets are kept as sent, and neither fills gaps in the other.
    c.paymentMethod = JsonList::readOptional<ChannelPaymentMethod>(json, "payment_method");
    c.paymentChannel = JsonList::readOptional<PaymentChannel>(json, "payment_channel");
    c.paymentProvider = JsonList::readOptional<PaymentProvider>(json, "payment_provider");
    c.paymentType = JsonList::readOptional<PaymentType>(json, "payment_type");
    return c;
}

QJsonObject Channel::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("company_id"), Json::orNull(companyId)},
            {QStringLiteral("payment_method"), JsonList::writeOptional(paymentMethod)},
            {QStringLiteral("payment_channel"), JsonList::writeOptional(paymentChannel)},
            {QStringLiteral("payment_provider"), JsonList::writeOptional(paymentProvider)},
            {QStringLiteral("payment_type"), JsonList::writeOptional(paymentType)}};
}

// Takes a subset of a method's keys. The method's id and code, its image, its digital payment and
// its default flag are not read, so they cannot reappear when the form is written.
PaymentMethodCoreForm PaymentMethodCoreForm::fromJson(const QJsonObject &json)
{
    PaymentMethodCoreForm f;
    f.type = Json::optText(json, QStringLiteral("type"));
    f.name = Json::optText(json, QStringLiteral("name"));
    f.description = Json::optText(json, QStringLiteral("description"));
    // Kept as the raw object, so keys that no record here knows about survive a read and a write.
    f.department = Json::optObject(json, "department");
    // Read only when the value is an array, so that "no list given" stays apart from "an empty
    // list". A missing key or null leaves the member unset and toJson writes null, whereas [] sets
    // an empty list.
    if (json.value(QStringLiteral("restricted_departments")).isArray())
        f.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    f.account = JsonList::readOptional<Account>(json, "account");
    f.channel = JsonList::readOptional<Channel>(json, "channel");
    // The form carries the bank account without its id: {"id": 7, "number": "123"} is kept as
    // {"number": "123"}. Removal works on the local copy, so the caller's JSON is unchanged, and
    // an object without an id passes through as it is.
    if (auto bank = Json::optObject(json, "bank_account")) {
        bank->remove(QStringLiteral("id"));
        f.bankAccount = *bank;
    }
    f.isCash = Json::optStrictBool(json, "is_cash");
    f.isActive = Json::optStrictBool(json, "is_active");
    f.created = JsonList::readOptional<Created>(json, "created");
    f.updated = JsonList::readOptional<Updated>(json, "updated");
    return f;
}

// Copies through JSON instead of field by field, so fromJson's rules apply here too: the bank
// account loses its id and the fields a form lacks are dropped. A field meant to reach the form
// must be written by PaymentMethodCore::toJson and read by the form's fromJson under the same key.
PaymentMethodCoreForm PaymentMethodCoreForm::fromMethod(const PaymentMethodCore &method)
{
    return fromJson(method.toJson());
}

QJsonObject PaymentMethodCoreForm::toJson() const
{
    return {{QStringLiteral("type"), Json::orNull(type)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("department"), Json::orNull(department)},
            {QStringLiteral("restricted_departments"),
             restrictedDepartments ? QJsonValue(JsonList::write(*restrictedDepartments)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("account"), JsonList::writeOptional(account)},
            {QStringLiteral("channel"), JsonList::writeOptional(channel)},
            {QStringLiteral("bank_account"), Json::orNull(bankAccount)},
            {QStringLiteral("is_cash"), Json::orNull(isCash)},
            {QStringLiteral("is_active"), Json::orNull(isActive)},
            {QStringLiteral("created"), JsonList::writeOptional(created)},
            {QStringLiteral("updated"), JsonList::writeOptional(updated)}};
}

// Reads the whole record, including what the form leaves out. Id, type, code and name are
// optional, while description, image and the account number fields are plain text with no unset
// state.
PaymentMethodCore PaymentMethodCore::fromJson(const QJsonObject &json)
{
    PaymentMethodCore m;
    m.id = Json::optText(json, QStringLiteral("id"));
    m.type = Json::optText(json, QStringLiteral("type"));
    m.code = Json::optText(json, QStringLiteral("code"));
    m.name = Json::optText(json, QStringLiteral("name"));
    m.description = Json::text(json, QStringLiteral("description"));
    m.department = Json::optObject(json, "department");
    // Read without the form's array test because this list is not optional: here a method with no
    // list sent cannot be told from one with an empty list.
    m.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    m.account = JsonList::readOptional<Account>(json, "account");
    m.channel = JsonList::readOptional<Channel>(json, "channel");
    // Unlike in the form, the object is kept whole, its id included.
    m.bankAccount = Json::optObject(json, "bank_account");
    m.imageUrl = Json::text(json, QStringLiteral("image_url"));
    // An empty object counts as no account. Parsing {} would give a DigitalPayment with a balance
    // of 0 that looks like a real one; skipping it leaves the member unset, and toJson then writes
    // null.
    if (const auto account = Json::optObject(json, "digital_payment"); account && !account->isEmpty())
        m.digitalPayment = DigitalPayment::fromJson(*account);
    m.isCash = Json::optStrictBool(json, "is_cash");
    m.isDefault = Json::optStrictBool(json, "is_default");
    m.isActive = Json::optStrictBool(json, "is_active");
    m.accountNumber = Json::text(json, QStringLiteral("account_number"));
    m.accountHolderName = Json::text(json, QStringLiteral("account_holder_name"));
    m.expired = Json::text(json, QStringLiteral("expired"));
    m.created = JsonList::readOptional<Created>(json, "created");
    m.updated = JsonList::readOptional<Updated>(json, "updated");
    m.deleted = JsonList::readOptional<Deleted>(json, "deleted");
    return m;
}

// Writes the same 21 keys that fromJson reads, and it is also the source for fromMethod. Renaming
// a key here alone would leave the matching form field unset without any error.
QJsonObject PaymentMethodCore::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("type"), Json::orNull(type)},
            {QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), description},
            {QStringLiteral("department"), Json::orNull(department)},
            {QStringLiteral("restricted_departments"), JsonList::write(restrictedDepartments)},
            {QStringLiteral("account"), account ? QJsonValue(account->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("channel"), JsonList::writeOptional(channel)},
            {QStringLiteral("bank_account"), Json::orNull(bankAccount)},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("digital_payment"), JsonList::writeOptional(digitalPayment)},
            {QStringLiteral("is_cash"), Json::orNull(isCash)},
            {QStringLiteral("is_default"), Json::orNull(isDefault)},
            {QStringLiteral("is_active"), Json::orNull(isActive)},
            {QStringLiteral("account_number"), accountNumber},
            {QStringLiteral("account_holder_name"), accountHolderName},
            {QStringLiteral("expired"), expired},
            {QStringLiteral("created"), created ? QJsonValue(created->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("updated"), updated ? QJsonValue(updated->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("deleted"), deleted ? QJsonValue(deleted->toJson()) : QJsonValue(QJsonValue::Null)}};
}
