// What the customer create and edit screens call of ContactsController from QML.
#include "modules/contact/controllers/contactscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// A route argument as a map: QML hands its objects over as maps, or wrapped as script values.
std::optional<QVariantMap> mapOf(const QVariant &argument)
{
    if (argument.metaType().id() == QMetaType::QVariantMap)
        return argument.toMap();
    if (argument.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = argument.value<QJSValue>();
        if (value.isObject() && !value.isArray() && !value.isCallable())
            return value.toVariant().toMap();
    }
    return std::nullopt;
}

QCoro::Task<> readDefaultGroup(QPointer<ContactsController> self, QJSValue done)
{
    bool read = true;
    try {
        co_await self->getCustomerClasification();
    } catch (...) {
        read = false;
    }
    if (self && done.isCallable()) {
        const QJSValueList args{QJSValue(read)};
        done.call(args);
    }
}

} // namespace

void ContactsController::startGetCustomerClasification(const QJSValue &done)
{
    runDetached(readDefaultGroup(QPointer<ContactsController>(this), done), QStringLiteral("default customer group"));
}

bool ContactsController::setFieldContactFrom(const QVariant &argument)
{
    const std::optional<QVariantMap> map = mapOf(argument);
    if (!map)
        return false;
    setFieldContact(Contact::fromJson(QJsonObject::fromVariantMap(*map)));
    return true;
}

void ContactsController::setContactClassification(const QVariantMap &classification)
{
    setContactClassification(ContactClassification::fromJson(QJsonObject::fromVariantMap(classification)));
}

void ContactsController::sendParamCountry(const QVariantMap &country, const QString &mode)
{
    sendParamCountry(Country::fromJson(QJsonObject::fromVariantMap(country)), mode);
}

void ContactsController::sendParamCountryB(const QVariantMap &country, const QString &mode)
{
    sendParamCountryB(Country::fromJson(QJsonObject::fromVariantMap(country)), mode);
}

QString ContactsController::countryCodeOf(const QString &mode, bool delivery) const
{
    if (isCreate(mode))
        return (delivery ? m_countryDelivery : m_countryAddress).code;
    return (delivery ? m_countryDeliveryEdit : m_countryAddressEdit).code;
}

QVariantMap ContactsController::phoneFieldOf(const QString &mode) const
{
    const std::optional<FormPhone> &phone = isCreate(mode) ? m_phoneNumber : m_phoneNumberEdit;
    return phone ? phone->toField() : QVariantMap();
}

void ContactsController::startAddData()
{
    runDetached(addData(), QStringLiteral("customer create"));
}

void ContactsController::startEditData()
{
    runDetached(editData(), QStringLiteral("customer edit"));
}

QString ContactsController::codeForName(const QString &mode, const QString &name) const
{
    if (name.isEmpty() && isCreate(mode))
        return createForm.code;
    return GFunction::firstChar(name).toUpper() + GFunction::getRandomNumber();
}
