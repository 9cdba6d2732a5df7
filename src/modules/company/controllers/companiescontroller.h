#pragma once

#include "core/gfunction/companyformat.h"
#include "core/models/common.h"
#include "core/models/company.h"
#include "records/company/profile.h"
#include "records/outlet/outlet.h"
#include "records/reference/currency.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

class CompaniesRepository;
class UserRepository;

// The opened company and the companies the user may open: the list and its keyboard highlight,
// the role and outlets of a choice, and the company settings behind the money functions and the
// profile page. One registered instance; the helpers read its money and format values.
class CompaniesController : public CompanyFormat
{
    Q_OBJECT
    // List and choice.
    Q_PROPERTY(QVariantMap companies READ companiesVariant NOTIFY companiesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY companiesListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY companiesListChanged)
    Q_PROPERTY(bool isChoosing READ isChoosing NOTIFY companiesListChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY companiesListChanged)
    Q_PROPERTY(bool keyboardNavigation READ keyboardNavigation WRITE setKeyboardNavigation NOTIFY companiesListChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY companiesListChanged)
    Q_PROPERTY(bool online READ online NOTIFY settingCompanyChanged)
    // Settings.
    Q_PROPERTY(bool isLoadingSetting READ isLoadingSetting NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool isReload READ isReload NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool isDemo READ isDemo NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool visibleCountry READ visibleCountry NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyAddress READ companyAddress NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyCity READ companyCity NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyPostalCode READ companyPostalCode NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyCountry READ companyCountry NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyPhone READ companyPhone NOTIFY settingCompanyChanged)
    Q_PROPERTY(QVariantMap parsedPhone READ parsedPhone NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyEmail READ companyEmail NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyWebsite READ companyWebsite NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString companyLanguage READ companyLanguage NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString slugAlias READ slugAlias NOTIFY settingCompanyChanged)
    // Image state of the profile page: file paths, "" for none.
    Q_PROPERTY(QString currentImage READ currentImage NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString pickedImage READ pickedImage NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString savedImage READ savedImage NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool isChangeImage READ isChangeImage NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool isDeleteImage READ isDeleteImage NOTIFY settingCompanyChanged)
    // The profile page: both of its reads done (saving before would write unread values), its
    // whole save running, and its five fields.
    Q_PROPERTY(bool profileLoaded READ profileLoaded NOTIFY settingCompanyChanged)
    Q_PROPERTY(bool profileSaving READ profileSaving NOTIFY settingCompanyChanged)
    Q_PROPERTY(QString nameField READ nameField WRITE setNameField NOTIFY formChanged)
    Q_PROPERTY(QString addressField READ addressField WRITE setAddressField NOTIFY formChanged)
    Q_PROPERTY(QString cityField READ cityField WRITE setCityField NOTIFY formChanged)
    Q_PROPERTY(QString postalCodeField READ postalCodeField WRITE setPostalCodeField NOTIFY formChanged)
    Q_PROPERTY(QString slugAliasField READ slugAliasField WRITE setSlugAliasField NOTIFY formChanged)

public:
    explicit CompaniesController(QObject *parent = nullptr);
    ~CompaniesController() override;

    // The registered controller (registered now when none is).
    static CompaniesController &to();
    // Makes the registered controller the source of the money and format helpers (once, at start).
    static void installAsFormat();

    // ---- list and choice -------------------------------------------------------------------
    // Reads the first page and holds it; announces "companies_list". An answer that arrives after
    // a later read was started is returned but neither held nor shown.
    QCoro::Task<Companies> get(QueryParam param);
    // Appends the page behind the held page's next link.
    QCoro::Task<> loadmore();
    Q_INVOKABLE void highlightNextItem(int loadedRows);
    Q_INVOKABLE void highlightPreviousItem();
    Q_INVOKABLE void onChangeLoadingChooseCompany(bool choosing);
    // Reads the user's role in the stored company by the company's e-mail, stores it as
    // "userRole" and reads the outlets that role may open (page 1, 20 a page).
    QCoro::Task<Outlets> getLengthOutlet(QString email);

    const std::optional<Companies> &companyPage() const { return m_companies; }
    QVariantMap companiesVariant() const;
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isChoosing() const { return m_isChoosing; }
    int highlightedIndex() const { return m_highlightedIndex; }
    bool keyboardNavigation() const { return m_keyboardNavigation; }
    void setKeyboardNavigation(bool on);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool online() const { return m_online; }

