/*
 * Keeps one boolean switch in step between a preference on the device and a company setting on the
 * server. Reading shows the stored value first and replaces it with the server's answer, while a
 * change writes the preference at once and sends the setting afterwards. Both coroutines raise the
 * loading flag, await the repository and lower the flag again before they pass a failure on.
 */
#include "modules/settings/controllers/cashiercontroller.h"

#include "core/detached.h"
#include "core/preferences.h"
#include "sync/connectivitycontroller.h"

#include <QPointer>

CashierController::CashierController(QObject *parent)
    : QObject(parent)
{
    m_confirmed = Preferences::instance()->getBool(preferenceKey, false);
}

void CashierController::setSwitch(bool on)
{
    m_isOpeningAndClosingBalance = on;
    Preferences::instance()->setBool(preferenceKey, on);
}

QCoro::Task<> CashierController::get()
{
    if (!ConnectivityController::to()->isConnected())
        co_return;
    // The controller may be destroyed while the request is awaited. The guarded pointer is null
    // then, and it is checked after the wait before a member is touched.
    QPointer<CashierController> self(this);
    m_isLoading = true;
    m_isOpeningAndClosingBalance = Preferences::instance()->getBool(preferenceKey, false);
    emit settingCashier();
    // The failure is held here instead of leaving at once, so the loading flag is lowered and the
    // page told before the caller gets it.
    std::exception_ptr failure;
    try {
        const std::optional<QJsonObject> setting = co_await m_repository.getCompanySettingByKey(settingKey);
        if (!self)
            co_return;
        // No record counts as off, and so does a value that is not a JSON boolean: toBool does not
        // convert, so the text "true" gives false.
        setSwitch(setting ? setting->value(QStringLiteral("value")).toBool(false) : false);
        m_confirmed = m_isOpeningAndClosingBalance;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit settingCashier();
    if (failure)
        std::rethrow_exception(failure);
}

void CashierController::load()
{
    runDetached(get(), QStringLiteral("cash management load"));
}

void CashierController::onChange(const QString &key, bool value)
{
    if (key == preferenceKey) {
        // The switch must be set before the save starts, because updateCashier builds its request
        // from the member and takes no argument.
        setSwitch(value);
        runDetached(updateCashier(), QStringLiteral("cash management save"));
    }
    emit settingCashier();
}

QCoro::Task<> CashierController::updateCashier()
{
    QPointer<CashierController> self(this);
    m_isLoading = true;
    emit settingCashier();
    CompaniesSettingItem item;
    item.key = settingKey;
    item.type = QStringLiteral("boolean");
    item.value = m_isOpeningAndClosingBalance;
    item.reason = reason;
    std::exception_ptr failure;
    try {
        if (ConnectivityController::to()->isConnected()) {
            const std::optional<QJsonObject> answer = co_await m_repository.updateCompany(settingKey, item);
            if (!self)
                co_return;
            // A refusal was shown by the call; the switch goes back to what the company has.
            setSwitch(answer ? answer->value(QStringLiteral("value")).toBool(false) : m_confirmed);
            // With false confirmed and a tap to true, a missing answer sets the switch back to
            // false, and this line leaves false confirmed. An answer holding true makes true the
            // new fallback.
            m_confirmed = m_isOpeningAndClosingBalance;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit settingCashier();
    if (failure)
        std::rethrow_exception(failure);
}
