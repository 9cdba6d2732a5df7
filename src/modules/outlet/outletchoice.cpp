/*
 * Handles a tap on an outlet: outside choice mode it opens the detail page, in choice mode it
 * makes the outlet the current one of the session. handleChooseOutlet loads the outlet through
 * OutletsController, compares it with what the preferences recorded and has the local data wiped
 * when the outlet or company differs. Only if no wipe was needed or it went through is the outlet
 * stored and the first screen opened. The loading flag in OutletsController spans the whole run
 * and keeps a second choice from starting meanwhile.
 */
#include "modules/outlet/outletchoice.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/models/company.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/company/dashboardcalls.h"
#include "modules/notifications/repositories/notificationrepository.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletsettings.h"
#include "platform/platform.h"
#include "platform/pushservice.h"
#include "records/user/user.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "sync/wipeguard.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/wipequestion.h"

#include <QDebug>
#include <QPointer>

OutletChoice &OutletChoice::to()
{
    return *Container::instance().findOrPut<OutletChoice>();
}

void OutletChoice::setMode(const QVariant &argument)
{
    // Only an argument that converts to false turns choice mode on. A missing or null argument,
    // like true, leaves taps opening the detail page.
    m_choiceMode = argument.isValid() && !argument.isNull() && !argument.toBool();
}

void OutletChoice::chooseOutlet(const QVariantMap &outlet)
{
    const Outlet tapped = Outlet::fromJson(QJsonObject::fromVariantMap(outlet));
    if (!m_choiceMode) {
        Navigator::instance().go(QStringLiteral("/outlets_details"), outlet);
        return;
    }
    runDetached(handleChooseOutlet(tapped), QStringLiteral("outlet choice"));
}

QCoro::Task<> OutletChoice::handleChooseOutlet(Outlet tapped, From from)
{
    QPointer<OutletChoice> self(this);
    // The controller is watched separately from this object, since either may be destroyed during
    // a suspension.
    QPointer<OutletsController> outlets(&OutletsController::to());
    // A second tap while a choice is running ends here, before any flag or message is touched.
    if (outlets->isLoadingChooseOutlet())
        co_return;
    Preferences *prefs = Preferences::instance();
    outlets->onChangeLoadingChooseOutlet(true);
    SnackbarQueue::instance()->info(Lang::t(QStringLiteral("loading_outlet_data")), 0, false, true);
    // Taken while the outlet being left is still stored: its documents go up under it only.
    WipeGuard guard(wipeQuestion());
    std::exception_ptr failure;
    // Turns false only when the wipe reports that it was not carried out. That is no error: the
    // code then cleans up without a warning and the recorded outlet stays.
    bool finished = true;
    try {
        co_await outlets->getOutletData(tapped);
        if (!outlets)
            co_return;
        // getOutletData may return without a detail in place; the tapped outlet is used then.
        Outlet outlet = outlets->detailOutlet().value_or(tapped);
        // The outlet written to the preferences thus always has a setting.
        if (!outlet.setting)
            outlet.setting = Setting();
        const Company company = Company::stored().value_or(Company());
        const QString slug = company.company.slug;
        // Detached so that neither a slow nor a failed registration holds up the choice.
        runDetached(NotificationRepository::registerDevice(Flag::login), QStringLiteral("notification service"));
        const QJsonObject user = Json::parseObject(prefs->getString(QStringLiteral("user")).toUtf8());
        if (!PlatformType::isDesktop()) {
            const Platform *platform = Platform::instance();
            PushService *push = PushService::instance();
            push->addTriggers({{QStringLiteral("version"), platform->appVersion()},
                               {QStringLiteral("version_code"), platform->buildNumber()},
                               {QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)}});
            push->sendTags({{QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)},
                            {QStringLiteral("email"), Json::text(user, QStringLiteral("email"))},
                            {QStringLiteral("slug"), company.slug}});
        }
        // Nothing recorded counts as a change: after the company list's Escape the preferences
        // are gone but another company's data may still be stored.
        const bool outletChanged = from == From::Session
                                       ? Json::text(Json::parseObject(prefs->getString(QStringLiteral("outlet")).toUtf8()),
                                                    QStringLiteral("id"))
                                             != outlet.id
                                       : !prefs->contains(QStringLiteral("last_logged_in_dept"))
                                             || prefs->getString(QStringLiteral("last_logged_in_dept")) != outlet.id;
        // The company is compared only when the choice comes from the outlet screen; a choice
        // within a session looks at the outlet id alone.
        const bool companyChanged = from == From::OutletScreen
                                    && (!prefs->contains(QStringLiteral("last_logged_in"))
                                        || prefs->getString(QStringLiteral("last_logged_in")) != slug);
        // Within a session, stored outlet "5" and chosen "5" skip the wipe, while chosen "7" needs
        // it. It must come before the new outlet is written below, because the data still belongs
        // to the old one.
        if (outletChanged || companyChanged) {
            const bool wiped = co_await guard.wipe();
            if (!wiped)
                finished = false;
        }
        if (finished) {
            prefs->setString(QStringLiteral("outlet"), Json::compact(outlet.toJson()));
            inputDataOtherFieldOutletIntoSettingTransaction(tapped);
            // The first screen already speaks the session's language and writes its money.
            co_await CompaniesController::to().loadSessionFormat();
            // Tells the home page whether the outlet or company has changed.
            const bool homeArgument = outletChanged || companyChanged;
            const UserRole role = UserRole::fromJson(Json::parseObject(prefs->getString(QStringLiteral("userRole")).toUtf8()));
            // Cleared before navigating, because the return below skips the shared clean-up at the
            // end.
            if (outlets)
                outlets->onChangeLoadingChooseOutlet(false);
            SnackbarQueue::instance()->closeCurrent();
            // Only a desktop user who is not an administrator, coming from elsewhere than a
            // running session, goes straight to the order screen.
            if (from == From::Session || !PlatformType::isDesktop() || role.role.isAdmin)
                Navigator::instance().clearAndPush(QStringLiteral("/home"), homeArgument);
            else if (self)
                runDetached(goToOrder(), QStringLiteral("order screen"));
            co_return;
        }
    } catch (...) {
        // Kept for later so that a failure and a declined wipe share the same clean-up; only the
        // failure is then shown.
        failure = std::current_exception();
    }
    if (outlets)
        outlets->onChangeLoadingChooseOutlet(false);
    SnackbarQueue::instance()->closeCurrent();
    if (failure) {
        const QString text = failureText(failure);
        qWarning().noquote() << "outlet choice failed:" << text;
        SnackbarQueue::instance()->warning(text);
    }
}

// Starts the settings change, the download and the upload detached, so the order screen opens
// without waiting for them. The dashboard figures are reloaded only after the awaited push has
// finished.
QCoro::Task<> OutletChoice::goToOrder()
{
    runDetached(CompaniesRepository::switchAutoNumberingOff(), QStringLiteral("automatic numbering off"));
    CompaniesController::CompanyChanges inventory;
    inventory.inventory = QStringLiteral("1");
    CompaniesController::to().startUpdateCompanyData(inventory);
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
    runDetached(Upload::postLocalTransaction(), QStringLiteral("upload"));
    co_await Navigator::instance().push(QStringLiteral("/order"));
    DashboardCalls::reloadFigures();
}
