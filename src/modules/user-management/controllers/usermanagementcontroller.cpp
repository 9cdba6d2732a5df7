/*
 * Keeps the user list, the user form and the rights cache as one state object, and talks to the
 * server through its repositories. An operation typically sets a busy flag, emits change signals,
 * waits for a repository, checks through a QPointer that the controller still exists, then clears
 * the flag and signals again. The form fields feed one request body, used by both inviting and
 * editing, and a picked photo has to be uploaded before that body is built. The methods named
 * start, load or ask launch such operations without waiting. Rights come from the role text in the
 * preferences and are parsed again only when that text changes.
 */
#include "modules/user-management/controllers/usermanagementcontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/product/repositories/productsrepository.h"
#include "modules/user-management/repositories/usermanagementrepository.h"
#include "modules/user-role/repositories/userrolerepository.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/accessrights.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>

namespace {

const QString kUserRole = QStringLiteral("userRole");

// What the kit's gates read: the cache of the registered controller.
class ControllerRights : public AccessRightsProvider
{
public:
    // Uses find, not to(), so merely reading a right never registers a controller or starts the
    // cashier role check. Without a controller the answer is an invalid variant, the same as for a
    // key that was not read yet.
    QVariant cached(const QString &key) const override
    {
        const UserManagementController *c = Container::instance().find<UserManagementController>();
        return c ? c->aclCache().value(key) : QVariant();
    }
    void refresh(const QString &key) override
    {
        try {
            // Unlike cached, this goes through to() and so may register the controller.
            // refreshRight throws when the role is missing or malformed, and the catch keeps that
            // away from the gate that asked.
            UserManagementController::to()->refreshRight(key);
        } catch (const std::exception &e) {
            // Nothing is shown: the gate keeps refusing, or keeps an earlier value.
            qCDebug(lcApp).noquote() << "rights of " + key + ": " + QString::fromUtf8(e.what());
        }
    }
};

// Validity is compared as well because QJsonValue::fromVariant turns both an invalid variant and a
// null one into JSON null. Without it, a key read for the first time and found missing would look
// unchanged, and refreshRight would not report it.
bool sameEntry(const QVariant &a, const QVariant &b)
{
    return a.isValid() == b.isValid() && QJsonValue::fromVariant(a) == QJsonValue::fromVariant(b);
}

// The text shown for a failed save; a refused request (400) was shown by the request layer.
std::optional<QString> saveFailureText(std::exception_ptr failure)
{
    // An exception_ptr can only be inspected by rethrowing it. Code 400 returns nullopt, so the
    // caller shows nothing; any other failure falls out of the handlers and gets its text below.
    try {
        std::rethrow_exception(failure);
    } catch (const ServerError &e) {
        if (e.error().code == 400)
            return std::nullopt;
    } catch (...) {
    }
    return failureText(failure);
}

QueryParam firstPage()
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = QString();
    return param;
}

const QString kInvite = QStringLiteral("settings.users.invite");
const QString kCreate = QStringLiteral("data_stores.products.create");

// A missing id becomes an empty string, so the object has its "id" key in either case.
QJsonObject ids(const std::optional<QString> &id)
{
    return QJsonObject{{QStringLiteral("id"), id.value_or(QString())}};
}

} // namespace

UserManagementController::UserManagementController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<UserManagementRepository>())
    , m_roles(std::make_unique<UserRoleRepository>())
    , m_outletsRepository(std::make_unique<OutletsRepository>())
    , m_products(std::make_unique<ProductsRepository>())
{
    // Registered here so that onSelectImage can find the panel controller later.
    Container::instance().findOrPut<PanelGlobalController>();
    // The app registers the reachability controller at start; none counts as offline.
    if (ConnectivityController *connectivity = Container::instance().find<ConnectivityController>())
        connect(connectivity, &ConnectivityController::changed, this, &UserManagementController::onlineChanged);
}

// Defined here and not in the header, where the repositories are only forward declared: unique_ptr
// needs their complete types to delete them.
UserManagementController::~UserManagementController() = default;

