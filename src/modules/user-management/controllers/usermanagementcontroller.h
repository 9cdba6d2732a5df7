#pragma once

#include "core/models/common.h"
#include "records/outlet/outlet.h"
#include "records/user-management/usermanagement.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class UserManagementRepository;
class UserRoleRepository;
class OutletsRepository;
class ProductsRepository;

// The users of the open company: the paged and searched list, the user form (name, e-mail, role
// with its rights, outlets, photo, active switch) with inviting, changing and deleting, and the
// rights cache every access gate reads. One registered instance; registering it makes sure the
// company has a default cashier role.
class UserManagementController : public QObject
{
    Q_OBJECT
    // The gates' cache and the connection.
    Q_PROPERTY(QVariantMap aclCache READ aclCache NOTIFY aclCacheChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    // The list ("user_managements_list").
    Q_PROPERTY(QVariantMap userManagements READ userManagementsVariant NOTIFY userManagementsListChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY userManagementsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY userManagementsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY userManagementsListChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY userManagementsListChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY userManagementsListChanged)
    // The form ("user_managements_form_section").
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(bool isLoadingChoice READ isLoadingChoice NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(bool isEdit READ isEdit WRITE setIsEdit NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString roleName READ roleName NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString outletName READ outletName NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString imagePath READ imagePath NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QString storedPhoto READ storedPhoto NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QVariantMap selectedRole READ selectedRole NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QVariantMap roleList READ roleList NOTIFY userManagementsFormSectionChanged)
    Q_PROPERTY(QVariantMap outlets READ outletsVariant NOTIFY userManagementsFormSectionChanged)
public:
    explicit UserManagementController(QObject *parent = nullptr);
    ~UserManagementController() override;

    // The registered controller; one registered now starts its start-up (the cashier role check).
    static UserManagementController *to(bool permanent = false);
    // Installs the rights cache of the registered controller as the kit's gate provider (at start).
    static void installAccessRights();

    // Start-up: asks for the role named "Cashier" and, when the company has none, creates the
    // default cashier role of the module's asset. Failures are only logged.
    QCoro::Task<> onInit();
    // The default cashier role as shipped.
    static QJsonObject cashierRoleAsset();

    // ---- rights ------------------------------------------------------------------------------
    // Reads key's entry from the stored role ("userRole") into the cache: its value, or null when
    // the role's "acl" lacks the key; the cache is replaced in one step. Completes with the cache.
    // Without a stored role, with one that is no object or has no "acl", it fails and the cache
    // stays as it was.
    QCoro::Task<QVariantMap> isAuthorized(QString key);
    // The same, at once (for callers that cannot wait).
    QVariantMap refreshRight(const QString &key);
    const QVariantMap &aclCache() const { return m_aclCache; }

    // ---- list --------------------------------------------------------------------------------
    // Reads one page into the list; only the latest of overlapping reads is kept. A failure shows
    // its text unless a search had cleared the list.
    QCoro::Task<> get(QueryParam param);
    // Appends the page behind the list's next link.
    QCoro::Task<> loadmore();
    // For the list: page 1 of perPage with the search, not waited for.
    Q_INVOKABLE void load(int perPage, const QString &search = QString());
    // Drops the list (a search starts from nothing).
    Q_INVOKABLE void clearList();
    // More users exist: fewer loaded than the page's count, a next link, no next page loading.
    Q_INVOKABLE bool canLoadMore() const;
    Q_INVOKABLE void askMore();
    Q_INVOKABLE QVariantMap userAt(int index) const;
    // The letter band above row index ("" when the row continues the group above): the name's
    // first letter, upper-cased, so names differing only in case share one band.
    Q_INVOKABLE QString groupLetter(int index) const;

    // ---- form --------------------------------------------------------------------------------
    // Invites the user of the form; on success the page closes with "created". It needs a chosen
    // outlet: without one it warns "field_required" and sends nothing.
    QCoro::Task<> create();
    // Saves the user userId from the form; on success the page closes with "updated".
    QCoro::Task<> edit();
    Q_INVOKABLE void save();
    // Deletes the user; the failure passes on.
    QCoro::Task<> deleteUser(QString id);
    // The confirmed delete of the list: the signed-in user is refused ("cant_delete_user") and
    // nothing is sent; any other starts the delete and reloads page 1, neither waited for.
    Q_INVOKABLE bool confirmDelete(const QVariantMap &user);

    // Fills the form to edit the user: id, name, e-mail, role with the user's rights, the first
    // restricted outlet, the active switch and the first photo as the stored one.
    void setFormData(const UserManagement &user);
    Q_INVOKABLE void setFormData(const QVariantMap &user);
    Q_INVOKABLE void onResetForm();
    // The role chosen in the form: {id, name, acl}.
    Q_INVOKABLE void setSelectedRole(const QVariantMap &role);
    // The invitation's first role: the first role found by the search "Cashier"; nothing changes
    // when none is found or the search fails.
    QCoro::Task<> chooseDefaultRole();
    Q_INVOKABLE void startDefaultRole();
    // The outlets chosen in the form ({id, name, code} each): one restriction each.
    Q_INVOKABLE void setRestrictedDepartments(const QVariantList &outlets);
    // The request body of a create or edit.
    QJsonObject bodyRequest() const;

    // The role chooser of the settings form.
    QCoro::Task<> getUserRoles();
    Q_INVOKABLE void onSelectRole(const QString &name, int index);
    // The outlet chooser of the settings form (one outlet).
    QCoro::Task<> getOutlets();
    Q_INVOKABLE void onSelectOutlet(const QVariantMap &outlet);
    Q_INVOKABLE void onSelectImage(const QString &path);
    Q_INVOKABLE void switchConditionIsActive(bool value);

    // ---- the settings' employee list and form -------------------------------------------------
    // Whether the stored role grants key now; refused when the role cannot be read.
    bool grants(const QString &key);
    // The row's last sign-in as "dd MMMM yyyy" in the current language, "-" when it has none.
    Q_INVOKABLE QString lastLoginText(int index) const;
    // Behind "data_stores.products.create": clears the form, sets edit mode off and opens the
    // employee form; page 1 is read again when the form returned "created".
    QCoro::Task<> addEmployee();
    Q_INVOKABLE void startAddEmployee();
    // Behind "settings.users.invite": fills the form from the user and opens the employee form;
    // page 1 is read again once it is left, whatever its result.
    QCoro::Task<> editEmployee(QVariantMap user);
    Q_INVOKABLE void startEditEmployee(const QVariantMap &user);
    // Behind "settings.users.invite": deletes the user, then reads page 1 and waits for it, then
    // reports employeeDeleted. A failed delete shows its text and reads nothing.
    QCoro::Task<bool> deleteEmployee(QString id);
    Q_INVOKABLE void startDeleteEmployee(const QString &id);
    // The role chooser's roles (getUserRoles), not waited for.
    Q_INVOKABLE void loadRoles();

    // The web sign-in page the invitation mail leads to: the back office's web address and "/auth".
    static QString verificationAddress();

    bool online() const;
    const std::optional<UserManagements> &list() const { return m_users; }
    QVariantMap userManagementsVariant() const;
    int rowCount() const;
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isDeleting() const { return m_isDeleting; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSaving() const { return m_isSaving; }
    bool isLoadingChoice() const { return m_isLoadingChoice; }
    bool isEdit() const { return m_isEdit; }
    void setIsEdit(bool on);
    bool isActive() const { return m_isActive; }
    QString name() const { return m_name; }
    void setName(const QString &text);
    QString email() const { return m_email; }
    void setEmail(const QString &text);
    QString roleName() const { return m_roleName; }
    QString outletName() const { return m_outletName; }
    QString userId() const { return m_userId; }
    QString imagePath() const { return m_imagePath; }
    QString storedPhoto() const { return m_storedPhoto; }
    QString outletId() const { return m_outletId; }
    QVariantMap selectedRole() const { return m_selectedRole; }
    QVariantMap roleList() const { return m_roleList; }
    QVariantMap outletsVariant() const;
    const QList<RestrictedDepartment> &restrictedDepartments() const { return m_restricted; }
    const QJsonArray &attachments() const { return m_attachments; }

signals:
    void aclCacheChanged();
    void onlineChanged();
    // "user_managements_list", "user_managements_form_section", "user_managements_detail"
    void userManagementsListChanged();
    void userManagementsFormSectionChanged();
    void userManagementsDetailChanged();
    // A create or edit was accepted ("created" or "updated"); the page closes next.
    void saved(const QString &result);
    // An employee was deleted and page 1 read again; the confirmation closes.
    void employeeDeleted();

private:
    // Operations that name no channel redraw every view.
    void redraw();
    void redrawForm();
    // Uploads the picked photo and keeps its id; false (and a shown message) when it failed.
    QCoro::Task<bool> uploadPicked();

    std::unique_ptr<UserManagementRepository> m_repository;
    std::unique_ptr<UserRoleRepository> m_roles;
    std::unique_ptr<OutletsRepository> m_outletsRepository;
    std::unique_ptr<ProductsRepository> m_products;

    QVariantMap m_aclCache;
    // The stored role's rights as last read, kept with the text they came from.
    QString m_aclText;
    QJsonObject m_acl;

    std::optional<UserManagements> m_users = UserManagements{};
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isDeleting = false;
    QString m_searchText;
    quint64 m_generation = 0;

    bool m_isSaving = false;
    bool m_isLoadingChoice = false;
    bool m_isEdit = false;
    bool m_isActive = true;
    QString m_name;
    QString m_email;
    QString m_roleName;
    QString m_outletName;
    QString m_outletId;
    QString m_userId;
    QString m_imagePath;
    QString m_storedPhoto;
    QJsonArray m_attachments;
    QVariantMap m_selectedRole;
    QList<RestrictedDepartment> m_restricted;
    QVariantMap m_roleList;
    std::optional<Outlets> m_outlets;
};
