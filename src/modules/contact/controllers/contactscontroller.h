#pragma once

#include "modules/contact/repositories/contactclassificationrepository.h"
#include "modules/contact/repositories/contactsrepository.h"
#include "records/contact/contact.h"
#include "records/reference/country.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <functional>
#include <optional>

// The number of the international phone field: its country and the national digits.
struct FormPhone
{
    QString isoCode;
    QString dialCode;
    QString number;

    // The number as it is sent and stored: dial code and national digits.
    QString complete() const { return dialCode + number; }
    // The field's parse result ({countryISOCode, dialCode, number, ...}).
    static FormPhone fromField(const QVariantMap &field);
    QVariantMap toField() const;
    bool operator==(const FormPhone &) const = default;
};

// The texts of one customer form, as typed.
struct ContactFormFields
{
    QString name;
    QString phone;
    QString email;
    QString code;
    QString contactPerson;
    QString website;
    QString taxId;
    QString address;
    QString city;
    QString postalCode;
    QString country;
    QString deliveryAddress;
    QString deliveryCity;
    QString deliveryPostalCode;
    QString deliveryCountry;

    // By the names the screens bind ("name", "deliveryCity", ...); nullptr for an unknown name.
    QString *byName(const QString &name);
    bool operator==(const ContactFormFields &) const = default;
};

// The customer book: the customer chosen for the sale (with the default customer of the
// transaction settings), the local and server customer lists, and the create and edit forms.
class ContactsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap choosedCustomer READ choosedCustomerVariant NOTIFY contactSectionChanged)
    Q_PROPERTY(bool hasChoosedCustomer READ hasChoosedCustomer NOTIFY contactSectionChanged)
    Q_PROPERTY(bool isSelectCustomer READ isSelectCustomer NOTIFY contactSectionChanged)
    Q_PROPERTY(bool isFinishTransaction READ isFinishTransaction WRITE setFinishTransaction NOTIFY contactSectionChanged)
    Q_PROPERTY(QString typePayment READ typePayment WRITE setTypePayment NOTIFY contactSectionChanged)
    Q_PROPERTY(bool isCustomerFromHeldOrder READ isCustomerFromHeldOrder WRITE setCustomerFromHeldOrder NOTIFY contactSectionChanged)
    Q_PROPERTY(QVariantList contactsLocal READ contactsLocalVariant NOTIFY contactsListChanged)
    Q_PROPERTY(int totalContactsLocal READ totalContactsLocalInt NOTIFY contactsListChanged)
    Q_PROPERTY(QVariantList contacts READ contactsVariant NOTIFY contactsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY contactsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY contactsListChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY contactsListChanged)
    Q_PROPERTY(bool isHighlight READ isHighlight WRITE setHighlight NOTIFY contactsListChanged)
    Q_PROPERTY(QString openSlideId READ openSlideId WRITE setOpenSlideId NOTIFY contactsListChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY contactsListChanged)
    Q_PROPERTY(bool isSearch READ isSearch WRITE setSearch NOTIFY contactsListChanged)
    Q_PROPERTY(bool isOpenGeneralDetail READ isOpenGeneralDetail NOTIFY contactDetailSectionChanged)
    Q_PROPERTY(bool isOpenAddressDetail READ isOpenAddressDetail NOTIFY contactDetailSectionChanged)
    Q_PROPERTY(bool isOpenOtherDataDetail READ isOpenOtherDataDetail NOTIFY contactDetailSectionChanged)
    // The forms.
    Q_PROPERTY(bool isLoadingSave READ isLoadingSave NOTIFY contactFormSectionChanged)
    Q_PROPERTY(QString errorPhone READ errorPhone NOTIFY contactFormSectionChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE switchConditionIsActive NOTIFY contactFormSectionChanged)
    Q_PROPERTY(bool isDeliveryAddress READ isDeliveryAddress WRITE switchCondition NOTIFY contactFormSectionChanged)
    Q_PROPERTY(bool isOpenCountrySheet READ isOpenCountrySheet WRITE setOpenCountrySheet NOTIFY contactFormSectionChanged)
    Q_PROPERTY(QString classificationText READ classificationText WRITE setClassificationText NOTIFY contactFormSectionChanged)

