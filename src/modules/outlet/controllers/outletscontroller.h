#pragma once

#include "core/models/common.h"
#include "core/models/company.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>

class OutletsRepository;
class UserRepository;

// The outlets the signed-in user may open, as one registered controller: the page read, the
// outlets chosen in it and the marks kept across reads. With keepMarks on (from the start), a read
// copies the kept outlets' marks onto the page; off, the page's first outlet is the only chosen one.
class OutletsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap outlets READ outletsVariant NOTIFY outletsListChanged)
    Q_PROPERTY(QVariantList chosenOutlets READ chosenVariant NOTIFY outletsListChanged)
    Q_PROPERTY(bool keepMarks READ keepMarks WRITE setKeepMarks NOTIFY outletsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY outletsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY outletsListChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY outletsListChanged)
    Q_PROPERTY(QString chosenNames READ chosenNames NOTIFY outletsListChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY outletsListChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY outletsListChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY outletsListChanged)
    Q_PROPERTY(bool isHighlight READ isHighlight WRITE setHighlight NOTIFY outletsListChanged)
    Q_PROPERTY(bool isActionPaneOpen READ isActionPaneOpen NOTIFY outletsListChanged)
    Q_PROPERTY(bool isSearch READ isSearch NOTIFY outletsListChanged)
    Q_PROPERTY(bool isLoadingChooseOutlet READ isLoadingChooseOutlet NOTIFY outletsListChanged)
    // The outlet loaded by getOutletData, spread for the detail, setting and preview screens.
    Q_PROPERTY(QVariantMap detailOutlet READ detailOutletVariant NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool isLoadingDetail READ isLoadingDetail NOTIFY outletsDetailChanged)
    Q_PROPERTY(QVariantList transactionFields READ transactionFieldsVariant NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString logoFile READ logoFile NOTIFY outletsDetailChanged)
    Q_PROPERTY(QVariantMap phoneNumber READ phoneNumber NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString phoneNumberText READ phoneNumberText NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString receiptFormat READ receiptFormat NOTIFY settingOutletPrinterChanged)
    Q_PROPERTY(bool isSimpleReceipt READ isSimpleReceipt NOTIFY settingOutletPrinterChanged)
    Q_PROPERTY(bool isCompleteReceipt READ isCompleteReceipt NOTIFY settingOutletPrinterChanged)
    Q_PROPERTY(QString outletAddress READ outletAddress NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletCity READ outletCity NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletPhone READ outletPhone NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletEmail READ outletEmail NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletNote READ outletNote NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletFacebook READ outletFacebook NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletInstagram READ outletInstagram NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletTwitter READ outletTwitter NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletYoutube READ outletYoutube NOTIFY outletsDetailChanged)
    Q_PROPERTY(QString outletReceipt READ outletReceipt NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool outletNameSwitch READ outletNameSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool outletAddressSwitch READ outletAddressSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool citySwitch READ citySwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool emailSwitch READ emailSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool phoneSwitch READ phoneSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool facebookSwitch READ facebookSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool instagramSwitch READ instagramSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool twitterSwitch READ twitterSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool youtubeSwitch READ youtubeSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool footnoteSwitch READ footnoteSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool companyNameSwitch READ companyNameSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool productCodeSwitch READ productCodeSwitch NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool outletLogoSwitch READ outletLogoSwitch WRITE switchOutletLogo NOTIFY outletsDetailChanged)
    Q_PROPERTY(bool isSeeMore READ isSeeMore NOTIFY settingOutletPrinterChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY settingOutletPrinterChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY outletsDetailChanged)
    Q_PROPERTY(QVariantMap createTexts READ createTexts NOTIFY createTextsChanged)
