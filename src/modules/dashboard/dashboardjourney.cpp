/*
 * Handles the get-started journey, the info bar and the shortcuts that lead from the dashboard to
 * other pages. The state sits in controller flags that are mirrored in Preferences: a handler
 * changes the flag, emits dashboardSection() so the view follows at once, then stores the
 * preference. The stored copy matters because the controller's get() reads these flags back from
 * Preferences on each load. openJourneyItem() ties the parts together by marking an item as opened
 * and then running the matching shortcut.
 */
#include "modules/dashboard/dashboardscontroller.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "platform/platform.h"
#include "ui/navigation/navigator.h"

#include <QDebug>

void DashboardsController::finishGetStarted()
{
    // Only the flag in memory changes here; checkEmptyData() works it out again on the next load.
    // The empty channel makes refresh() emit the signals of all the dashboard's sections.
    m_isEmpty = false;
    refresh(QString());
}

void DashboardsController::toggleJourney()
{
    // The expanded state is not stored, so it lasts as long as this controller.
    m_isJourneyExpanded = !m_isJourneyExpanded;
    emit dashboardSection();
}

void DashboardsController::closeInfoBar()
{
    // The bar goes at once; the preference keeps it closed until the next sign-out.
    m_hideInfoBar = true;
    emit dashboardSection();
    Preferences::instance()->setBool(QStringLiteral("hideInfoBar"), true);
}

void DashboardsController::openBackOffice()
{
    const QUrl address(InstallSettings::instance().value(QStringLiteral("app"), QStringLiteral("WEB_BACKOFFICE_URL")));
    Platform *platform = Platform::instance();
    // An address the system refuses, or fails to open, gets the same warning.
    if (address.isEmpty() || !platform->canLaunchUrl(address) || !platform->launchUrl(address))
        Notifier::instance()->warning(QStringLiteral("Tidak bisa membuka website"));
}

void DashboardsController::goToTransactionSetting()
{
    SettingController::to()->selectedItems(3, true);
}

void DashboardsController::goToPromoData()
{
    Preferences *prefs = Preferences::instance();
    prefs->setBool(QStringLiteral("isModalStartPromoClosed"), true);
    // The promo controller gets the stored tour flag before the navigation, so its state is set by
    // the time the page is asked for.
    PromoDataController::to()->setIsPromoDataListTourClosed(prefs->getBool(QStringLiteral("isPromoDataListTourClosed")));
    Navigator::instance().go(QStringLiteral("/promo_data"));
}

void DashboardsController::goToPrinterSetting()
{
    // The printer list hands the flag on to its form, which starts its own tour.
    Navigator::instance().go(QStringLiteral("/printer"), QVariantMap{{QStringLiteral("isFromGetStarted"), true}});
}

void DashboardsController::openJourneyItem(const QString &key)
{
    // The branches only choose the flag, the preference key and the action; the shared code below
    // applies them, so each item is marked in the same order. A new item needs all three.
    bool DashboardsController::*mark = nullptr;
    QString preference;
    std::function<void()> action;
    if (key == u"opening_balance") {
        mark = &DashboardsController::m_isOpeningBalanceJourneyOpened;
        preference = QStringLiteral("isOpeningBalanceJourneyOpened");
        action = [this] { handleModalCashier(true); };
    } else if (key == u"printer") {
        mark = &DashboardsController::m_isSetPrinterJourneyOpened;
        preference = QStringLiteral("isSetPrinterJourneyOpened");
        action = [this] { goToPrinterSetting(); };
    } else if (key == u"promo") {
        mark = &DashboardsController::m_isPromoJourneyOpened;
        preference = QStringLiteral("isPromoJourneyOpened");
        action = [this] { goToPromoData(); };
    } else if (key == u"transaction") {
        mark = &DashboardsController::m_isSetTransactionJourneyOpened;
        preference = QStringLiteral("isSetTransactionJourneyOpened");
        action = [this] { goToTransactionSetting(); };
    } else {
        // An unknown key leaves before anything is marked or stored; going on would write through
        // a null member pointer.
        qWarning() << "journey: no item" << key;
        return;
    }
    Preferences *prefs = Preferences::instance();
    // The mark and its preference are in place before the item's page opens.
    this->*mark = true;
    emit dashboardSection();
    prefs->setBool(preference, true);
    // This item also resets the completed flag, both in memory and in the preference; with the
    // memory alone, the next get() would bring back the stored value.
    if (key == u"transaction") {
        m_isGetStartedCompleted = false;
        emit dashboardSection();
        prefs->setBool(QStringLiteral("isGetStartedCompleted"), false);
    }
    action();
}

void DashboardsController::closeJourneyTour()
{
    // get() loads this flag from the same preference, so the closed tour stays closed after a
    // reload.
    m_isJourneyTourClosed = true;
    emit dashboardSection();
    Preferences::instance()->setBool(QStringLiteral("isJourneyTourClosed"), true);
}
