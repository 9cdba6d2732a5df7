#pragma once
// The one controller behind every payment-method screen: the list, the card-terminal and
// other-method forms, the bank picker and the company's digital-payment account.

#include "core/models/common.h"
#include "records/payment-methods/digitalpayment.h"
#include "records/payment-methods/mutation.h"
#include "records/payment-methods/paymentmethodcore.h"
#include "records/user-management/usermanagement.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class PaymentMethodRepository;
class ProductsRepository;
class UserManagementRepository;

// Shared state of the payment-method screens. One instance lives in the container: a screen takes
// the registered one (to()), so the list, the forms, the bank picker and the account screens work
// on the same fields; handleBack returns the form state to its start whenever a form is left.
//
// Redraws: "payment_method_list" is paymentMethodListChanged(), "bank_list" bankListChanged(),
// a full update updated(). Text fields are QString properties named after their field; the
// screens write them back on every edit (textsChanged). The two forms are checked here:
// fieldErrors maps "bankName", "accountNumber", "accountHolderName" to "field_required" while a
// checked field is empty (filled by validateEdcForm / validateDigitalPaymentForm, and again on
// every text change once autovalidateMode is OnUserInteraction).
class PaymentMethodController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("taken from the container")
    // Texts
    Q_PROPERTY(QString nameController MEMBER nameController NOTIFY textsChanged)
    Q_PROPERTY(QString bankNameController MEMBER bankNameController NOTIFY textsChanged)
    Q_PROPERTY(QString accountNumberController MEMBER accountNumberController NOTIFY textsChanged)
    Q_PROPERTY(QString accountHolderNameController MEMBER accountHolderNameController NOTIFY textsChanged)
    Q_PROPERTY(QString bankSearchController MEMBER bankSearchController NOTIFY textsChanged)
    Q_PROPERTY(QString withdrawAmountController MEMBER withdrawAmountController NOTIFY textsChanged)
    Q_PROPERTY(QString emailController MEMBER emailController NOTIFY textsChanged)
    Q_PROPERTY(AutovalidateMode autovalidateMode READ autovalidateMode NOTIFY updated)
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY updated)
    // Busy flags
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY paymentMethodListChanged)
    Q_PROPERTY(bool isLoadingDigitalPayment READ isLoadingDigitalPayment NOTIFY updated)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY paymentMethodListChanged)
    Q_PROPERTY(bool isSwitching READ isSwitching NOTIFY paymentMethodListChanged)
    Q_PROPERTY(bool isWithdrawing READ isWithdrawing NOTIFY updated)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY updated)
    Q_PROPERTY(bool isLoadingBank READ isLoadingBank NOTIFY bankListChanged)
    Q_PROPERTY(bool isLoadingMoreBank READ isLoadingMoreBank NOTIFY bankListChanged)
    Q_PROPERTY(bool isEditDigitalPayment READ isEditDigitalPayment NOTIFY updated)
    Q_PROPERTY(bool isLoadingMutation READ isLoadingMutation NOTIFY updated)
    Q_PROPERTY(bool isLoadingMoreMutation READ isLoadingMoreMutation NOTIFY updated)
    Q_PROPERTY(bool isLoadingMutationSummary READ isLoadingMutationSummary NOTIFY updated)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY updated)
    // Form state
    Q_PROPERTY(QString selectedMethodId READ selectedMethodId NOTIFY paymentMethodListChanged)
    Q_PROPERTY(QVariantMap selectedBank READ selectedBankVariant NOTIFY updated)
    Q_PROPERTY(bool hasSelectedBank READ hasSelectedBank NOTIFY updated)
    Q_PROPERTY(QVariantList restrictedDepartments READ restrictedDepartmentsVariant NOTIFY updated)
    Q_PROPERTY(QVariantMap selectedPaymentMethod READ selectedPaymentMethodVariant NOTIFY updated)
    Q_PROPERTY(bool hasSelectedPaymentMethod READ hasSelectedPaymentMethod NOTIFY updated)
    Q_PROPERTY(QString imagePath READ imagePath NOTIFY updated)
    // The list ("payment_method_list"): rows as PaymentMethodCore JSON, in server order.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethodsVariant NOTIFY paymentMethodListChanged)
    Q_PROPERTY(int paymentMethodCount READ paymentMethodCount NOTIFY paymentMethodListChanged)
    Q_PROPERTY(QString paymentMethodsNext READ paymentMethodsNext NOTIFY paymentMethodListChanged)
    // The bank picker ("bank_list"): rows as Bank JSON.
    Q_PROPERTY(QVariantList banks READ banksVariant NOTIFY bankListChanged)
    Q_PROPERTY(int bankCount READ bankCount NOTIFY bankListChanged)
    Q_PROPERTY(QString banksNext READ banksNext NOTIFY bankListChanged)
    // The digital-payment account: the first record of digitalPayments (empty map when none).
    Q_PROPERTY(QVariantMap digitalPayment READ digitalPaymentVariant NOTIFY paymentMethodListChanged)
    Q_PROPERTY(bool hasDigitalPayment READ hasDigitalPayment NOTIFY paymentMethodListChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY updated)
    Q_PROPERTY(QString email READ email NOTIFY updated)
    Q_PROPERTY(QVariantMap superAdmin READ superAdminVariant NOTIFY updated)
    // History: movements and summaries as their JSON.
    Q_PROPERTY(QVariantList mutations READ mutationsVariant NOTIFY updated)
    Q_PROPERTY(int mutationCount READ mutationCount NOTIFY updated)
    Q_PROPERTY(QString mutationsNext READ mutationsNext NOTIFY updated)
    Q_PROPERTY(QVariantList mutationSummaries READ mutationSummariesVariant NOTIFY updated)
    // Withdrawal
    Q_PROPERTY(WithdrawalKind withdrawalType READ withdrawalKind NOTIFY updated)
    Q_PROPERTY(double withdrawAmount READ withdrawAmountValue NOTIFY updated)
    Q_PROPERTY(int customAmountKey READ customAmountKey NOTIFY updated)
    Q_PROPERTY(int allAmountKey READ allAmountKey NOTIFY updated)