public:
    // The 18 receipt entries of an outlet's other fields, in the order requests write them.
    static const QStringList &receiptKeys();

    explicit OutletsController(QObject *parent = nullptr);
    ~OutletsController() override;

    // The registered controller (registered now when none is).
    static OutletsController &to();

    // Warns "no_connection" when the server cannot be reached; the lists still try to load.
    Q_INVOKABLE void onInit();
    // Reads the signed-in user's role in the stored company, then one page of the outlets that
    // role may open (its restricted outlets replace the caller's filter), and applies the marks;
    // announces "outlets_list". Only the latest of overlapping reads is kept. A failure keeps the
    // page held and gives nothing; an unverified account closes the screen.
    QCoro::Task<std::optional<Outlets>> get(QueryParam param);
    // Appends the page behind the held page's next link, marked as get marks; a failure shows its
    // text in a snackbar and leaves the list as it is.
    QCoro::Task<> loadMore();
    // Keyboard highlight: down unless on the last of count rows, up unless on the first.
    Q_INVOKABLE void highlightNextItem(int count);
    Q_INVOKABLE void highlightPreviousItem();
    // A row's action pane opened or closed.
    Q_INVOKABLE void onChange(bool open);
    Q_INVOKABLE void handleCloseSearch();
    Q_INVOKABLE void onChangeLoadingChooseOutlet(bool loading);
    // Reads the outlet (by its id) afresh and spreads it: the primary address, phone and e-mail,
    // the receipt texts and switches, the other entries kept for an update, the logo. A failed
    // read passes on; a bad entry shows a snackbar and keeps what was filled so far.
    QCoro::Task<> getOutletData(Outlet outlet);
    // The same for the pages, from the outlet's map ({id, ...}); a failed read ends the loading,
    // shows its text once (unless the HTTP layer warned already) and announces outletReadFailed.
    Q_INVOKABLE void startGetOutletData(const QVariantMap &outlet);
    // The setting page is left: the loaded outlet's receipt format is forgotten.
    Q_INVOKABLE void clearOutletReceipt();
    // The receipt switches, the logo switch and the receipt format of the forms.
    Q_INVOKABLE void setSwitch(const QString &key, bool on);
    Q_INVOKABLE void switchOutletName(bool on) { setSwitch(QStringLiteral("isOutletName"), on); }
    Q_INVOKABLE void switchOutletAddress(bool on) { setSwitch(QStringLiteral("isOutletAddress"), on); }
    Q_INVOKABLE void switchCity(bool on) { setSwitch(QStringLiteral("isOutletCity"), on); }
    Q_INVOKABLE void switchEmail(bool on) { setSwitch(QStringLiteral("isOutletEmail"), on); }
    Q_INVOKABLE void switchPhone(bool on) { setSwitch(QStringLiteral("isOutletPhone"), on); }
    Q_INVOKABLE void switchFacebook(bool on) { setSwitch(QStringLiteral("isOutletFacebook"), on); }
    Q_INVOKABLE void switchInstagram(bool on) { setSwitch(QStringLiteral("isOutletInstagram"), on); }
    Q_INVOKABLE void switchTwitter(bool on) { setSwitch(QStringLiteral("isOutletTwitter"), on); }
    Q_INVOKABLE void switchYoutube(bool on) { setSwitch(QStringLiteral("isOutletYoutube"), on); }
    Q_INVOKABLE void switchFootnote(bool on) { setSwitch(QStringLiteral("isOutletNote"), on); }
    Q_INVOKABLE void switchCompanyName(bool on) { setSwitch(QStringLiteral("isCompanyName"), on); }
    Q_INVOKABLE void switchProductCode(bool on) { setSwitch(QStringLiteral("isProductCode"), on); }
    Q_INVOKABLE void switchOutletLogo(bool on);
    Q_INVOKABLE void simplePrinter();
    Q_INVOKABLE void completePrinter();
    Q_INVOKABLE void handleSeeMore();
    // The phone field's value ({countryISOCode, dialCode, number}); a number that does not
    // validate sets phoneError.
    Q_INVOKABLE void changePhoneNumber(const QVariantMap &phone);
    // The new-outlet form's typed texts by field name; they outlive the page until its back action.
    Q_INVOKABLE void setCreateText(const QString &field, const QString &text);
    QVariantMap createTexts() const { return m_createTexts; }
    // The new-outlet form is left by its back action: its texts and phone forgotten, the screen closed.
    Q_INVOKABLE void clearTextEditingController();
    // Creates an outlet from the new-outlet form ({name, address, phone, city, email, note,
    // facebook, instagram, twitter, youtube}; a missing phone is sent as "-"), with the receipt
    // format and switches; the form closes either way, the list reads page 1 again.
    Q_INVOKABLE void addOutletData(const QVariantMap &input);
    QCoro::Task<> addOutlet(QVariantMap input);
    // Saves the loaded outlet from the setting form (the same keys, plus "id" and "code"): nothing
    // when nothing changed, else its loaded entries with the primary ones edited, the receipt
    // entries and then its other entries, its setting with the logo flag. The page stays open on
    // a failure.
    Q_INVOKABLE void updateOutletData(const QVariantMap &input);
    QCoro::Task<> updateOutlet(QVariantMap input);
    // The logo for the preview: the stored logo path, else the company's "image_url" setting.
    QCoro::Task<> getCompanyImage();
    // Deletes the outlet on the server; outletDeleted follows either way, a refusal shown in a snackbar.
    Q_INVOKABLE void deleteOutletData(const QString &id);
    QCoro::Task<> deleteOutlet(QString id);
    // For the lists: page 1 of perPage with the name search, not waited for.
    Q_INVOKABLE void load(int perPage, const QString &search = QString());
    // More outlets exist: fewer held than the page's count, a next link, no next page loading.
    Q_INVOKABLE bool canLoadMore() const;
    Q_INVOKABLE void askMore();
    Q_INVOKABLE QVariantMap outletAt(int index) const;
    // Toggles the outlet's mark in the page; the marked outlets of the page become the chosen ones.
    void selectOutlet(const Outlet &outlet);
    Q_INVOKABLE void selectOutletById(const QString &id);
    // Forgets the chosen outlets, or the kept marks.
    Q_INVOKABLE void clearChosen();
    Q_INVOKABLE void clearKeptMarks();
    // Keeps the outlets ({id, name, code}) marked and chosen, as a form that edits them starts.
    Q_INVOKABLE void keepChosen(const QVariantList &outlets);

    bool keepMarks() const { return m_keepMarks; }
    void setKeepMarks(bool on);
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    QString outletAddress() const { return m_texts.value(QStringLiteral("outletAddress")); }
    QString outletCity() const { return m_texts.value(QStringLiteral("outletCity")); }
    QString outletPhone() const { return m_texts.value(QStringLiteral("outletPhone")); }
    QString outletEmail() const { return m_texts.value(QStringLiteral("outletEmail")); }
    QString outletNote() const { return m_texts.value(QStringLiteral("outletNote")); }
    QString outletFacebook() const { return m_texts.value(QStringLiteral("outletFacebook")); }
    QString outletInstagram() const { return m_texts.value(QStringLiteral("outletInstagram")); }
    QString outletTwitter() const { return m_texts.value(QStringLiteral("outletTwitter")); }
    QString outletYoutube() const { return m_texts.value(QStringLiteral("outletYoutube")); }
    QString outletReceipt() const { return m_texts.value(QStringLiteral("outletReceipt")); }
    bool outletNameSwitch() const { return switchOn(QStringLiteral("isOutletName")); }
    bool outletAddressSwitch() const { return switchOn(QStringLiteral("isOutletAddress")); }
    bool citySwitch() const { return switchOn(QStringLiteral("isOutletCity")); }
    bool emailSwitch() const { return switchOn(QStringLiteral("isOutletEmail")); }
    bool phoneSwitch() const { return switchOn(QStringLiteral("isOutletPhone")); }
    bool facebookSwitch() const { return switchOn(QStringLiteral("isOutletFacebook")); }
    bool instagramSwitch() const { return switchOn(QStringLiteral("isOutletInstagram")); }
    bool twitterSwitch() const { return switchOn(QStringLiteral("isOutletTwitter")); }
    bool youtubeSwitch() const { return switchOn(QStringLiteral("isOutletYoutube")); }
    bool footnoteSwitch() const { return switchOn(QStringLiteral("isOutletNote")); }
    bool companyNameSwitch() const { return switchOn(QStringLiteral("isCompanyName")); }
    bool productCodeSwitch() const { return switchOn(QStringLiteral("isProductCode")); }
    const std::optional<Outlet> &detailOutlet() const { return m_detail; }
    QVariantMap detailOutletVariant() const;
    bool isLoadingDetail() const { return m_isLoadingDetail; }
    const QList<OtherFields> &transactionFields() const { return m_transactionFields; }
    QVariantList transactionFieldsVariant() const;
    QString logoFile() const { return m_logoFile; }
    QVariantMap phoneNumber() const { return m_phoneNumber; }
    QString phoneNumberText() const { return m_phoneNumberText; }
    QString receiptFormat() const { return m_receiptFormat; }
    bool isSimpleReceipt() const { return m_isSimpleReceipt; }
    bool isCompleteReceipt() const { return m_isCompleteReceipt; }
    // A receipt switch by its key, and the value it had when the outlet was loaded.
    bool switchOn(const QString &key) const { return m_switches.value(key); }
    bool loadedSwitch(const QString &key) const { return m_loadedSwitches.value(key); }
    bool outletLogoSwitch() const { return m_outletLogoSwitch; }
    bool isSeeMore() const { return m_isSeeMore; }
    bool isSaving() const { return m_isSaving; }
    QString phoneError() const { return m_phoneError; }
    // The 18 receipt entries from the form's texts, the receipt format and the switches.
    QList<OtherFields> receiptEntries(const QVariantMap &input) const;
    bool isOnline() const { return m_isOnline; }
    QString companyName() const { return m_companyName; }
    int highlightIndex() const { return m_highlightIndex; }
    bool isHighlight() const { return m_isHighlight; }
    void setHighlight(bool on);
    bool isActionPaneOpen() const { return m_isActionPaneOpen; }
    bool isSearch() const { return m_isSearch; }
    bool isLoadingChooseOutlet() const { return m_isLoadingChooseOutlet; }
    int rowCount() const { return m_page ? int(m_page->results.size()) : 0; }
    // The chosen outlets' names, joined by ", ".
    QString chosenNames() const;
    const std::optional<Outlets> &page() const { return m_page; }
    const QList<Outlet> &chosenOutlets() const { return m_chosen; }
    void setChosenOutlets(const QList<Outlet> &outlets);
    const QList<Outlet> &keptMarks() const { return m_kept; }
    void setKeptMarks(const QList<Outlet> &outlets);

    QVariantMap outletsVariant() const;
    QVariantList chosenVariant() const;