// Finds first and then registers, and compares the two pointers. With nothing registered, find
// gives null, the pointers differ and onInit starts; on later calls both are the same object and
// nothing is started again.
UserManagementController *UserManagementController::to(bool permanent)
{
    Container &c = Container::instance();
    UserManagementController *registered = c.find<UserManagementController>();
    UserManagementController *made = c.findOrPut<UserManagementController>(permanent);
    if (made != registered)
        runDetached(made->onInit(), QStringLiteral("default cashier role"));
    return made;
}

void UserManagementController::installAccessRights()
{
    // Static, so the address handed to AccessRights stays valid after this function returns. The
    // object holds no state of its own and looks the controller up on each call.
    static ControllerRights rights;
    AccessRights::install(&rights);
}

// Returns an empty object when the resource cannot be opened; text that does not parse as a JSON
// object also ends as an empty one.
QJsonObject UserManagementController::cashierRoleAsset()
{
    QFile file(QStringLiteral(":/user-management/cashier_role.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QCoro::Task<> UserManagementController::onInit()
{
    try {
        QueryParam param;
        param.page = 1;
        param.perPage = 10;
        param.filter = QStringLiteral("&name=Cashier");
        param.search = QString();
        const UserRoles found = co_await m_roles->get(param);
        // An answer without a count is treated like a count of 0, so the role is created in that
        // case too.
        if (found.count.value_or(0) == 0) {
            const Roles role = Roles::fromJson(cashierRoleAsset());
            co_await m_roles->create(role);
        }
    } catch (const std::exception &e) {
        qCDebug(lcApp).noquote() << "default cashier role: " + QString::fromUtf8(e.what());
    }
}

// ---- rights ------------------------------------------------------------------------------------

QVariantMap UserManagementController::refreshRight(const QString &key)
{
    Preferences *prefs = Preferences::instance();
    // The checks throw before any member is assigned, so a failed refresh leaves the cache and the
    // parsed rights untouched.
    if (!prefs->contains(kUserRole))
        throw std::runtime_error("no stored role");
    const QString text = prefs->getString(kUserRole);
    // The parsed rights are reused while the stored text stays the same, so asking for ten keys in
    // a row parses once. The null test forces the first parse even for an empty text, since Qt
    // compares a null and an empty QString as equal.
    if (m_aclText.isNull() || text != m_aclText) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (!doc.isObject())
            throw std::runtime_error("the stored role is not an object");
        const QJsonValue acl = doc.object().value(QStringLiteral("acl"));
        if (!acl.isObject())
            throw std::runtime_error("the stored role has no rights");
        m_acl = acl.toObject();
        // Set only after both checks passed. A malformed text is therefore never remembered as
        // read, and the next call parses it and throws again.
        m_aclText = text;
    }
    const auto found = m_acl.constFind(key);
    // A missing key is stored as a valid variant holding null, which keeps "read, but not in the
    // role" apart from "never read", for which the cache has no entry.
    const QVariant entry = found == m_acl.constEnd() ? QVariant::fromValue(nullptr) : found->toVariant();
    const bool changed = !sameEntry(m_aclCache.value(key), entry);
    QVariantMap copy = m_aclCache;
    copy.insert(key, entry);
    m_aclCache.swap(copy);
    // Emitted on each successful refresh, even with an equal entry, whereas the gates below are
    // told only when the entry differs. The cache is already swapped at this point, so listeners
    // see the new value.
    emit aclCacheChanged();
    if (changed)
        AccessRights::instance()->entryChanged(key, entry);
    return m_aclCache;
}

// An exception from refreshRight is carried by the task and reaches whoever awaits it. The key is
// taken by value, so the coroutine owns its copy.
QCoro::Task<QVariantMap> UserManagementController::isAuthorized(QString key)
{
    // The preferences are read at once: the whole refresh runs without a wait.
    QVariantMap cache = refreshRight(key);
    co_return cache;
}

// ---- list --------------------------------------------------------------------------------------

bool UserManagementController::online() const
{
    const ConnectivityController *connectivity = Container::instance().find<ConnectivityController>();
    return connectivity && connectivity->isConnected();
}

// The flags are spread over the list and form signals, for example isDeleting on the list and
// isLoadingChoice on the form, so emitting all three signals covers whichever flag the caller
// changed.
void UserManagementController::redraw()
{
    emit userManagementsListChanged();
    emit userManagementsFormSectionChanged();
    emit userManagementsDetailChanged();
}

void UserManagementController::redrawForm()
{
    emit userManagementsFormSectionChanged();
}

QCoro::Task<> UserManagementController::get(QueryParam param)
{
    QPointer<UserManagementController> self(this);
    // Each read takes a new number. If read 1 is still waiting when read 2 starts, the member
    // becomes 2, and answer 1 then finds 1 != 2 and leaves without touching the list or
    // m_isLoading, which now belong to read 2.
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    redraw();
    std::exception_ptr failure;
    UserManagements page;
    try {
        page = co_await m_repository->get(param);
    } catch (...) {
        failure = std::current_exception();
    }
    // A later read took over; its answer is the one shown.
    if (!self || generation != m_generation)
        co_return;
    m_isLoading = false;
    if (failure) {
        // After clearList there is no list object and the failure stays silent. A list that is
        // merely empty still exists, so there the text is shown. On failure the rows shown before
        // are kept.
        if (m_users)
            Notifier::instance()->warning(failureText(failure));
    } else {
        m_users = page;
    }
    redraw();
}

QCoro::Task<> UserManagementController::loadmore()
{
    if (!m_users || !m_users->links.next || m_users->links.next->isEmpty())
        co_return;
    QPointer<UserManagementController> self(this);
    // Copied without counting up, because a next page does not replace a running read; it only has
    // to notice one that started meanwhile.
    const quint64 generation = m_generation;
    // Copied because the list it comes from can be replaced or dropped during the wait.
    const QString next = *m_users->links.next;
    m_isLoadingMore = true;
    std::exception_ptr failure;
    UserManagements more;
    try {
        more = co_await m_repository->loadmore(next);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before the generation is compared, so a page that is thrown away still allows the
    // next one to be asked for.
    m_isLoadingMore = false;
    if (failure) {
        Notifier::instance()->warning(failureText(failure));
    } else if (m_users && generation == m_generation) {
        // The links come from the new page, so the following call continues after it and does not
        // fetch the same page again.
        m_users->links = more.links;
        m_users->count = more.count;
        m_users->pageContext = more.pageContext;
        QList<UserManagement> rows = m_users->results.value_or(QList<UserManagement>());
        rows.append(more.results.value_or(QList<UserManagement>()));
        m_users->results = rows;
    }
    emit userManagementsListChanged();
}

void UserManagementController::load(int perPage, const QString &search)
{
    QueryParam param;
    param.page = 1;
    param.perPage = perPage;
    param.search = search;
    runDetached(get(param), QStringLiteral("user list"));
}

void UserManagementController::clearList()
{
    // Resetting the optional is more than emptying the rows: it silences a failing get and makes a
    // waiting loadmore drop its page.
    m_users.reset();
    emit userManagementsListChanged();
}

bool UserManagementController::canLoadMore() const
{
    if (!m_users || m_isLoadingMore)
        return false;
    const bool hasNext = m_users->links.next && !m_users->links.next->isEmpty();
    // With 10 rows loaded, a count of 25 and a next link this is true; with 25 rows it is false
    // even if a link is still given.
    return hasNext && rowCount() < m_users->count;
}

void UserManagementController::askMore()
{
    // This check is what prevents two next pages at once, since loadmore itself does not look at
    // m_isLoadingMore.
    if (canLoadMore())
        runDetached(loadmore(), QStringLiteral("user list next page"));
}

int UserManagementController::rowCount() const
{
    // Gives 0 both without a list and for a list without results. The row accessors test their
    // index against it, which is why they may dereference both optionals afterwards.
    return m_users && m_users->results ? int(m_users->results->size()) : 0;
}

QVariantMap UserManagementController::userAt(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    return m_users->results->at(index).toJson().toVariantMap();
}

QString UserManagementController::groupLetter(int index) const
{
    if (index < 0 || index >= rowCount())
        return QString();
    // For the names "adam", "Anna" and "Bob" the rows give "A", "" and "B". Only the row directly
    // before is compared, so the bands rely on the list arriving sorted by name.
    const auto letter = [this](int i) { return m_users->results->at(i).name.value_or(QString()).left(1).toUpper(); };
    const QString own = letter(index);
    return index == 0 || letter(index - 1) != own ? own : QString();
}

QVariantMap UserManagementController::userManagementsVariant() const
{
    return m_users ? m_users->toJson().toVariantMap() : QVariantMap();
}

void UserManagementController::setSearchText(const QString &text)
{
    // Only stores the text and signals; reading the matching users is a separate call to load.
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit userManagementsListChanged();
}

// ---- form --------------------------------------------------------------------------------------

QString UserManagementController::verificationAddress()
{
    return InstallSettings::instance().value(QStringLiteral("app"), QStringLiteral("WEB_BACKOFFICE_URL"))
           + QStringLiteral("/auth");
}

QJsonObject UserManagementController::bodyRequest() const
{
    QJsonArray restricted;
    for (const RestrictedDepartment &d : m_restricted)
        restricted.append(ids(d.id));
    // The outlet list wins, and the single outlet counts only when that list is empty. With no
    // list and outlet id "o1" the result is one entry, {"id": "o1"}.
    if (restricted.isEmpty() && !m_outletId.isEmpty())
        restricted.append(ids(m_outletId));
    // A role without rights is sent as an explicit JSON null, so the "acl" key is present in the
    // body either way.
    const QVariant acl = m_selectedRole.value(QStringLiteral("acl"));
    QJsonObject body{
        {QStringLiteral("acl"), acl.isValid() && !acl.isNull() ? QJsonValue(QJsonObject::fromVariantMap(acl.toMap()))
                                                               : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("email"), m_email},
        {QStringLiteral("name"), m_name},
        {QStringLiteral("is_active"), m_isActive},
        {QStringLiteral("is_super_admin"), false},
        {QStringLiteral("redirect_verification_mail"), verificationAddress()},
        {QStringLiteral("restricted_departments"), restricted},
        {QStringLiteral("role"), QJsonObject{{QStringLiteral("id"), m_selectedRole.value(QStringLiteral("id")).toString()},
                                             {QStringLiteral("name"), m_selectedRole.value(QStringLiteral("name")).toString()}}},
    };
    // Without a newly uploaded photo the key is left out of the body altogether.
    if (!m_attachments.isEmpty())
        body.insert(QStringLiteral("attachments"), m_attachments);
    return body;
}

QCoro::Task<bool> UserManagementController::uploadPicked()
{
    QPointer<UserManagementController> self(this);
    // Copied into the coroutine so that the path passed to the upload does not depend on the
    // member during the wait.
    const QString path = m_imagePath;
    std::exception_ptr failure;
    AttachmentModel uploaded;
    try {
        uploaded = co_await m_products->uploadProductImage(path);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        Notifier::instance()->warning(failureText(failure));
        co_return false;
    }
    // The id goes into m_attachments, where bodyRequest picks it up. Callers must therefore build
    // the body after this task has completed.
    m_attachments.append(ids(uploaded.id));
    // Uploaded once: a retried save sends the same photo without uploading it again.
    m_imagePath.clear();
    co_return true;
}

QCoro::Task<> UserManagementController::create()
{
    // Without an outlet the invitation would open every outlet to the new user.
    if (m_restricted.isEmpty() && m_outletId.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("field_required")));
        co_return;
    }
    QPointer<UserManagementController> self(this);
    // Set before the first wait, so the upload is covered too and save refuses a second start.
    // Each way out that still has a live controller has to clear it, or the form could not be
    // saved again.
    m_isSaving = true;
    redrawForm();
    if (!m_imagePath.isEmpty()) {
        const bool uploaded = co_await uploadPicked();
        if (!self)
            co_return;
        if (!uploaded) {
            m_isSaving = false;
            redrawForm();
            co_return;
        }
    }
    // Built only now, so that it contains the attachment id of the upload above.
    const QJsonObject body = bodyRequest();
    std::exception_ptr failure;
    try {
        co_await m_repository->create(body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before the outcome is looked at, so a failed invitation leaves a filled form that
    // can be sent again.
    m_isSaving = false;
    redrawForm();
    if (failure) {
        if (const std::optional<QString> text = saveFailureText(failure))
            Notifier::instance()->warning(*text);
        co_return;
    }
    // Emitted before the page closes. The result passed to close is what addEmployee compares to
    // decide whether to read the list again.
    emit saved(QStringLiteral("created"));
    Navigator::instance().close(QStringLiteral("created"));
}

QCoro::Task<> UserManagementController::edit()
{
    // Without an id there is no user to address, so nothing is sent and no flag changes.
    if (m_userId.isEmpty())
        co_return;
    QPointer<UserManagementController> self(this);
    m_isSaving = true;
    redrawForm();
    if (!m_imagePath.isEmpty()) {
        const bool uploaded = co_await uploadPicked();
        if (!self)
            co_return;
        if (!uploaded) {
            m_isSaving = false;
            redrawForm();
            co_return;
        }
    }
    const QJsonObject body = bodyRequest();
    // Kept locally because the form can be filled for another user while the request runs.
    const QString id = m_userId;
    std::exception_ptr failure;
    try {
        co_await m_repository->edit(body, id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isSaving = false;
    redrawForm();
    if (failure) {
        if (const std::optional<QString> text = saveFailureText(failure))
            Notifier::instance()->warning(*text);
        co_return;
    }
    emit saved(QStringLiteral("updated"));
    Navigator::instance().close(QStringLiteral("updated"));
}

void UserManagementController::save()
{
    // QCoro tasks run at once up to their first real wait, so m_isSaving is already set when the
    // first call returns, and a quick second click ends here.
    if (m_isSaving)
        return;
    if (m_isEdit)
        runDetached(edit(), QStringLiteral("user edit"));
    else
        runDetached(create(), QStringLiteral("user invitation"));
}

QCoro::Task<> UserManagementController::deleteUser(QString id)
{
    QPointer<UserManagementController> self(this);
    m_isDeleting = true;
    redraw();
    try {
        co_await m_repository->remove(id);
    } catch (...) {
        if (self) {
            m_isDeleting = false;
            redraw();
        }
        // Passed on after the flag is cleared, so the caller decides what to show; deleteEmployee
        // turns it into a warning.
        throw;
    }
    if (!self)
        co_return;
    m_isDeleting = false;
    redraw();
}

bool UserManagementController::confirmDelete(const QVariantMap &user)
{
    const QString id = user.value(QStringLiteral("id")).toString();
    const QJsonObject signedIn = Json::parseObject(Preferences::instance()->getString(kUserRole).toUtf8());
    if (signedIn.value(QStringLiteral("id")).toString() == id) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("cant_delete_user")));
        return false;
    }
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine. Captures would live in the lambda object, which is gone once this function
    // returns while the task still waits. If the delete fails, the exception leaves here and the
    // list is not read again.
    auto run = [](QPointer<UserManagementController> self, QString id) -> QCoro::Task<> {
        co_await self->deleteUser(id);
        // The list is read again once the server has dropped the user.
        if (self) {
            QueryParam param;
            param.page = 1;
            param.perPage = 10;
            param.search = QString();
            co_await self->get(param);
        }
    };
    runDetached(run(QPointer<UserManagementController>(this), id), QStringLiteral("user delete"));
    return true;
}

void UserManagementController::setFormData(const UserManagement &user)
{
    m_isEdit = true;
    m_userId = user.id.value_or(QString());
    m_imagePath.clear();
    // Emptied so that photos uploaded for a previously opened user are not sent with this one. The
    // existing photo is kept only as an address for display.
    m_attachments = QJsonArray();
    m_storedPhoto = user.attachments.isEmpty() ? QString() : user.attachments.first().url.value_or(QString());
    m_name = user.name.value_or(QString());
    m_email = user.email.value_or(QString());
    const UserManagement::Role role = user.role.value_or(UserManagement::Role());
    m_roleName = role.name.value_or(QString());
    // The rights are the user's own, not those of the role, so saving without choosing another
    // role sends them back unchanged.
    m_selectedRole = QVariantMap{{QStringLiteral("id"), role.id.value_or(QString())},
                                 {QStringLiteral("name"), m_roleName},
                                 {QStringLiteral("acl"), user.acl ? QVariant(user.acl->toVariantMap()) : QVariant()}};
    // The whole outlet list is kept although only the first outlet's name is shown. For a user
    // with three outlets, an untouched save still sends all three.
    m_restricted = user.restrictedDepartments;
    const RestrictedDepartment first = m_restricted.isEmpty() ? RestrictedDepartment() : m_restricted.first();
    m_outletName = first.name.value_or(QString());
    m_outletId = first.id.value_or(QString());
    m_isActive = user.isActive.value_or(true);
    redraw();
}

void UserManagementController::setFormData(const QVariantMap &user)
{
    try {
        // The conversion finishes before the other overload assigns a field, so data that cannot
        // be read leaves the form as it was.
        setFormData(UserManagement::fromJson(QJsonObject::fromVariantMap(user)));
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "user form: " + QString::fromUtf8(e.what());
    }
}

// Does not touch m_isEdit; addEmployee switches that off separately. Dropping the attachments
// keeps an earlier upload out of the next invitation.
void UserManagementController::onResetForm()
{
    m_selectedRole.clear();
    m_roleName.clear();
    m_name.clear();
    m_email.clear();
    m_outletName.clear();
    m_outletId.clear();
    m_restricted.clear();
    m_imagePath.clear();
    m_storedPhoto.clear();
    m_userId.clear();
    m_attachments = QJsonArray();
    redraw();
}

void UserManagementController::setSelectedRole(const QVariantMap &role)
{
    // Rebuilt with exactly these three keys, so other fields of a role record do not get into
    // selectedRole.
    m_selectedRole = QVariantMap{{QStringLiteral("id"), role.value(QStringLiteral("id")).toString()},
                                 {QStringLiteral("name"), role.value(QStringLiteral("name")).toString()},
                                 {QStringLiteral("acl"), role.value(QStringLiteral("acl"))}};
    m_roleName = role.value(QStringLiteral("name")).toString();
    redrawForm();
}

QCoro::Task<> UserManagementController::chooseDefaultRole()
{
    QPointer<UserManagementController> self(this);
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = QStringLiteral("Cashier");
    UserRoles found;
    try {
        found = co_await m_roles->get(param);
    } catch (const std::exception &e) {
        qCDebug(lcApp).noquote() << "default role of the form: " + QString::fromUtf8(e.what());
        co_return;
    }
    if (self && found.size() > 0)
        setSelectedRole(found.results->first().toJson().toVariantMap());
}

void UserManagementController::startDefaultRole()
{
    runDetached(chooseDefaultRole(), QStringLiteral("default role of the form"));
}

void UserManagementController::setRestrictedDepartments(const QVariantList &outlets)
{
    m_restricted.clear();
    for (const QVariant &v : outlets)
        m_restricted.append(RestrictedDepartment::fromJson(QJsonObject::fromVariantMap(v.toMap())));
    // The first outlet supplies the id while the name joins all of them: "North" and "South" give
    // the id of "North" and the text "North, South". An empty choice clears both, after which
    // create refuses to send.
    const RestrictedDepartment first = m_restricted.isEmpty() ? RestrictedDepartment() : m_restricted.first();
    m_outletId = first.id.value_or(QString());
    QStringList names;
    for (const RestrictedDepartment &d : m_restricted)
        names << d.name.value_or(QString());
    m_outletName = names.join(QStringLiteral(", "));
    redrawForm();
}

QCoro::Task<> UserManagementController::getUserRoles()
{
    QPointer<UserManagementController> self(this);
    m_isLoadingChoice = true;
    redraw();
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = QString();
    UserRoles page;
    try {
        page = co_await m_roles->get(param);
    } catch (...) {
        if (self) {
            m_isLoadingChoice = false;
            redraw();
        }
        throw;
    }
    if (!self)
        co_return;
    const QJsonObject json = page.toJson();
    // Only these three parts of the page are kept; onSelectRole later looks its index up in
    // "results".
    m_roleList = QVariantMap{{QStringLiteral("count"), json.value(QStringLiteral("count")).toVariant()},
                             {QStringLiteral("links"), json.value(QStringLiteral("links")).toVariant()},
                             {QStringLiteral("results"), json.value(QStringLiteral("results")).toVariant()}};
    m_isLoadingChoice = false;
    redraw();
}

void UserManagementController::onSelectRole(const QString &name, int index)
{
    const QVariantList results = m_roleList.value(QStringLiteral("results")).toList();
    // The list may have been loaded anew or never, so an index outside it is ignored.
    if (index < 0 || index >= results.size())
        return;
    const QVariantMap role = results.at(index).toMap();
    setSelectedRole(QVariantMap{{QStringLiteral("id"), role.value(QStringLiteral("id"))},
                                {QStringLiteral("name"), role.value(QStringLiteral("name"))},
                                {QStringLiteral("acl"), role.value(QStringLiteral("acl"))}});
    // Set after setSelectedRole, which writes the role's own name here. The form shows the given
    // name, while the request still sends the name in m_selectedRole.
    m_roleName = name;
    redraw();
}

QCoro::Task<> UserManagementController::getOutlets()
{
    QPointer<UserManagementController> self(this);
    m_isLoadingChoice = true;
    redraw();
    QueryParam param;
    param.page = 1;
    // Only this one page is read, so the chooser offers at most the outlets that fit in it.
    param.perPage = 500;
    param.search = QString();
    Outlets page;
    try {
        page = co_await m_outletsRepository->get(param);
    } catch (...) {
        if (self) {
            m_isLoadingChoice = false;
            redraw();
        }
        throw;
    }
    if (!self)
        co_return;
    m_outlets = page;
    m_isLoadingChoice = false;
    redraw();
}

QVariantMap UserManagementController::outletsVariant() const
{
    return m_outlets ? m_outlets->toJson().toVariantMap() : QVariantMap();
}

void UserManagementController::onSelectOutlet(const QVariantMap &outlet)
{
    Navigator::instance().close();
    // Must be emptied, because bodyRequest prefers this list and would otherwise send the earlier
    // outlets in place of the one just chosen.
    m_restricted.clear();
    m_outletId = outlet.value(QStringLiteral("id")).toString();
    m_outletName = outlet.value(QStringLiteral("name")).toString();
    redraw();
}

void UserManagementController::onSelectImage(const QString &path)
{
    // Only the path is kept here; the upload happens during create or edit.
    m_imagePath = path;
    redraw();
    if (PanelGlobalController *panel = Container::instance().find<PanelGlobalController>())
        panel->setPanelOpen(QString());
}

void UserManagementController::switchConditionIsActive(bool value)
{
    m_isActive = value;
    redrawForm();
    qCDebug(lcApp).noquote() << "CHEKED IS ACTIVE STATUS = " + QString::fromLatin1(value ? "true" : "false");
}

void UserManagementController::setIsEdit(bool on)
{
    if (on == m_isEdit)
        return;
    m_isEdit = on;
    redrawForm();
}

void UserManagementController::setName(const QString &text)
{
    // Skipping equal text stops a field bound in both directions from triggering another round of
    // signals with its own value.
    if (text == m_name)
        return;
    m_name = text;
    redrawForm();
}

void UserManagementController::setEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    redrawForm();
}

// ---- the settings' employee list and form ------------------------------------------------------

bool UserManagementController::grants(const QString &key)
{
    try {
        // refreshRight returns the updated cache, so the answer rests on the role stored now and
        // also brings the gates up to date.
        return AccessRights::isGranted(refreshRight(key).value(key));
    } catch (const std::exception &e) {
        qCDebug(lcApp).noquote() << "rights of " + key + ": " + QString::fromUtf8(e.what());
        return false;
    }
}

QString UserManagementController::lastLoginText(int index) const
{
    if (index < 0 || index >= rowCount())
        return QStringLiteral("-");
    const std::optional<QDateTime> &at = m_users->results->at(index).lastLogin;
    if (!at || !at->isValid())
        return QStringLiteral("-");
    // Converted to local time first, since the calendar day can differ: 23:30 UTC is already the
    // next day in a zone at UTC+7.
    return GFunction::formatDate(at->toLocalTime(), QStringLiteral("dd MMMM yyyy"));
}

QCoro::Task<> UserManagementController::addEmployee()
{
    if (!grants(kCreate)) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("dont_have_permission")));
        co_return;
    }
    QPointer<UserManagementController> self(this);
    // The form is emptied before the page opens, since the page shows this controller's fields.
    onResetForm();
    setIsEdit(false);
    // Resumes when the form page is left, with the value given to close. Leaving without saving
    // gives something other than "created" and the list is not read again.
    const QVariant result = co_await Navigator::instance().push(QStringLiteral("/access_rights_form"));
    if (self && result.toString() == QLatin1String("created"))
        co_await self->get(firstPage());
}

