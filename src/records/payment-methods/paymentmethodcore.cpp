#include "core/json.h"
#include "core/jsonlist.h"
#include "records/payment-methods/paymentmethodcore.h"

namespace {
QLatin1String k(const char *key)
{
    return QLatin1String(key);
}
std::optional<QJsonObject> optObject(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(k(key));
    return v.isObject() ? std::optional<QJsonObject>(v.toObject()) : std::nullopt;
}
std::optional<bool> optFlag(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(k(key));
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}
QJsonValue orNull(const std::optional<QJsonObject> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
QJsonValue orNull(const std::optional<bool> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
template<class T>
std::optional<T> optRecord(const QJsonObject &o, const char *key)
{
    if (auto v = optObject(o, key))
        return T::fromJson(*v);
    return std::nullopt;
}
template<class T>
QJsonValue recordOrNull(const std::optional<T> &v)
{
    return v ? QJsonValue(v->toJson()) : QJsonValue(QJsonValue::Null);
}
} // namespace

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
    t.created = Created::fromJson(JsonList::obj(json, QStringLiteral("created")));
    t.updated = Updated::fromJson(JsonList::obj(json, QStringLiteral("updated")));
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
    return PaymentChannel{Json::optText(json, QStringLiteral("alias")), Json::optText(json, QStringLiteral("description")),
                          Json::optInteger(json, QStringLiteral("id")), Json::optText(json, QStringLiteral("image_url")),
                          optFlag(json, "is_active"), optFlag(json, "is_auto_confirmation")};
}

QJsonObject PaymentChannel::toJson() const
{
    return {{QStringLiteral("alias"), Json::orNull(alias)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_active"), orNull(isActive)},
            {QStringLiteral("is_auto_confirmation"), orNull(isAutoConfirmation)}};
}

PaymentProvider PaymentProvider::fromJson(const QJsonObject &json)
{
    return PaymentProvider{Json::optText(json, QStringLiteral("code")), Json::optInteger(json, QStringLiteral("id")),
                           Json::optText(json, QStringLiteral("image_url")), optFlag(json, "is_auto_confirmation"),
                           optFlag(json, "is_available"), Json::optText(json, QStringLiteral("name"))};
}

QJsonObject PaymentProvider::toJson() const
{
    return {{QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_auto_confirmation"), orNull(isAutoConfirmation)},
            {QStringLiteral("is_available"), orNull(isAvailable)},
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
    m.isActive = optFlag(json, "is_active");
    m.paymentChannel = optRecord<PaymentChannel>(json, "payment_channel");
    m.paymentProvider = optRecord<PaymentProvider>(json, "payment_provider");
    m.paymentType = optRecord<PaymentType>(json, "payment_type");
    return m;
}

QJsonObject ChannelPaymentMethod::toJson() const
{
    return {{QStringLiteral("alias"), Json::orNull(alias)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("image_url"), Json::orNull(imageUrl)},
            {QStringLiteral("is_active"), orNull(isActive)},
            {QStringLiteral("payment_channel"), recordOrNull(paymentChannel)},
            {QStringLiteral("payment_provider"), recordOrNull(paymentProvider)},
            {QStringLiteral("payment_type"), recordOrNull(paymentType)}};
}

Channel Channel::fromJson(const QJsonObject &json)
{
    Channel c;
    c.id = Json::optInteger(json, QStringLiteral("id"));
    c.companyId = Json::optText(json, QStringLiteral("company_id"));
    c.paymentMethod = optRecord<ChannelPaymentMethod>(json, "payment_method");
    c.paymentChannel = optRecord<PaymentChannel>(json, "payment_channel");
    c.paymentProvider = optRecord<PaymentProvider>(json, "payment_provider");
    c.paymentType = optRecord<PaymentType>(json, "payment_type");
    return c;
}

QJsonObject Channel::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("company_id"), Json::orNull(companyId)},
            {QStringLiteral("payment_method"), recordOrNull(paymentMethod)},
            {QStringLiteral("payment_channel"), recordOrNull(paymentChannel)},
            {QStringLiteral("payment_provider"), recordOrNull(paymentProvider)},
            {QStringLiteral("payment_type"), recordOrNull(paymentType)}};
}

PaymentMethodCoreForm PaymentMethodCoreForm::fromJson(const QJsonObject &json)
{
    PaymentMethodCoreForm f;
    f.type = Json::optText(json, QStringLiteral("type"));
    f.name = Json::optText(json, QStringLiteral("name"));
    f.description = Json::optText(json, QStringLiteral("description"));
    f.department = optObject(json, "department");
    if (json.value(QStringLiteral("restricted_departments")).isArray())
        f.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    f.account = optRecord<Account>(json, "account");
    f.channel = optRecord<Channel>(json, "channel");
    if (auto bank = optObject(json, "bank_account")) {
        bank->remove(QStringLiteral("id"));
        f.bankAccount = *bank;
    }
    f.isCash = optFlag(json, "is_cash");
    f.isActive = optFlag(json, "is_active");
    f.created = optRecord<Created>(json, "created");
    f.updated = optRecord<Updated>(json, "updated");
    return f;
}

PaymentMethodCoreForm PaymentMethodCoreForm::fromMethod(const PaymentMethodCore &method)
{
    return fromJson(method.toJson());
}

QJsonObject PaymentMethodCoreForm::toJson() const
{
    return {{QStringLiteral("type"), Json::orNull(type)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("department"), orNull(department)},
            {QStringLiteral("restricted_departments"),
             restrictedDepartments ? QJsonValue(JsonList::write(*restrictedDepartments)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("account"), recordOrNull(account)},
            {QStringLiteral("channel"), recordOrNull(channel)},
            {QStringLiteral("bank_account"), orNull(bankAccount)},
            {QStringLiteral("is_cash"), orNull(isCash)},
            {QStringLiteral("is_active"), orNull(isActive)},
            {QStringLiteral("created"), recordOrNull(created)},
            {QStringLiteral("updated"), recordOrNull(updated)}};
}

PaymentMethodCore PaymentMethodCore::fromJson(const QJsonObject &json)
{
    PaymentMethodCore m;
    m.id = Json::optText(json, QStringLiteral("id"));
    m.type = Json::optText(json, QStringLiteral("type"));
    m.code = Json::optText(json, QStringLiteral("code"));
    m.name = Json::optText(json, QStringLiteral("name"));
    m.description = Json::text(json, QStringLiteral("description"));
    m.department = optObject(json, "department");
    m.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    if (auto a = optObject(json, "account"))
        m.account = Account::fromJson(*a);
    m.channel = optRecord<Channel>(json, "channel");
    m.bankAccount = optObject(json, "bank_account");
    m.imageUrl = Json::text(json, QStringLiteral("image_url"));
    m.digitalPayment = optObject(json, "digital_payment");
    m.isCash = optFlag(json, "is_cash");
    m.isDefault = optFlag(json, "is_default");
    m.isActive = optFlag(json, "is_active");
    m.accountNumber = Json::text(json, QStringLiteral("account_number"));
    m.accountHolderName = Json::text(json, QStringLiteral("account_holder_name"));
    m.expired = Json::text(json, QStringLiteral("expired"));
    if (auto c = optObject(json, "created"))
        m.created = Created::fromJson(*c);
    if (auto u = optObject(json, "updated"))
        m.updated = Updated::fromJson(*u);
    if (auto d = optObject(json, "deleted"))
        m.deleted = Deleted::fromJson(*d);
    return m;
}

QJsonObject PaymentMethodCore::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("type"), Json::orNull(type)},
            {QStringLiteral("code"), Json::orNull(code)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("description"), description},
            {QStringLiteral("department"), orNull(department)},
            {QStringLiteral("restricted_departments"), JsonList::write(restrictedDepartments)},
            {QStringLiteral("account"), account ? QJsonValue(account->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("channel"), recordOrNull(channel)},
            {QStringLiteral("bank_account"), orNull(bankAccount)},
            {QStringLiteral("image_url"), imageUrl},
            {QStringLiteral("digital_payment"), orNull(digitalPayment)},
            {QStringLiteral("is_cash"), orNull(isCash)},
            {QStringLiteral("is_default"), orNull(isDefault)},
            {QStringLiteral("is_active"), orNull(isActive)},
            {QStringLiteral("account_number"), accountNumber},
            {QStringLiteral("account_holder_name"), accountHolderName},
            {QStringLiteral("expired"), expired},
            {QStringLiteral("created"), created ? QJsonValue(created->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("updated"), updated ? QJsonValue(updated->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("deleted"), deleted ? QJsonValue(deleted->toJson()) : QJsonValue(QJsonValue::Null)}};
}
