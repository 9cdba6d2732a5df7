#include "modules/standins/dashboardscontroller.h"

#include "core/http/dioservice.h"
#include "core/preferences.h"

#include <QJsonDocument>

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

QCoro::Task<QJsonObject> DashboardsController::getSummaryCashier()
{
    const QJsonObject held =
        QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("cashierManagement")).toUtf8()).object();
    co_return held;
}

void DashboardsController::get(int page, int perPage, const QString &filter, const QString &search)
{
    ++m_loads;
    m_last = Query{page, perPage, filter, search};
}

void DashboardsController::getSelectedTime(const QString &name, const QString &)
{
    m_periodName = name;
}

void DashboardsController::setEmpty(bool empty, bool noProducts)
{
    m_isEmpty = empty;
    m_isNoProducts = noProducts;
    emit dashboardSection();
}