    // ---- settings (companiescontroller_settings.cpp) -----------------------------------------
    // What updateCompanyData changes; each unset member leaves its setting alone. Switches are
    // "1" for on.
    struct CompanyChanges
    {
        std::optional<QString> newCompanyImage; // a picture file
        std::optional<QString> newCompanyName;
        std::optional<QString> newCompanyPhone;
        std::optional<QString> newCompanyAddress;
        std::optional<QString> newCompanyCity;
        std::optional<QString> newCompanyPostalCode;
        std::optional<QString> inventory;
        std::optional<QString> stock;
        std::optional<QString> receivable;
        std::optional<QString> finalDiscount;
        std::optional<qint64> toleranceAfterReservation; // minutes
        std::optional<qint64> toleranceBeforeReservation;
    };
    static inline const QString editReason = QStringLiteral("edited from VEMO f&b");

    // Reads every setting and takes the profile values and the currency from them; a failure is
    // logged and the values stay.
    QCoro::Task<> dataCompanySetting();
    // Before a session's first screen: the company's money format (currency, rounding digits,
    // decimal separator) and the user's language, else the company's, read, kept for the next
    // start and put in force. A failed read leaves what was kept before.
    QCoro::Task<> loadSessionFormat();
    // Each takes one value from the settings read (the last of its key wins; none leaves it).
    void getCompanyName();
    void getCompanyAddress();
    void getCompanyCity();
    void getCompanyPostalCode();
    void getCompanyCountry();
    void getCompanyWebsite();
    void getCompanyLanguage();
    void getCompanyPhone();
    void getCompanyEmail();
    // Starts reading the currency the settings name (not waited for).
    void getCurrencyID();
    // The stored picture's copy, else the picture the setting names, downloaded.
    QCoro::Task<> getCompanyImage();
    // Reads the currency and stores it as the preference "currency".
    QCoro::Task<> getCurrencyAPI(QString id);
    // The company currency as last stored.
    Currency currency() const;
    Q_INVOKABLE void checkDemoData();

    // Sends each changed setting in turn and stores what the server kept, then reads the company
    // again. The first refused change ends it: it throws FailureMessage with the refusal's text,
    // for the caller to show.
    QCoro::Task<> updateCompanyData(CompanyChanges changes);
    // The same, not waited for; a refusal shows its text as a warning.
    void startUpdateCompanyData(CompanyChanges changes);
    // Forgets the settings read and the changes not sent.
    Q_INVOKABLE void clearListWhileGetData();
    // Uploads a picture; its address.
    QCoro::Task<QString> uploadAttachment(QString file);
    // Reads the stored company's store profile and keeps its alias.
    QCoro::Task<Profile> getCompanyStore();
    // Saves the store's alias; the picked picture then counts as saved.
    QCoro::Task<QJsonValue> saveDomainSlugAlias(QString alias);
    // Empties the company picture on the server and forgets every picture here.
    QCoro::Task<QJsonValue> clearImageProfile();
    Q_INVOKABLE void deleteCompanyImage();
    Q_INVOKABLE void setCompanyImage(const QString &file);
    Q_INVOKABLE void resetCompanyImage();
    // Reads the stored company again into the preference "company".
    QCoro::Task<> getCompanyData();
    Q_INVOKABLE void setVisibleCountry();

    // The profile page: its load (settings, then the store profile, then the fields), its save
    // (the changed settings, the picture removal, the alias; then the page closes) and its ways out.
    QCoro::Task<> setData();
    QCoro::Task<> onSave();
    Q_INVOKABLE void loadProfile();
    Q_INVOKABLE void reloadProfile();
    Q_INVOKABLE void saveProfile();
    Q_INVOKABLE void cancelProfile();
    Q_INVOKABLE void leaveProfile();

