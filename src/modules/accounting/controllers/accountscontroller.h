#pragma once

#include "modules/accounting/repositories/accountrepository.h"
#include "records/account/subclassification.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// The accounts list of the account screens and picker, read from the server when online and from
// the local table when not, and the state of the create and edit forms.
class AccountsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList accounts READ accountsVariant NOTIFY accountsListChanged)
    Q_PROPERTY(int count READ count NOTIFY accountsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY accountsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY accountsListChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY accountSectionChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY accountSectionChanged)
    Q_PROPERTY(QVariantMap selectedSubClassification READ selectedSubClassificationVariant NOTIFY accountSectionChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY accountsListChanged)
    Q_PROPERTY(QString openSlideId READ openSlideId NOTIFY accountsListChanged)
    Q_PROPERTY(bool isKeyboardNavigation READ isKeyboardNavigation WRITE setKeyboardNavigation NOTIFY accountsListChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY accountsListChanged)

public:
    explicit AccountsController(QObject *parent = nullptr);
    // The instance kept for the life of the process under the tag "accounts".
    static AccountsController &to();

    // A first page from the server; a failure shows in a snackbar and leaves the list as it was.
    QCoro::Task<> get(QueryParam param);
    // Every live local row matching the query (page and size are not used); a failure passes on.
    void getLocal(const QueryParam &param);
    // Appends the page the held one links to; nothing is asked when it links to none.
    QCoro::Task<> loadMore();

    Q_INVOKABLE void highlightNextItem(int rows);
    Q_INVOKABLE void highlightPreviousItem();
    Q_INVOKABLE void setOpenSlideId(const QString &id);
    Q_INVOKABLE void switchConditionIsActive(bool active);
    void sendParamSubclassification(const SubClassification &sub);

    // What the screens start without waiting.
    // The list's first load: the server's first page when online, every local row when not.
    Q_INVOKABLE void startFirstLoad();
    // A refresh or search: the held page is emptied and the server's first page read.
    Q_INVOKABLE void startReload(const QString &search = QString());
    // The next page, when the held one has fewer rows than its count and links to one.
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE void startAdd(const QString &name);
    Q_INVOKABLE void startEdit(const QString &name, const QString &id, const QString &code);
    Q_INVOKABLE void startRemove(const QVariantMap &account);
    Q_INVOKABLE void chooseSubClassification(const QVariantMap &sub);
    // The sub-classification sheet over the form; the one tapped there becomes the chosen one.
    Q_INVOKABLE void openSubClassificationSheet();
    // The held row at index, or an empty map past the rows held.
    Q_INVOKABLE QVariantMap accountAt(int index) const;

    QCoro::Task<> initBuilder();
    QCoro::Task<> selectSubClassification();
    static const QString subClassificationSheetPage;

    // Creates an account; the form closes once the server accepted it, and a failed download of
    // the accounts afterwards is reported on its own.
    QCoro::Task<> addData(QString name);
    // Edits an account, keeping its own cash flag and alias.
    QCoro::Task<> editData(QString name, QString id, QString code);
    QCoro::Task<> remove(Account account);

    const Accounts &accounts() const { return m_accounts; }
    int count() const { return int(m_accounts.count); }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isSaving() const { return m_isSaving; }
    bool isActive() const { return m_isActive; }
    const SubClassification &selectedSubClassification() const { return m_selectedSubClassification; }
    int highlightedIndex() const { return m_highlightedIndex; }
    QString openSlideId() const { return m_openSlideId; }
    bool isKeyboardNavigation() const { return m_isKeyboardNavigation; }
    void setKeyboardNavigation(bool on);
    int rowCount() const { return int(m_accounts.results.size()); }

signals:
    void accountsListChanged(); // "accounts_list"
    void accountSectionChanged(); // "account_section"

private:
    QVariantList accountsVariant() const;
    QVariantMap selectedSubClassificationVariant() const;
    // The sub-classification an account is sent with: the chosen one's id and code only.
    SubClassification chosenSubClassification() const;
    // The account being edited as last known: the held list, then the local table.
    std::optional<Account> knownAccount(const QString &id) const;
    void setSaving(bool saving);
    static QueryParam firstPage(int perPage);

    AccountRepository m_repository;
    Accounts m_accounts;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isSaving = false;
    bool m_isActive = true;
    SubClassification m_selectedSubClassification;
    int m_highlightedIndex = 0;
    QString m_openSlideId;
    bool m_isKeyboardNavigation = false;
};