void UserManagementController::startAddEmployee()
{
    runDetached(addEmployee(), QStringLiteral("employee invitation"));
}

QCoro::Task<> UserManagementController::editEmployee(QVariantMap user)
{
    if (!grants(kInvite)) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("dont_have_permission")));
        co_return;
    }
    QPointer<UserManagementController> self(this);
    setFormData(user);
    co_await Navigator::instance().push(QStringLiteral("/access_rights_form"));
    if (self)
        co_await self->get(firstPage());
}

void UserManagementController::startEditEmployee(const QVariantMap &user)
{
    runDetached(editEmployee(user), QStringLiteral("employee edit"));
}

QCoro::Task<bool> UserManagementController::deleteEmployee(QString id)
{
    if (!grants(kInvite)) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("dont_have_permission")));
        co_return false;
    }
    QPointer<UserManagementController> self(this);
    std::exception_ptr failure;
    try {
        // deleteUser has already cleared its flag and signalled by the time its exception arrives
        // here.
        co_await deleteUser(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        Notifier::instance()->warning(failureText(failure));
        co_return false;
    }
    // get handles its own read failures and does not throw them, so employeeDeleted follows even
    // when the list could not be refreshed.
    co_await get(firstPage());
    if (!self)
        co_return false;
    emit employeeDeleted();
    co_return true;
}

void UserManagementController::startDeleteEmployee(const QString &id)
{
    // deleteUser sets this flag before its first wait, so a second confirmation during a running
    // delete is dropped.
    if (m_isDeleting)
        return;
    auto run = [](QPointer<UserManagementController> self, QString id) -> QCoro::Task<> {
        if (self)
            co_await self->deleteEmployee(id);
    };
    runDetached(run(QPointer<UserManagementController>(this), id), QStringLiteral("employee delete"));
}

void UserManagementController::loadRoles()
{
    // getUserRoles passes its failure on after clearing its loading flag, so here it ends up with
    // runDetached.
    runDetached(getUserRoles(), QStringLiteral("roles of the employee form"));
}
