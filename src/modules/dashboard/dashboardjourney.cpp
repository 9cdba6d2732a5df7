#include "modules/dashboard/dashboardscontroller.h"

void DashboardsController::finishGetStarted()
{
    m_isEmpty = false;
    refresh(QString());
}

void DashboardsController::toggleJourney()
{
    m_isJourneyExpanded = !m_isJourneyExpanded;
    emit dashboardSection();
}

void DashboardsController::closeInfoBar() {}

void DashboardsController::openBackOffice() {}

void DashboardsController::goToTransactionSetting() {}

void DashboardsController::goToPromoData() {}

void DashboardsController::goToPrinterSetting() {}
