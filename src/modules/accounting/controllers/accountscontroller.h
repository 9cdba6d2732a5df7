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

signals:
    void accountsListChanged(); // "accounts_list"
    void accountSectionChanged(); // "account_section"

private:
    QVariantList accountsVariant() const;
    QVariantMap selectedSubClassificationVariant() const;
    // The sub-classification an account is sent with: the chosen one's id and code only.
    QJsonObject chosenSubClassification() const;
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
};