public:
    explicit ContactsController(QObject *parent = nullptr);

    // The registered instance, registered (and started with onInit) when none is.
    static ContactsController *to(bool permanent = false);
    // Reads the default customer of the transaction settings; a failure is logged, not shown.
    void onInit();
    void onClose();

    // --- the customer of the sale
    // The default customer: "select_customer", "customer" and "customer_name" of the settings.
    // A failure that is a text shows in a snackbar; any other is passed on.
    void getCustomerDataFromTransactionSetting();
    // Makes the contact the sale's customer; the cart reprices its lines by the new customer's
    // price level through the hook it installs (setCustomerChosenHook).
    void chooseCustomer(const Contact &contact);
    Q_INVOKABLE void chooseCustomer(const QVariantMap &contact);
    static void setCustomerChosenHook(std::function<void()> hook);
    Q_INVOKABLE void clearChoosedCustomer();
    Q_INVOKABLE void setFinishTransaction(bool finish);
    Q_INVOKABLE void setTypePayment(const QString &type);
    // The cart loaded a held order and, with it, its customer.
    Q_INVOKABLE void setCustomerFromHeldOrder(bool fromOrder);

    // --- the lists
    // The first local page; the next pages keep its filter and search.
    void getLocal(const QueryParam &param);
    // The next 10 local rows for the first page's filter and search.
    void loadMoreLocal();
    // A first page from the server; a failure leaves the page held as it was, silently.
    QCoro::Task<> getAPI(QueryParam param);
    // Appends the page the held one links to.
    QCoro::Task<> loadMoreAPI();
    Q_INVOKABLE void highlightNextItem(int count);
    Q_INVOKABLE void highlightPreviousItem();
    Q_INVOKABLE void setHighlight(bool on);
    // The first row highlighted, arrow-key navigation off.
    Q_INVOKABLE void resetHighlight();
    Q_INVOKABLE void setOpenSlideId(const QString &id);
    void setSearchText(const QString &text);
    void setSearch(bool open);
    // Deletes the customer on the server, closes the confirmation and reloads the server's first 20.
    QCoro::Task<> remove(Contact contact);
    Q_INVOKABLE void changeOpenGeneralDetail();
    Q_INVOKABLE void changeOpenAddressDetail();
    Q_INVOKABLE void changeOpenOtherDataDetail();

    // --- the create and edit forms (mode "create" is the create form, any other the edit form)
    // The server's first group becomes the new customer's group.
    QCoro::Task<> getCustomerClasification();
    // The group picked in the group picker, which closes.
    void setContactClassification(const ContactClassification &classification);
    void sendParamCountry(const Country &country, const QString &mode);
    void sendParamCountryB(const Country &country, const QString &mode);
    Q_INVOKABLE void switchCondition(bool deliveryAddress);
    Q_INVOKABLE void switchConditionIsActive(bool active);
    Q_INVOKABLE void setOpenCountrySheet(bool open);
    // The phone field's parse result; marks errorPhone when the number is not a valid one.
    Q_INVOKABLE void changePhoneNumber(const QVariantMap &phone, const QString &mode);
    void changePhoneNumber(const std::optional<FormPhone> &phone, const QString &mode);
    // The record's first primary phone, a national "0..." written with +62.
    void checkPhone(const Contact &contact);
    // Fills the edit form: main fields from the primary address, delivery from the first other.
    void setFieldContact(const Contact &contact);
    Q_INVOKABLE void clearFieldCreate(const QString &mode);
    // Each closes the form once the server accepted the customer; a failed download afterwards is
    // reported on its own. A refused request keeps the form open and is passed on.
    QCoro::Task<> addData();
    QCoro::Task<> editData();

    // For QML: the text of a form field by name, and its change.
    Q_INVOKABLE QString fieldText(const QString &mode, const QString &name) const;
    Q_INVOKABLE void setFieldText(const QString &mode, const QString &name, const QString &text);

    // --- state
    const std::optional<Contact> &choosedCustomer() const { return m_choosedCustomer; }
    bool hasChoosedCustomer() const { return m_choosedCustomer.has_value(); }
    bool isSelectCustomer() const { return m_isSelectCustomer; }
    bool isFinishTransaction() const { return m_isFinishTransaction; }
    QString typePayment() const { return m_typePayment; }
    bool isCustomerFromHeldOrder() const { return m_isCustomerFromHeldOrder; }
    const QList<Contact> &contactsLocal() const { return m_contactsLocal; }
    qint64 totalContactsLocal() const { return m_totalContactsLocal; }
    int pageLocal() const { return m_pageLocal; }
    const std::optional<Contacts> &contacts() const { return m_contacts; }
    void clearContacts();
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    int highlightIndex() const { return m_highlightIndex; }
    bool isHighlight() const { return m_isHighlight; }
    QString openSlideId() const { return m_openSlideId; }
    QString searchText() const { return m_searchText; }
    bool isSearch() const { return m_isSearch; }
    bool isOpenGeneralDetail() const { return m_isOpenGeneralDetail; }
    bool isOpenAddressDetail() const { return m_isOpenAddressDetail; }
    bool isOpenOtherDataDetail() const { return m_isOpenOtherDataDetail; }

    ContactFormFields createForm;
    ContactFormFields editForm;
    QString idEdit;
    const ContactFormFields &form(const QString &mode) const;
    ContactFormFields &form(const QString &mode);
    QString classificationText() const { return m_classificationText; }
    void setClassificationText(const QString &text);
    const std::optional<FormPhone> &phoneNumber() const { return m_phoneNumber; }
    const std::optional<FormPhone> &phoneNumberEdit() const { return m_phoneNumberEdit; }
    QString errorPhone() const { return m_errorPhone; }
    QString phone() const { return m_phone; }
    const Country &countryAddress() const { return m_countryAddress; }
    const Country &countryDelivery() const { return m_countryDelivery; }
    const Country &countryAddressEdit() const { return m_countryAddressEdit; }
    const Country &countryDeliveryEdit() const { return m_countryDeliveryEdit; }
    const std::optional<ContactClassification> &contactClassification() const { return m_contactClassification; }
    const ContactClassifications &contactClassifications() const { return m_contactClassifications; }
    const Contact &contactEdit() const { return m_contactEdit; }
    bool isActive() const { return m_isActive; }
    bool isDeliveryAddress() const { return m_isDeliveryAddress; }
    bool isLoadingSave() const { return m_isLoadingSave; }
    bool isOpenCountrySheet() const { return m_isOpenCountrySheet; }

    // The record the create form sends, and the one the edit form sends.
    Contact createRecord() const;
    Contact editRecord() const;

    // --- QML starters of the customer list and picker
    Q_INVOKABLE void startGetLocal(int page, int perPage, const QString &filter, const QString &search);
    Q_INVOKABLE void startLoadMoreLocal();
    Q_INVOKABLE void startGetAPI(int page, int perPage, const QString &filter, const QString &search);
    Q_INVOKABLE void startLoadMoreAPI();
    // The confirmed delete dialog's request; the controller closes the dialog when it ends.
    Q_INVOKABLE void startRemove(const QVariantMap &contact);
    Q_INVOKABLE void startClearContacts();
    // The server page's total and whether it links a next page (false without a page).
    Q_INVOKABLE int contactsCount() const;
    Q_INVOKABLE bool contactsHasNext() const;
    // --- for the create and edit screens (QML)
    // The default group read; done(true) once it is the form's group, done(false) when the read failed.
    Q_INVOKABLE void startGetCustomerClasification(const QJSValue &done = QJSValue());
    // Loads the edit form from a route argument; anything but a customer (a map) loads nothing.
    Q_INVOKABLE bool setFieldContactFrom(const QVariant &argument);
    // The group chosen in the picker (camelCase keys), which closes.
    Q_INVOKABLE void setContactClassification(const QVariantMap &classification);
    // A country of the country picker ({code, name, ...}) for the main or the delivery address.
    Q_INVOKABLE void sendParamCountry(const QVariantMap &country, const QString &mode);
    Q_INVOKABLE void sendParamCountryB(const QVariantMap &country, const QString &mode);
    // The codes of the form's two countries, which the country picker marks.
    Q_INVOKABLE QString countryCodeOf(const QString &mode, bool delivery) const;
    // The form's phone as the phone field starts from ({countryISOCode, dialCode, number}), empty for none.
    Q_INVOKABLE QVariantMap phoneFieldOf(const QString &mode) const;
    Q_INVOKABLE void startAddData();
    Q_INVOKABLE void startEditData();
    // The code a name gives: its first character upper-cased, then the date and seconds of now.
    // An empty name keeps the create form's code and gives the edit form the date part alone.
    Q_INVOKABLE QString codeForName(const QString &mode, const QString &name) const;
    // The create form checks each field while it is edited once a save failed its checks; the
    // clearing keeps it, so it carries over to the next opening.
    Q_PROPERTY(bool validateCreateWhileTyping MEMBER validateCreateWhileTyping NOTIFY contactFormSectionChanged)
    bool validateCreateWhileTyping = false;

