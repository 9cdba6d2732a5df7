#include "modules/dashboard/dashboardscontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/models/company.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

const QString DashboardsController::startSurveyPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/ModalStartNPS.qml");
const QString DashboardsController::rateSurveyPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/ModalRateNPS.qml");
const QString DashboardsController::reviewSurveyPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/ModalReviewNPS.qml");

namespace {
QString companyEmail()
{
    const std::optional<Company> company = Company::stored();
    return company ? company->email : QString();
}
} // namespace

QCoro::Task<> DashboardsController::checkExistingNPS()
{
    // An installation without a survey service has nobody to ask.
    if (Config::nps().isEmpty())
        co_return;
    QPointer<DashboardsController> self(this);
    const HttpResponse answer = co_await held(m_repository)->getExistingNPS(companyEmail());
    if (!self)
        co_return;
    // Only a listing that is there and empty means "not answered yet".
    const QJsonValue results = answer.body.toObject().value(QStringLiteral("results"));
    if (answer.status == 200 && results.isArray() && results.toArray().isEmpty())
        handleModalStartNPS();
}

void DashboardsController::getExistingNPS()
{
    runDetached(checkExistingNPS(), QStringLiteral("survey check"));
}

void DashboardsController::handleModalStartNPS()
{
    Navigator::instance().goDialog(QUrl(startSurveyPage));
}

void DashboardsController::handleModalRateNPS()
{
    Navigator::instance().goDialog(QUrl(rateSurveyPage));
}

void DashboardsController::handleModalReviewNPS()
{
    Navigator::instance().goDialog(QUrl(reviewSurveyPage));
}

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

bool DashboardsController::canSendReview() const
{
    bool ok = false;
    const int rate = m_selectedRate.toInt(&ok);
    return ok && rate >= 1 && rate <= 5;
}

QCoro::Task<> DashboardsController::sendNPS()
{
    // Without a rating there is nothing to send; a second tap while sending sends nothing either.
    if (!canSendReview() || m_isSendingReview)
        co_return;
    QPointer<DashboardsController> self(this);
    m_isSendingReview = true;
    emit surveyChanged();
    HttpResponse answer;
    try {
        answer = co_await held(m_repository)->postNPS(m_selectedRate.toInt(), m_review, companyEmail());
    } catch (...) {
        if (self) {
            m_isSendingReview = false;
            emit surveyChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isSendingReview = false;
    emit surveyChanged();
    if (answer.status == 200 && answer.body.toObject().value(QStringLiteral("status")).toString() == u"ok") {
        emit closeSurveySheet();
        SnackbarQueue::instance()->success(QStringLiteral("Success for review"), 3000);
    } else {
        SnackbarQueue::instance()->warning(QStringLiteral("Failed for review"));
    }
}

void DashboardsController::postNPS()
{
    runDetached(sendNPS(), QStringLiteral("survey answer"));
}
