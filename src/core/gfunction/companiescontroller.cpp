/*
 * Serves currency, final discount, decimal separator and rounding digits from two origins.
 * Currency and final discount are read from the preferences in a queued call, while the other two
 * are taken at once from the settings list, which therefore has to be set before they are asked
 * for. A missing value keeps the previous one, and signals are emitted only for real changes.
 */
#include "core/gfunction/companiescontroller.h"

#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"

#include <QMetaObject>

CompaniesController::CompaniesController(QObject *parent)
    : QObject(parent)
{
}

void CompaniesController::setCompanySettings(const QList<CompaniesSettingItem> &settings)
{
    m_settings = settings;
}

void CompaniesController::getCurrency()
{
    // Many calls in one pass of the event loop share one read.
    if (m_currencyPending)
        return;
    m_currencyPending = true;
    // The queued call runs from the event loop and is dropped if this controller is destroyed
    // first.
    QMetaObject::invokeMethod(this, &CompaniesController::loadCurrency, Qt::QueuedConnection);
}

void CompaniesController::loadCurrency()
{
    // Cleared before any early return; otherwise one missing or unreadable value would block every
    // later getCurrency.
    m_currencyPending = false;
    const auto stored = Preferences::instance()->optString(QStringLiteral("currency"));
    if (!stored)
        return;
    bool ok = false;
    const QJsonObject currency = Json::parseObject(stored->toUtf8(), &ok);
    const auto code = Json::optText(currency, QStringLiteral("code"));
    const auto symbol = Json::optText(currency, QStringLiteral("symbol"));
    // Code and symbol are replaced together or not at all, so a new code never appears beside an
    // old symbol.
    if (!ok || !code || !symbol) {
        qCDebug(lcApp) << "stored currency has no code or symbol; keeping" << m_currencyCode;
        return;
    }
    if (*code == m_currencyCode && *symbol == m_currencySymbol)
        return;
    m_currencyCode = *code;
    m_currencySymbol = *symbol;
    emit currencyChanged();
}

void CompaniesController::getDecimalSeparator()
{
    // The loop runs on after a match so that the last entry of the key wins.
    std::optional<QString> found;
    for (const auto &item : m_settings) {
        if (item.key == u"format.number.decimal_separator")
            found = item.value;
    }
    if (!found || found == m_decimalSeparator)
        return;
    m_decimalSeparator = found;
    emit decimalSeparatorChanged();
}

void CompaniesController::getFinalDiscount()
{
    if (m_finalDiscountPending)
        return;
    m_finalDiscountPending = true;
    QMetaObject::invokeMethod(this, &CompaniesController::loadFinalDiscount, Qt::QueuedConnection);
}

void CompaniesController::loadFinalDiscount()
{
    m_finalDiscountPending = false;
    const auto stored = Preferences::instance()->optString(QStringLiteral("finalDiscount"));
    // An absent preference keeps the current mode; it does not clear it.
    if (!stored || *stored == m_finalDiscount)
        return;
    m_finalDiscount = *stored;
    emit finalDiscountChanged();
}

void CompaniesController::getRoundDigit()
{
    std::optional<QString> found;
    for (const auto &item : m_settings) {
        if (item.key == u"format.number.round_digit")
            found = item.value;
    }
    if (!found)
        return;
    // Keeps ASCII digits only, so "2 digits" gives 2, while a text without digits gives 0 and
    // still replaces the old value.
    QString digits;
    for (const QChar c : *found) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    const int value = digits.toInt(); // "" reads as 0
    if (value == m_roundDigit)
        return;
    m_roundDigit = value;
    emit roundDigitChanged();
}
