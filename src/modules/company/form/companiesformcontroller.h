#pragma once

#include "core/controllers/formcontroller.h"
#include "core/models/company.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// The create-company form: the registration body, the four choices that fill it, and its two
// roads. Without a sign-up record it creates the company on the server, then opens it (the
// local store wiped through the guard only once the company exists); with one it finishes the
// sign-up, whose sign-in opens the new company.
class CompaniesFormController : public FormController
{
    Q_OBJECT
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName NOTIFY changed)
    Q_PROPERTY(QString businessTypeText READ businessTypeText NOTIFY changed)
    Q_PROPERTY(QString countryText READ countryText NOTIFY changed)
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY changed)
    Q_PROPERTY(QString languageText READ languageText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(bool countrySectionOpen READ countrySectionOpen WRITE setVisibleCountry NOTIFY changed)
    Q_PROPERTY(bool validateOnChange READ validateOnChange NOTIFY changed)
    Q_PROPERTY(QVariantMap body READ bodyVariant NOTIFY changed)
    Q_PROPERTY(QStringList invalidFields READ invalidFields NOTIFY changed)
public:
    explicit CompaniesFormController(QObject *parent = nullptr);

    // The start values and the body: the create path's, or (given {"user": record}) the sign-up's.
    Q_INVOKABLE void initialValue(const QVariant &value = QVariant());

    Q_INVOKABLE void selectBusinessType(const QVariantMap &business);
    Q_INVOKABLE void selectCountry(const QVariantMap &country);
    Q_INVOKABLE void selectCurrency(const QVariantMap &currency);
    Q_INVOKABLE void selectLanguage(const QVariantMap &language);
    Q_INVOKABLE void setVisibleCountry(bool open);

    // The form's fields that are empty while required (by their names), none when it is valid.
    QStringList invalidFields() const;
    // Validates and submits; an invalid form turns checking on each change on and sends nothing.
    QCoro::Task<> handleSubmit();
    Q_INVOKABLE void submit();
    // After the creation: negative stock on, the company read and stored, then opened.
    QCoro::Task<> getBack(QJsonObject answer);
    QCoro::Task<Companies> getDetailCompany(QString id);
    // The cancel button and the back gesture: the session signed out as the company list does.
    Q_INVOKABLE void signOut();

    bool isSignup() const;
    QString companyName() const { return m_companyName; }
    void setCompanyName(const QString &name);
    QString businessTypeText() const { return m_businessTypeText; }
    QString countryText() const { return m_countryText; }
    QString currencyText() const { return m_currencyText; }
    QString languageText() const { return m_languageText; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool countrySectionOpen() const { return m_countrySectionOpen; }
    bool validateOnChange() const { return m_validateOnChange; }
    const QJsonObject &body() const { return m_body; }
    QVariantMap bodyVariant() const { return m_body.toVariantMap(); }

signals:
    void changed();

private:
    QCoro::Task<> openCompany(Company company);
    // The setting "inventory.is_allow_negative_stock" on, for the new company, with its own headers.
    QCoro::Task<> negativeStockOn(QString accessToken, QString slug);

    QString m_companyName;
    QString m_businessTypeText;
    QString m_countryText;
    QString m_currencyText;
    QString m_languageText;
    QString m_searchText;
    qint64 m_businessTypeId = 0;
    bool m_countrySectionOpen = false;
    bool m_validateOnChange = false;
    QJsonObject m_body;
};
