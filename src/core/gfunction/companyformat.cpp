/*
 * Supplies the company's money format to the shared helpers and keeps it across starts. Values
 * come from the settings list or from the preferences: the list is read at once, the single
 * preference reads are queued, and loadStored reads all preferences immediately. Each format
 * signals its own changes, and changes to currency or rounding are also passed on through one
 * process-wide hub, so listeners need not follow a format that may be replaced.
 */
#include "core/gfunction/companyformat.h"

#include "core/container.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"

#include <QMetaObject>

namespace {
// The same two names serve as keys in the settings list and in the preferences, so storing and
// loading must both use these constants.
const QString kRoundDigitKey = QStringLiteral("format.number.round_digit");
const QString kDecimalSeparatorKey = QStringLiteral("format.number.decimal_separator");

// Returns the last entry's text for the key, or nullopt when the list lacks it; callers rely on
// telling a missing key from an empty value.
std::optional<QString> lastValue(const QList<CompaniesSettingItem> &settings, const QString &key)
{
    std::optional<QString> found;
    for (const auto &item : settings) {
        if (item.key == key)
            found = item.valueText();
    }
    return found;
}

// Drops everything but ASCII digits: "2 digits" gives 2. A number too large for int also reads as
// 0, as toInt returns 0 on failure.
int digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits.toInt(); // "" reads as 0
}

// A function-local static is built on first use, so the source can be set or read at any point of
// startup. It is empty until setSource is called.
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
    // Registered as permanent, so it belongs to no route scope and closing one leaves it alive.
    return Container::instance().findOrPut<CompanyFormat>(true);
}

CompanyFormat *CompanyFormat::changes()
{
    // The hub is itself a CompanyFormat, so its constructor loads the stored values too. That load
    // must stay quiet: announcing a money change would call changes() again while this static is
    // still being initialized.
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
    // A format made for a screen writes money as the last one did from its first frame on. Quiet:
    // a listener would look the format up while it is still being made.
    m_quiet = true;
    loadStored();
    m_quiet = false;
}

// Takes the signal as a member pointer, so one quiet check covers both the format's own signal and
// the hub's.
void CompanyFormat::announce(void (CompanyFormat::*signal)(), bool money)
{
    if (m_quiet)
        return;
    emit(this->*signal)();
    if (money)
        emit changes()->moneyFormatChanged();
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
    // Reset before the early returns, so a failed read does not stop the next getCurrency from
    // queuing another.
    m_currencyPending = false;
    const auto stored = Preferences::instance()->optString(QStringLiteral("currency"));
    if (!stored)
        return;
    bool ok = false;
    const QJsonObject currency = Json::parseObject(stored->toUtf8(), &ok);
    const auto code = Json::optText(currency, QStringLiteral("code"));
    const auto symbol = Json::optText(currency, QStringLiteral("symbol"));
    // Both parts are required, so a damaged or partial value leaves the previous pair untouched.
    if (!ok || !code || !symbol) {
        qCDebug(lcApp) << "stored currency has no code or symbol; keeping" << m_currencyCode;
        return;
    }
    if (*code == m_currencyCode && *symbol == m_currencySymbol)
        return;
    m_currencyCode = *code;
    m_currencySymbol = *symbol;
    announce(&CompanyFormat::currencyChanged, true);
}

void CompanyFormat::getDecimalSeparator()
{
    const std::optional<QString> found = lastValue(m_settings, kDecimalSeparatorKey);
    // Both sides are optionals, so a first separator differs from the unset state even when its
    // text is empty.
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
    announce(&CompanyFormat::finalDiscountChanged, false);
}

void CompanyFormat::getRoundDigit()
{
    const std::optional<QString> found = lastValue(m_settings, kRoundDigitKey);
    if (!found)
        return;
    const int value = digitsOf(*found);
    if (value == m_roundDigit)
        return;
    m_roundDigit = value;
    emit roundDigitChanged();
    // Emitted on the hub, not on this object, because screens that draw money listen there.
    emit changes()->moneyFormatChanged();
}

// The counterpart of loadStored. It works on the current settings list, so setCompanySettings has
// to come first; with an empty list both keys are removed.
void CompanyFormat::storeSettingsFormat()
{
    Preferences *prefs = Preferences::instance();
    for (const QString &key : {kRoundDigitKey, kDecimalSeparatorKey}) {
        if (const std::optional<QString> value = lastValue(m_settings, key))
            prefs->setString(key, *value);
        else
            prefs->remove(key);
    }
}

void CompanyFormat::loadStored()
{
    m_currencyPending = false;
    // Called directly instead of through the queue, so the values are in place when this returns.
    // A read queued earlier still runs later and emits nothing if the preferences are unchanged.
    loadCurrency();
    m_finalDiscountPending = false;
    loadFinalDiscount();
    Preferences *prefs = Preferences::instance();
    // A missing key keeps the current digits, whereas a stored text without digits sets them to 0.
    if (prefs->contains(kRoundDigitKey)) {
        const int value = digitsOf(prefs->getString(kRoundDigitKey));
        if (value != m_roundDigit) {
            m_roundDigit = value;
            announce(&CompanyFormat::roundDigitChanged, true);
        }
    }
    if (const std::optional<QString> separator = prefs->optString(kDecimalSeparatorKey);
        separator && separator != m_decimalSeparator) {
        m_decimalSeparator = separator;
        // Passed as not money, so only decimalSeparatorChanged is emitted and the hub stays
        // silent.
        announce(&CompanyFormat::decimalSeparatorChanged, false);
    }
}
