#pragma once

#include "core/models/company.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The company's money and format settings that the shared helpers read: currency, rounding
// digits, decimal separator and final-discount mode. Read-only here; the companies module
// fills the settings list from the server.
class CompanyFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencyChanged)
    Q_PROPERTY(int roundDigit READ roundDigit NOTIFY roundDigitChanged)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparatorText NOTIFY decimalSeparatorChanged)
    Q_PROPERTY(QString finalDiscount READ finalDiscount NOTIFY finalDiscountChanged)
public:
    explicit CompanyFormat(QObject *parent = nullptr);

    // The registered format source the helpers read. The companies module installs its
    // controller as the source; without one, a format of its own is registered for the process.
    static CompanyFormat *current();
    static void setSource(std::function<CompanyFormat *()> source);
    // Announces moneyFormatChanged whenever the currency or rounding of any format changes: the
    // current format may be replaced, so screens that draw money listen here.
    static CompanyFormat *changes();

    QString currencyCode() const { return m_currencyCode; }
    QString currencySymbol() const { return m_currencySymbol; }
    int roundDigit() const { return m_roundDigit; }
    std::optional<QString> decimalSeparator() const { return m_decimalSeparator; }
    QString decimalSeparatorText() const { return m_decimalSeparator.value_or(QString()); }
    QString finalDiscount() const { return m_finalDiscount; }

    const QList<CompaniesSettingItem> &companySettings() const { return m_settings; }
    void setCompanySettings(const QList<CompaniesSettingItem> &settings);

    // Starts reading the stored currency ("currency"); the values change once the event
    // loop has run, so a caller that does not wait sees the previous load.
    void getCurrency();
    // Takes the decimal separator from the settings list (the last entry of the key wins).
    void getDecimalSeparator();
    // Starts reading the stored final-discount mode ("finalDiscount"); applied like getCurrency.
    void getFinalDiscount();
    // Takes the rounding digits from the settings list (the last entry of the key wins).
    void getRoundDigit();
    // Takes at once what the last settings read kept (currency, rounding digits, decimal
    // separator, final-discount mode), so the first screen already writes money the company's way.
    void loadStored();
    // Keeps the rounding digits and decimal separator of the settings list for the next start;
    // a key the list lacks is forgotten, so another company's value does not stay.
    void storeSettingsFormat();

signals:
    void currencyChanged();
    void roundDigitChanged();
    void decimalSeparatorChanged();
    void finalDiscountChanged();
    // Emitted by changes() only.
    void moneyFormatChanged();

private:
    void loadCurrency();
    void loadFinalDiscount();

    QString m_currencyCode;
    QString m_currencySymbol;
    int m_roundDigit = 0;
    std::optional<QString> m_decimalSeparator;
    QString m_finalDiscount = QStringLiteral("before_taxes");
    QList<CompaniesSettingItem> m_settings;
    // Emits signal (and, for money, changes()->moneyFormatChanged) unless the format is being made.
    void announce(void (CompanyFormat::*signal)(), bool money);
    bool m_quiet = false;
    bool m_currencyPending = false;
    bool m_finalDiscountPending = false;
};