signals:
    void contactSectionChanged();       // "contact_section": the chosen customer
    void contactsListChanged();         // "contacts_list"
    void contactDetailSectionChanged(); // "contact_detail_section"
    void contactFormSectionChanged();   // "contact_form_section"

private:
    static bool isCreate(const QString &mode) { return mode == u"create"; }
    // Page 1 of the server's customers, no filter and no search.
    static QueryParam firstServerPage(int perPage);
    void redrawAll();
    void setLoadingSave(bool saving);
    // After the server accepted a create or edit: the lists follow, the download runs, and the
    // form clears and closes whatever the download does.
    QCoro::Task<> closeAfterSave(QString mode);
    QVariantMap choosedCustomerVariant() const;
    QVariantList contactsLocalVariant() const;
    QVariantList contactsVariant() const;
    int totalContactsLocalInt() const { return int(m_totalContactsLocal); }

    ContactsRepository m_repository;
    ContactClassificationRepository m_classificationRepository;

    std::optional<Contact> m_choosedCustomer = Contact();
    bool m_isSelectCustomer = false;
    bool m_isFinishTransaction = false;
    QString m_typePayment;
    bool m_isCustomerFromHeldOrder = false;

    QList<Contact> m_contactsLocal;
    qint64 m_totalContactsLocal = 0;
    int m_pageLocal = 1;
    QueryParam m_localQuery; // the first local page's, which the next pages keep
    std::optional<Contacts> m_contacts;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    int m_highlightIndex = 0;
    bool m_isHighlight = false;
    QString m_openSlideId;
    QString m_searchText;
    bool m_isSearch = false;
    bool m_isOpenGeneralDetail = false;
    bool m_isOpenAddressDetail = false;
    bool m_isOpenOtherDataDetail = false;

    QString m_classificationText;
    std::optional<FormPhone> m_phoneNumber;
    std::optional<FormPhone> m_phoneNumberEdit;
    QString m_errorPhone;
    QString m_phone;
    QString m_phoneEditId; // the id of the phone the edit form was filled from
    Country m_countryAddress;
    Country m_countryDelivery;
    Country m_countryAddressEdit;
    Country m_countryDeliveryEdit;
    std::optional<ContactClassification> m_contactClassification;
    ContactClassifications m_contactClassifications;
    Contact m_contactEdit;
    bool m_isActive = true;
    bool m_isDeliveryAddress = false;
    bool m_isLoadingSave = false;
    bool m_isOpenCountrySheet = false;
};
