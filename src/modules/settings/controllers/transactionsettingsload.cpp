/*
 * Turns the stored outlet, the company's settings and the local table's entries into the values
 * and texts the settings pages show. The company reads share one path: getInfoCompanyByKey answers
 * an optional JSON object, and its entry "value" is taken with a fallback. Stored text that cannot
 * be read throws, while an absent company setting gives none or a default.
 */
#include "modules/settings/controllers/transactionsettingsload.h"

#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace TransactionSettingsLoad {

namespace {
// False, 0 and an empty text count as values; no record, no "value" entry or a null one does not.
bool hasValue(const std::optional<QJsonObject> &setting)
{
    if (!setting)
        return false;
    const QJsonValue v = setting->value(QStringLiteral("value"));
    return !v.isNull() && !v.isUndefined();
}

QString rateText(const QJsonValue &rate)
{
    // Text is kept character for character; a number is formatted, so 12.5 shows as "12.5".
    if (rate.isString())
        return rate.toString();
    if (rate.isDouble())
        return QString::number(rate.toDouble());
    return QString();
}
} // namespace

Outlet storedOutlet()
{
    // Missing, malformed or non-object text all give a document that is no object, so one check
    // covers them.
    const QJsonDocument doc = QJsonDocument::fromJson(Preferences::instance()->getString(kOutlet).toUtf8());
    if (!doc.isObject())
        throw std::runtime_error("no current outlet stored");
    return Outlet::fromJson(doc.object());
}

QString taxText(const Tax &tax)
{
    return tax.name + QStringLiteral(" (") + QString::number(tax.rate) + QStringLiteral("%)");
}

FieldTexts fieldTexts(const Setting &setting)
{
    return FieldTexts{taxText(setting.tax), setting.serviceCharge.account.name, rateText(setting.serviceCharge.rate)};
}

QList<TransactionSetting> otherFields(const Outlet &outlet)
{
    QList<TransactionSetting> out;
    out.reserve(outlet.otherFields.size());
    for (const OtherFields &f : outlet.otherFields)
        out.append(TransactionSetting{f.key, f.value.value_or(QString())});
    return out;
}

void storeInTable(const QList<TransactionSetting> &fields)
{
    for (const TransactionSetting &s : fields)
        DBProvider::db().settingTransactionSave(s);
}

QCoro::Task<std::optional<QString>> readTolerance(Repository repository, QString key)
{
    const std::optional<QJsonObject> s = co_await repository->getInfoCompanyByKey(key);
    if (!hasValue(s))
        co_return std::nullopt;
    // Through QVariant, 30 and "30" both give "30"; QJsonValue::toString would give an empty text
    // for the number.
    co_return s->value(QStringLiteral("value")).toVariant().toString();
}

QCoro::Task<bool> readNegativeStock(Repository repository)
{
    const std::optional<QJsonObject> s = co_await repository->getInfoCompanyByKey(kNegativeStock);
    if (!s)
        co_return false;
    // Only a JSON boolean counts: 1 or the text "true" reads as false.
    const bool on = s->value(QStringLiteral("value")).toBool(false);
    Preferences::instance()->setBool(kNegativeStock, on);
    co_return on;
}

QCoro::Task<QString> readFinalDiscount(Repository repository)
{
    const std::optional<QJsonObject> s = co_await repository->getInfoCompanyByKey(kFinalDiscount);
    if (!hasValue(s))
        co_return kDefaultFinalDiscount;
    co_return s->value(QStringLiteral("value")).toVariant().toString();
}

QCoro::Task<bool> readReceivable(Repository repository)
{
    const std::optional<QJsonObject> s = co_await repository->getInfoCompanyByKey(kReceivable);
    const bool on = s ? s->value(QStringLiteral("value")).toBool(false) : false;
    Preferences::instance()->setBool(kReceivable, on);
    co_return on;
}

bool decodeTruth(const QString &text)
{
    // The brackets make the text an array: true becomes [true], whose item 0 is true. An empty
    // text gives [], whose item 0 is undefined, and so does a text that fails to parse; both reach
    // the throw.
    const QJsonValue v = QJsonDocument::fromJson("[" + text.toUtf8() + "]").array().at(0);
    if (!v.isBool())
        throw std::runtime_error("not a truth value: " + text.toStdString());
    return v.toBool();
}

DeviceChoices deviceChoices(const QList<TransactionSetting> &table)
{
    auto value = [&table](const QString &key) { return GFunction::getArrayByKey(table, key); };
    DeviceChoices out;
    // The id decides whether there is a choice; a missing name only leaves the name empty.
    if (const auto s = value(QStringLiteral("warehouse"))) {
        Warehouse w;
        w.id = s->value;
        w.name = value(QStringLiteral("warehouse_name")).value_or(TransactionSetting{}).value;
        out.warehouse = w;
    }
    if (const auto s = value(QStringLiteral("customer"))) {
        Contact c;
        c.id = s->value;
        c.name = value(QStringLiteral("customer_name")).value_or(TransactionSetting{}).value;
        out.customer = c;
    }
    // A malformed value throws out of the whole function, so the warehouse and customer found
    // above are not returned either.
    if (const auto s = value(QStringLiteral("select_customer")))
        out.selectCustomer = decodeTruth(s->value);
    return out;
}

} // namespace TransactionSettingsLoad