signals:
    // "outlets_list"
    void outletsListChanged();
    // The confirmation closes with "deleted": the lists read page 1 again.
    void outletDeleted();
    // "setting_outlet_printer" and "outlets_detail"
    void settingOutletPrinterChanged();
    void outletsDetailChanged();
    void createTextsChanged();
    // The pages' read of this outlet failed (already shown to the user).
    void outletReadFailed(const QString &id);

private:
    QCoro::Task<> readPage(QueryParam param);
    void applyMarks(QList<Outlet> &outlets, bool firstPage);
    void initSwitches();
    void fillDetail(const Outlet &outlet);
    void announceDetail();

    std::unique_ptr<OutletsRepository> m_repository;
    std::unique_ptr<UserRepository> m_userRepository;
    std::optional<Outlets> m_page;
    QList<Outlet> m_chosen;
    QList<Outlet> m_kept;
    bool m_keepMarks = true;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isOnline = true;
    QString m_companyName;
    int m_highlightIndex = 0;
    bool m_isHighlight = false;
    bool m_isActionPaneOpen = false;
    bool m_isSearch = false;
    bool m_isLoadingChooseOutlet = false;

    std::optional<Outlet> m_detail;
    bool m_isLoadingDetail = false;
    QList<OtherFields> m_transactionFields;
    QString m_logoFile;
    QList<CompaniesSettingItem> m_companySettings;
    QHash<QString, QString> m_texts;
    QHash<QString, bool> m_switches;
    QHash<QString, bool> m_loadedSwitches;
    QVariantMap m_phoneNumber;
    QString m_phoneNumberText;
    QString m_receiptFormat;
    bool m_isSimpleReceipt = false;
    bool m_isCompleteReceipt = false;
    bool m_outletLogoSwitch = false;
    bool m_isSeeMore = false;
    bool m_isSaving = false;
    QString m_phoneError;
    QVariantMap m_createTexts;
    quint64 m_generation = 0;
};
