#include "modules/contact/controllers/contactsformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "ui/helpers/focusmove.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    return pattern.match(text.trimmed()).hasMatch();
}
} // namespace

ContactsFormController::ContactsFormController(QObject *parent)
    : QObject(parent)
{
}

ContactsFormController &ContactsFormController::to()
{
    return *Container::instance().findOrPut<ContactsFormController>();
}

void ContactsFormController::setName(const QString &name)
{
    m_name = name;
    getRandomNumber(name);
}

bool ContactsFormController::setIsActive(bool on)
{
    m_isActive = on;
    emit formChanged();
    return m_isActive;
}

bool ContactsFormController::setIsEnabledDeliveryAddress(bool on)
{
    m_isEnabledDeliveryAddress = on;
    emit formChanged();
    return m_isEnabledDeliveryAddress;
}

void ContactsFormController::getRandomNumber(const QString &name)
{
    code = GFunction::firstChar(name).toUpper() + GFunction::getRandomNumber();
    emit formChanged();
}

void ContactsFormController::handleChangeFocusField(QQuickItem *context, QQuickItem *current, QQuickItem *next) const
{
    ::handleChangeFocusField(context, current, next);
}

bool ContactsFormController::handleBackAction()
{
    runDetached(askInBackground(), QStringLiteral("contact form leave question"));
    return false;
}

QCoro::Task<> ContactsFormController::askInBackground()
{
    co_await askToLeave();
}

QCoro::Task<bool> ContactsFormController::askToLeave()
{
    QPointer<ContactsFormController> self(this);
    const QUrl page(kAlertPage);
    // Leaving is the outlined button, staying the filled one; the system back does not answer.
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("confirm_unsaved"))},
                            {QStringLiteral("message"), Lang::t(QStringLiteral("confirm_navigation"))},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("leave_page"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("stay_on_page"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    const bool leave = answer.isValid() && !answer.toBool();
    if (leave)
        Navigator::instance().close(); // the dialog has closed with its answer: now the form
    co_return leave;
}

bool ContactsFormController::handleSubmit()
{
    m_nameError = m_name.isEmpty() ? QStringLiteral("field_required") : QString();
    m_emailError = isEmailAddress(email) ? QString() : QStringLiteral("invalid_type_email");
    emit formChanged();
    return m_nameError.isEmpty() && m_emailError.isEmpty();
}