    bool isLoadingSetting() const { return m_isLoadingSetting; }
    bool isSaving() const { return m_isSaving; }
    bool isReload() const { return m_isReload; }
    bool isDemo() const { return m_isDemo; }
    bool visibleCountry() const { return m_visibleCountry; }
    QString companyName() const { return m_companyName.value_or(QString()); }
    QString companyAddress() const { return m_companyAddress.value_or(QString()); }
    QString companyCity() const { return m_companyCity.value_or(QString()); }
    QString companyPostalCode() const { return m_companyPostalCode.value_or(QString()); }
    QString companyCountry() const { return m_companyCountry.value_or(QString()); }
    QString companyPhone() const { return m_companyPhone.value_or(QString()); }
    QVariantMap parsedPhone() const { return m_parsedPhone; }
    QString companyEmail() const { return m_companyEmail.value_or(QString()); }
    QString companyWebsite() const { return m_companyWebsite.value_or(QString()); }
    QString companyLanguage() const { return m_companyLanguage.value_or(QString()); }
    QString slugAlias() const { return m_slugAlias; }
    QString currentImage() const { return m_currentImage.value_or(QString()); }
    QString pickedImage() const { return m_pickedImage.value_or(QString()); }
    QString savedImage() const { return m_savedImage.value_or(QString()); }
    bool isChangeImage() const { return m_isChangeImage; }
    bool isDeleteImage() const { return m_isDeleteImage; }
    bool profileLoaded() const { return m_settingsRead && m_storeRead; }
    bool profileSaving() const { return m_profileSaving; }
    const std::optional<Company> &storedCompany() const { return m_storedCompany; }
    const std::optional<Profile> &profile() const { return m_profile; }
    const QList<CompaniesSettingItem> &pendingChanges() const { return m_pendingChanges; }
    const std::optional<CompaniesSettingItem> &lastSentSetting() const { return m_lastSent; }
    QString nameField() const { return m_nameField; }
    void setNameField(const QString &text);
    QString addressField() const { return m_addressField; }
    void setAddressField(const QString &text);
    QString cityField() const { return m_cityField; }
    void setCityField(const QString &text);
    QString postalCodeField() const { return m_postalCodeField; }
    void setPostalCodeField(const QString &text);
    QString slugAliasField() const { return m_slugAliasField; }
    void setSlugAliasField(const QString &text);

signals:
    // "companies_list"
    void companiesListChanged();
    // "setting_company"
    void settingCompanyChanged();
    // The profile page's fields.
    void formChanged();

private:
    // List and choice.
    // A call holds the repository until it answers, so a controller that goes meanwhile (its route
    // left) does not take the repository from under the answer.
    std::shared_ptr<CompaniesRepository> repo() const { return m_companiesRepo; }
    std::shared_ptr<CompaniesRepository> m_companiesRepo;
    std::unique_ptr<UserRepository> m_userRepo;
    std::optional<Companies> m_companies;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isChoosing = false;
    int m_highlightedIndex = 0;
    bool m_keyboardNavigation = false;
    QString m_searchText;
    bool m_online = false;
    quint64 m_readTicket = 0; // the latest first-page read; older answers are dropped

    // Settings.
    void startSettings();
    QCoro::Task<> checkOnline();
    std::optional<QString> lastSettingText(const QString &key) const;
    // Keeps a saved setting's value under the key that was sent.
    QCoro::Task<> storeAnswer(QString key, QJsonValue value);
    void setField(QString &field, const QString &text);

    bool m_onlineKnown = false;
    bool m_isLoadingSetting = true;
    bool m_isSaving = false;
    bool m_isReload = false;
    bool m_isDemo = false;
    bool m_visibleCountry = false;
    bool m_settingsRead = false;
    bool m_storeRead = false;
    bool m_profileSaving = false;
    QList<CompaniesSettingItem> m_pendingChanges;
    std::optional<CompaniesSettingItem> m_lastSent;
    std::optional<QString> m_companyName;
    std::optional<QString> m_companyAddress;
    std::optional<QString> m_companyCity;
    std::optional<QString> m_companyPostalCode;
    std::optional<QString> m_companyCountry;
    std::optional<QString> m_companyPhone;
    QVariantMap m_parsedPhone;
    std::optional<QString> m_companyEmail;
    std::optional<QString> m_companyWebsite;
    std::optional<QString> m_companyLanguage;
    QString m_slugAlias;
    std::optional<Company> m_storedCompany;
    std::optional<Profile> m_profile;
    std::optional<QString> m_currentImage;
    std::optional<QString> m_pickedImage;
    std::optional<QString> m_savedImage;
    bool m_isChangeImage = false;
    bool m_isDeleteImage = false;
    QString m_nameField;
    QString m_addressField;
    QString m_cityField;
    QString m_postalCodeField;
    QString m_slugAliasField;
};
