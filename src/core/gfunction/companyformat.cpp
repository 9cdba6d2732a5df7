#include "core/gfunction/companyformat.h"

#include "core/container.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"

#include <QMetaObject>

namespace {
std::function<CompanyFormat *()> &source()
{
    static std::function<CompanyFormat *()> s;
    return s;
}
} // namespace

CompanyFormat *CompanyFormat::current()
{
    // Looked up each time: a controller registered by a screen may be replaced later.
    if (source())
        return source()();
    return Container::instance().findOrPut<CompanyFormat>(true);
}

CompanyFormat *CompanyFormat::changes()
{
    static CompanyFormat hub;
    return &hub;
}

void CompanyFormat::setSource(std::function<CompanyFormat *()> s)
{
    source() = std::move(s);
}

CompanyFormat::CompanyFormat(QObject *parent)
    : QObject(parent)
{
}

void CompanyFormat::setCompanySettings(const QList<CompaniesSettingItem> &settings)
{
    m_settings = settings;
}

void CompanyFormat::getCurrency()
{
    // Many calls in one pass of the event loop share one read.
    if (m_currencyPending)
        return;
    m_currencyPending = true;
    QMetaObject::invokeMethod(this, &CompanyFormat::loadCurrency, Qt::QueuedConnection);
}

void CompanyFormat::loadCurrency()
{
    m_currencyPending = false;
    const auto stored = Preferences::instance()->optString(QStringLiteral("currency"));
    if (!stored)
        return;
    bool ok = false;
    const QJsonObject currency = Json::parseObject(stored->toUtf8(), &ok);
    const auto code = Json::optText(currency, QStringLiteral("code"));
    const auto symbol = Json::optText(currency, QStringLiteral("symbol"));
    if (!ok || !code || !symbol) {
        qCDebug(lcApp) << "stored currency has no code or symbol; keeping" << m_currencyCode;
        return;
    }
    if (*code == m_currencyCode && *symbol == m_currencySymbol)
        return;
    m_currencyCode = *code;
    m_currencySymbol = *symbol;
    emit currencyChanged();
    emit changes()->moneyFormatChanged();
}

void CompanyFormat::getDecimalSeparator()
{
    std::optional<QString> found;
    for (const auto &item : m_settings) {
        if (item.key == u"format.number.decimal_separator")
            found = item.valueText();
    }
    if (!found || found == m_decimalSeparator)
        return;
    m_decimalSeparator = found;
    emit decimalSeparatorChanged();
}

void CompanyFormat::getFinalDiscount()
{
    if (m_finalDiscountPending)
        return;
    m_finalDiscountPending = true;
    QMetaObject::invokeMethod(this, &CompanyFormat::loadFinalDiscount, Qt::QueuedConnection);
}

void CompanyFormat::loadFinalDiscount()
{
    m_finalDiscountPending = false;
    const auto stored = Preferences::instance()->optString(QStringLiteral("finalDiscount"));
    if (!stored || *stored == m_finalDiscount)
        return;
    m_finalDiscount = *stored;
    emit finalDiscountChanged();
}

void CompanyFormat::getRoundDigit()
{
    std::optional<QString> found;
    for (const auto &item : m_settings) {
        if (item.key == u"format.number.round_digit")
            found = item.valueText();
    }
    if (!found)
        return;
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
    emit changes()->moneyFormatChanged();
}
