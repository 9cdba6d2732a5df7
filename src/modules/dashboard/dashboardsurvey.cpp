#include "modules/dashboard/dashboardscontroller.h"

void DashboardsController::getExistingNPS() {}

void DashboardsController::handleModalStartNPS() {}

void DashboardsController::handleModalRateNPS() {}

void DashboardsController::handleModalReviewNPS() {}

void DashboardsController::onChangeReview(const QString &text)
{
    m_review = text;
    emit surveyChanged();
}

void DashboardsController::setSelectedRate(const QString &id)
{
    m_selectedRate = id;
    emit surveyChanged();
}

void DashboardsController::postNPS() {}
