#include "records/user/bankaccount.h"

#include "core/json.h"

namespace account {

BankDetail BankDetail::fromJson(const QJsonObject &json)
{
    return BankDetail{Json::integer(json, "id"), Json::text(json, "code"), Json::text(json, "name"),
                      Json::text(json, "image_url")};
}

QJsonObject BankDetail::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("image_url"), imageUrl}};
}

BankAccountForm BankAccountForm::fromJson(const QJsonObject &json)
{
    return BankAccountForm{Json::text(json, "number"),
                           Json::text(json, "name"),
                           Json::text(json, "description"),
                           Json::boolean(json, "is_primary"),
                           Json::boolean(json, "is_active"),
                           BankDetail::fromJson(Json::object(json, "bank")),
                           Created::fromJson(Json::object(json, "created")),
                           Updated::fromJson(Json::object(json, "updated"))};
}

QJsonObject BankAccountForm::toJson() const
{
    return {{QStringLiteral("number"), number},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("is_primary"), isPrimary},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("bank"), bank.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()}};
}

BankAccount BankAccount::fromJson(const QJsonObject &json)
{
    const BankAccountForm f = BankAccountForm::fromJson(json);
    return BankAccount{Json::text(json, "id"), f.number, f.name, f.description, f.isPrimary, f.isActive,
                       f.bank, f.created, f.updated};
}

QJsonObject BankAccount::toJson() const
{
    QJsonObject o = BankAccountForm{number, name, description, isPrimary, isActive, bank, created, updated}.toJson();
    o.insert(QStringLiteral("id"), id);
    return o;
}

} // namespace account
