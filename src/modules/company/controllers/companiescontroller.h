#pragma once

#include "core/gfunction/companyformat.h"
#include "core/models/common.h"
#include "core/models/company.h"
#include "records/outlet/outlet.h"
#include "records/reference/currency.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class CompaniesRepository;
class OutletsRepository;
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

signals:
    // "companies_list"
    void companiesListChanged();
    // "setting_company"
    void settingCompanyChanged();

private:
    // List and choice.
    std::unique_ptr<CompaniesRepository> m_companiesRepo;
    std::unique_ptr<OutletsRepository> m_outletsRepo;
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
};
