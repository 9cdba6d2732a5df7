#include "modules/dashboard/dashboardscontroller.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"

#include <QJsonDocument>

void DashboardsController::onInit() {}

QCoro::Task<> DashboardsController::getListOutlet()
{
    co_return;
}

void DashboardsController::initDeepLink() {}

void DashboardsController::handleDeepLink(const QUrl &) {}

QCoro::Task<> DashboardsController::convertCartOrder()
{
    DioService dio;
    co_await dio.post(QStringLiteral("/cart_correction"), std::nullopt, RequestHeaders::general());
}

QCoro::Task<> DashboardsController::isMigrateData(int attempt)
{
    DioService dio;
    for (int tries = attempt; tries < 4;) {
        HttpResponse r;
        try {
            r = co_await dio.post(QStringLiteral("/migration?"), std::nullopt, RequestHeaders::general());
        } catch (const std::exception &) {
            co_return;
        }
        const QJsonObject version = r.body.toObject().value(QStringLiteral("version")).toObject();
        if (version.isEmpty()) {
            ++tries;
            continue;
        }
        if (version.value(QStringLiteral("current")).toDouble() >= version.value(QStringLiteral("last")).toDouble())
            co_return;
    }
}

QCoro::Task<> DashboardsController::loadStoreProfile()
{
    const Profile profile = co_await CompaniesController::to().getCompanyStore();
    Preferences::instance()->setString(QStringLiteral("store_profiles"),
                                       QString::fromUtf8(QJsonDocument(profile.toJson()).toJson(QJsonDocument::Compact)));
}

void DashboardsController::getStoreProfile()
{
    runDetached(loadStoreProfile(), QStringLiteral("store profile"));
}

