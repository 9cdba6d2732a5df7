/*
 * Converts a sub-classification between JSON and the struct. All fields have a fixed type except
 * the cash flow type, which passes through with whatever JSON type it came in.
 */
#include "records/account/subclassification.h"

#include "core/json.h"

SubClassification SubClassification::fromJson(const QJsonObject &json)
{
    SubClassification s;
    s.aliasName = Json::text(json, QStringLiteral("alias_name"));
    const QJsonValue flow = json.value(QStringLiteral("cash_flow_type"));
    // A missing key reads as undefined and an explicit null as null; both leave the default text
    // in place. Storing undefined would make QJsonObject drop the key in toJson. Any other value
    // keeps its type: the number 2 is written back as 2, not as "2".
    if (!flow.isUndefined() && !flow.isNull())
        s.cashFlowType = flow;
    s.code = Json::integer(json, QStringLiteral("code"));
    s.classification = IdCodeNameGeneral::fromJson(Json::object(json, QStringLiteral("classification")));
    s.id = Json::text(json, QStringLiteral("id"));
    s.isParent = Json::boolean(json, QStringLiteral("is_parent"));
    s.isVariableCost = Json::boolean(json, QStringLiteral("is_variable_cost"));
    s.name = Json::text(json, QStringLiteral("name"));
    s.nextAccountCode = Json::integer(json, QStringLiteral("next_account_code"));
    s.ratioType = Json::text(json, QStringLiteral("ratio_type"));
    return s;
}

QJsonObject SubClassification::toJson() const
{
    return {{QStringLiteral("alias_name"), aliasName},
            {QStringLiteral("cash_flow_type"), cashFlowType},
            {QStringLiteral("code"), code},
            {QStringLiteral("classification"), classification.toJson()},
            {QStringLiteral("id"), id},
            {QStringLiteral("is_parent"), isParent},
            {QStringLiteral("is_variable_cost"), isVariableCost},
            {QStringLiteral("name"), name},
            {QStringLiteral("next_account_code"), nextAccountCode},
            {QStringLiteral("ratio_type"), ratioType}};
}