public:
    enum AutovalidateMode { Disabled, OnUserInteraction };
    Q_ENUM(AutovalidateMode)
    // WithdrawalType for QML.
    enum WithdrawalKind { All = int(WithdrawalType::all), Custom = int(WithdrawalType::custom) };
    Q_ENUM(WithdrawalKind)

    explicit PaymentMethodController(QObject *parent = nullptr);
    ~PaymentMethodController() override;

    // The registered instance; registers one (living with the current route) when none is.
    static PaymentMethodController *to();

    // The texts, written by the screens (emit textsChanged() after writing from C++).
    QString nameController;
    QString bankNameController;
    QString accountNumberController;
    QString accountHolderNameController;
    QString bankSearchController;
    QString withdrawAmountController;
    QString emailController;

    // ---- A1: list, switch, forms, pictures, outlets
    // The two forms' routes (pages registered with the screens).
    static const QString edcFormRoute;   // "/payment_method/payment_edc_form"
    static const QString otherFormRoute; // "/payment_method/upload_qr_code"
    // The picture pickers, shown as dialogs: on desktop a file dialog that answers with the
    // picked file (a path or file URL; empty when cancelled); on phones and tablets the sheet
    // (DraggableSheet titled by its "title" property, with ModalPickImage) that hands its file to
    // setProductImage.
    static const QUrl pickImageDialogPage;
    static const QUrl pickImageSheetPage;

    // The first page into paymentMethods; isLoading false and the list redrawn either way; a
    // failure passes on.
    QCoro::Task<> get(QueryParam param = {});
    // The page at paymentMethods' next link appended; fails before sending without one.
    QCoro::Task<> loadMore();
    // For the screens, not waited for: the first page; the next page unless one is loading or
    // there is no next link.
    Q_INVOKABLE void startGet();
    Q_INVOKABLE void startLoadMore();
    // The row's switch: selectedMethodId, is_active set on the row at once, the status change
    // started (not awaited), the list redrawn.
    Q_INVOKABLE void changeSwitch(const QString &id, bool value);
    // PUT of the method; on an answer the list row and the local row become it. A failure puts
    // the row's is_active back to what it was before the switch and passes on.
    QCoro::Task<PaymentMethodCore> changePaymentMethodStatus(PaymentMethodCore method);
    // A row's tap or switch: opens the form a card-terminal method without a bank account or an
    // inactive other-type method without a picture needs (and gives its route), else switches.
    // Gives the route name of the form opened, empty when it switched.
    Q_INVOKABLE QString onSwitchTapped(const QString &id, bool value);
    // Opens a form route; once it closes, the list's first page is read again.
    QCoro::Task<> openFormAndReload(QString route);
    // Fills the card-terminal form from a method that has a bank account.
    void setValue(const PaymentMethodCore &method);
    Q_INVOKABLE void setValueOf(const QString &id);
    // Pre-selects the first bank the text finds (not awaited by the form).
    QCoro::Task<> initialBank(QString text);
    Q_INVOKABLE void startInitialBank(const QString &text);
    // Checks the card-terminal form's fields; fills fieldErrors.
    Q_INVOKABLE bool validateEdcForm();
    // Validates and saves the card-terminal form: POST for a new method, the status change's PUT
    // for selectedMethodId; then the form is left and "success" shows.
    QCoro::Task<> addEDCPayment();
    Q_INVOKABLE void startAddEDCPayment();
    // Fills the other-method form from a method.
    void setDetailPaymentMethod(const PaymentMethodCore &method);
    Q_INVOKABLE void setDetailPaymentMethodOf(const QString &id);
    // Desktop: a file dialog (files above 2,000,000 bytes are compressed first); phones and tablets:
    // the picture sheet.
    QCoro::Task<> openPickImagePanel();
    Q_INVOKABLE void startOpenPickImagePanel();
    // A picked file (a local path); on phones and tablets one back step closes the sheet.
    Q_INVOKABLE void setProductImage(const QString &path);
    // The picked desktop file as setProductImage takes it: unchanged up to 2,000,000 bytes,
    // else through the compressor (GFunction::rotateAndCompressAndSaveImage unless replaced).
    QCoro::Task<QString> prepareFile(QString path);
    void setImageCompressor(std::function<QCoro::Task<QString>(QString)> compress);
    Q_INVOKABLE bool isValidImageUrl() const;
    // Uploads a picked picture and saves the other-method form (created switched off, an edit
    // sent switched on); then the form is left.
    QCoro::Task<> uploadImage();
    Q_INVOKABLE void startUploadImage();
    // The other-method form's save: without a picture a warning "Anda belum menambahkan QR Code
    // di atas", without a name "field_required" under it (fieldErrors "name"); else
    // uploadImage starts. Gives whether it started.
    Q_INVOKABLE bool saveOtherPayment();
    // Outlet restriction: no duplicate id; remove takes every entry of the id.
    void addRestrictedOutlet(const IdCodeNameGeneral &outlet);
    void removeRestrictedOutlet(const IdCodeNameGeneral &outlet);
    Q_INVOKABLE void addRestrictedOutletJson(const QVariantMap &outlet);
    Q_INVOKABLE void removeRestrictedOutletJson(const QVariantMap &outlet);
    Q_INVOKABLE void clearRestrictedOutlet();
    // Resets the form state and takes one back step; true.
    Q_INVOKABLE bool handleBack();
    // The form state alone (what handleBack resets before its back step).
    void resetForm();
    // Text field helpers for QML and tests: writes a text and re-checks the forms when due.
    Q_INVOKABLE void setText(const QString &field, const QString &text);

    // ---- A2: bank picker
    // The first page of banks into banks ("bank_list" redrawn around it).
    QCoro::Task<> getBanks(QueryParam param);
    // The page at url appended to banks.
    QCoro::Task<> loadMoreBank(QString url);
    // The chosen bank: selectedBank, the bank field's text, one back step closes the sheet.
    void setBankAccount(const Bank &bank);
    Q_INVOKABLE void setBankAccountJson(const QVariantMap &bank);
    // The picker's search box: each change restarts a 500 ms wait, then page 1 with the text.
    Q_INVOKABLE void onBankSearchChanged(const QString &text);
    // The list's end reached: the next page unless busy, complete or without a next link.
    Q_INVOKABLE void loadMoreBankIfDue();
    Q_INVOKABLE void startGetBanks(const QString &search = QString());
    // The picker removed: a pending search is cancelled.
    Q_INVOKABLE void cancelBankSearch();

    // ---- A3: digital-payment account, registration, history, withdrawal
    // GET "/digital_payments" into digitalPayments; the list redrawn either way.
    QCoro::Task<> initialDigitalPayment();
    Q_INVOKABLE void startInitialDigitalPayment();
    // companyName from the "company" preference.
    Q_INVOKABLE void getCompanyName();
    // The super administrator's e-mail (create mode).
    QCoro::Task<> getUserSuperAdmin();
    Q_INVOKABLE void startGetUserSuperAdmin();
    void setEmail(const UserManagement &user);
    // email from the e-mail dialog's text, even empty.
    Q_INVOKABLE void setEmailOnly();
    Q_INVOKABLE bool validateDigitalPaymentForm();
    // Validates the registration form and creates (POST) or changes (PUT) the account.
    QCoro::Task<> saveDigitalPayment();
    Q_INVOKABLE void startSaveDigitalPayment();
    QCoro::Task<> getMutationSummary();
    QCoro::Task<> getMutations();
    QCoro::Task<> loadMoreMutations();
    Q_INVOKABLE void startGetMutationSummary();
    Q_INVOKABLE void startGetMutations();
    Q_INVOKABLE void startLoadMoreMutations();
    // all: withdrawAmount becomes the balance and the custom text empties; then the choice.
    void changeWithdrawType(WithdrawalType type);
    Q_INVOKABLE void changeWithdrawKind(WithdrawalKind kind);
    // The custom text typed ("1.250.000,5" reads as 1250000.5).
    Q_INVOKABLE void setWithdrawAmountText(const QString &text);
    // Checks a custom amount against the balance less the charge, then withdrawNow.
    Q_INVOKABLE void withdrawPayment();
    QCoro::Task<> withdrawNow();
    // Fills the registration form from an account and turns edit mode on.
    void setFormValue(const DigitalPayment &account);
    Q_INVOKABLE void setFormValueOfFirst();
    // The registration screen opened: the super administrator's e-mail (create mode only, not
    // awaited) and the company's name.
    Q_INVOKABLE void openRegistration();
    // The e-mail dialog opens on the e-mail shown.
    Q_INVOKABLE void prepareEmailChange();
    // The withdrawal screen opened: with the whole-balance choice the amount is the balance.
    Q_INVOKABLE void openWithdrawal();
    // "change_account": the registration screen in edit mode; whether saved or cancelled, a
    // message showing at the top closes and the withdrawal screen is left too.
    QCoro::Task<> changeAccount();
    Q_INVOKABLE void startChangeAccount();
    // The history screen's list end: the next page only below count with a next link and none
    // under way.
    Q_INVOKABLE bool canLoadMoreMutations() const;
    // Pull to refresh: the first page (awaited), then the summary (not awaited).
    QCoro::Task<> refreshMutations();
    Q_INVOKABLE void startRefreshMutations();
    // An amount as the account screens show it: the company's symbol and one blank, its rounding
    // digits, the locale of "lang".
    Q_INVOKABLE static QString money(double amount);
    // A movement's row texts: "kind" ("withdrawal" or "transaction"), "number", "label", "amountText",
    // "statusText", "statusPaid", "dateTitle", "accountLine", "takenText", "feeText"; blanks
    // where the movement lacks what a text needs.
    static QVariantMap mutationRowOf(const DigitalPaymentMutation &mutation);
    QVariantList mutationRows() const;
    // The first summary's texts: "hasSummary", "ending", "mutation", "beginning".
    QVariantMap summaryTexts() const;
    // The withdrawal screen's texts and whether it can send: "hasAccount", "balance",
    // "bankLine", "holderLine", "allLabel", "fee", "amount", "receive", "canWithdraw".
    QVariantMap withdrawalTexts() const;
    // The custom text read as an amount: the last blank-separated word, "." dropped, "," as the
    // decimal point; nothing when it is not a number.
    static std::optional<JsonNumber> readAmount(const QString &text);
    // The custom field's typing: thousands grouped by ".", one "," decimal part.
    Q_INVOKABLE static QString shapeWithdrawAmount(const QString &oldText, const QString &newText);
    Q_PROPERTY(QVariantList mutationRows READ mutationRows NOTIFY updated)
    Q_PROPERTY(QVariantMap summaryTexts READ summaryTexts NOTIFY updated)
    Q_PROPERTY(QVariantMap withdrawalTexts READ withdrawalTexts NOTIFY updated)

    // ---- state
    PaymentMethodRepository &repository() const { return *m_repository; }
    ProductsRepository &productsRepository() const { return *m_productsRepository; }
    UserManagementRepository &userManagementRepository() const { return *m_userManagementRepository; }

    const PaymentMethods &paymentMethods() const { return m_paymentMethods; }
    PaymentMethods &paymentMethods() { return m_paymentMethods; }
    const Banks &banks() const { return m_banks; }
    const std::optional<Bank> &selectedBank() const { return m_selectedBank; }
    void setSelectedBank(std::optional<Bank> bank);
    const DigitalPayments &digitalPayments() const { return m_digitalPayments; }
    const DigitalPaymentMutations &mutations() const { return m_mutations; }
    const DigitalPaymentMutationSummaries &mutationSummaries() const { return m_mutationSummaries; }
    const QList<IdCodeNameGeneral> &restrictedDepartmentList() const { return m_restrictedDepartments; }
    const std::optional<PaymentMethodCore> &selectedPaymentMethodRecord() const { return m_selectedPaymentMethod; }
    const UserManagement &superAdminRecord() const { return m_superAdmin; }
    WithdrawalType withdrawalType() const { return m_withdrawalType; }
    const JsonNumber &withdrawAmount() const { return m_withdrawAmount; }

    AutovalidateMode autovalidateMode() const { return m_autovalidateMode; }
    QVariantMap fieldErrors() const { return m_fieldErrors; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingDigitalPayment() const { return m_isLoadingDigitalPayment; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isSwitching() const { return m_isSwitching; }
    bool isWithdrawing() const { return m_isWithdrawing; }
    bool isSaving() const { return m_isSaving; }
    bool isLoadingBank() const { return m_isLoadingBank; }
    bool isLoadingMoreBank() const { return m_isLoadingMoreBank; }
    bool isEditDigitalPayment() const { return m_isEditDigitalPayment; }
    bool isLoadingMutation() const { return m_isLoadingMutation; }
    bool isLoadingMoreMutation() const { return m_isLoadingMoreMutation; }
    bool isLoadingMutationSummary() const { return m_isLoadingMutationSummary; }
    bool isUploading() const { return m_isUploading; }
    QString selectedMethodId() const { return m_selectedMethodId; }
    void setSelectedMethodId(const QString &id);
    QVariantMap selectedBankVariant() const;
    bool hasSelectedBank() const { return m_selectedBank.has_value(); }
    QVariantList restrictedDepartmentsVariant() const;
    QVariantMap selectedPaymentMethodVariant() const;
    bool hasSelectedPaymentMethod() const { return m_selectedPaymentMethod.has_value(); }
    QString imagePath() const { return m_imagePath; }
    QVariantList paymentMethodsVariant() const;
    int paymentMethodCount() const { return int(m_paymentMethods.count); }
    QString paymentMethodsNext() const { return m_paymentMethods.links.next.value_or(QString()); }
    QVariantList banksVariant() const;
    int bankCount() const { return int(m_banks.count); }
    QString banksNext() const { return m_banks.links.next.value_or(QString()); }
    QVariantMap digitalPaymentVariant() const;
    bool hasDigitalPayment() const { return !m_digitalPayments.results.isEmpty(); }
    QString companyName() const { return m_companyName; }
    QString email() const { return m_email; }
    QVariantMap superAdminVariant() const;
    QVariantList mutationsVariant() const;
    int mutationCount() const { return int(m_mutations.count); }
    QString mutationsNext() const { return m_mutations.links.next.value_or(QString()); }
    QVariantList mutationSummariesVariant() const;
    WithdrawalKind withdrawalKind() const { return WithdrawalKind(int(m_withdrawalType)); }
    double withdrawAmountValue() const { return m_withdrawAmount.toDouble(); }
    int customAmountKey() const { return m_customAmountKey; }
    int allAmountKey() const { return m_allAmountKey; }

    // The list row of an id, or null.
    PaymentMethodCore *rowOf(const QString &id);

signals:
    void paymentMethodListChanged(); // "payment_method_list"
    void bankListChanged();          // "bank_list"
    void updated();
    void textsChanged();

protected:
    // ---- A1 helpers
    void setFlag(bool PaymentMethodController::*flag, bool on);
    // A switch's send; a failure puts the row back to `before`.
    QCoro::Task<> switchRow(PaymentMethodCore sent, std::optional<bool> before);
    // fieldErrors of the empty ones among the fields; true when none is empty.
    bool checkRequired(const QList<std::pair<QString, const QString *>> &fields);
    // The card-terminal form as a method record; throws without a chosen bank.
    PaymentMethodCore edcRecord() const;
    // One back step; a second one when the first only closed a showing snackbar.
    void leaveForm();

    std::unique_ptr<PaymentMethodRepository> m_repository;
    std::unique_ptr<ProductsRepository> m_productsRepository;
    std::unique_ptr<UserManagementRepository> m_userManagementRepository;
    UserManagement m_superAdmin;
    AutovalidateMode m_autovalidateMode = Disabled;
    QVariantMap m_fieldErrors;
    bool m_isLoading = true;
    bool m_isLoadingDigitalPayment = false;
    bool m_isLoadingMore = false;
    bool m_isSwitching = false;
    bool m_isWithdrawing = false;
    QString m_selectedMethodId;
    QString m_companyName;
    QString m_email;
    bool m_isSaving = false;
    bool m_isLoadingBank = false;
    bool m_isLoadingMoreBank = false;
    JsonNumber m_withdrawAmount;
    bool m_isEditDigitalPayment = false;
    bool m_isLoadingMutation = false;
    bool m_isLoadingMoreMutation = false;
    bool m_isLoadingMutationSummary = false;
    Banks m_banks;
    std::optional<Bank> m_selectedBank = Bank{};
    DigitalPayments m_digitalPayments;
    DigitalPaymentMutations m_mutations;
    DigitalPaymentMutationSummaries m_mutationSummaries;
    WithdrawalType m_withdrawalType = WithdrawalType::all;
    int m_customAmountKey = 1;
    int m_allAmountKey = 2;
    QList<IdCodeNameGeneral> m_restrictedDepartments;
    PaymentMethods m_paymentMethods;
    std::optional<PaymentMethodCore> m_selectedPaymentMethod;
    QString m_imagePath;
    bool m_isUploading = false;
    std::function<QCoro::Task<QString>(QString)> m_compress;

    // ---- A2 state (superseded answers are dropped by generation)
    quint64 m_bankSearchGeneration = 0;
    quint64 m_bankRequestGeneration = 0;

    // ---- A3 state
    quint64 m_mutationRequestGeneration = 0;
};
