#include "modules/report/stock-info/stockinfocontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/report/quantitytext.h"
#include "platform/share.h"
#include "records/outlet/outlet.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {
Q_LOGGING_CATEGORY(lcStockInfo, "pos.report.stockinfo", QtInfoMsg)
}

StockInfoController::StockInfoController(QObject *parent)
    : ReportPeriod(Kind::StockInfo, parent)
{
}

StockInfoController *StockInfoController::to()
{
    return Container::instance().findOrPut<StockInfoController>();
}

void StockInfoController::redraw()
{
    emit stockInfoChanged();
    emit channelRefreshed(QStringLiteral("stock_info"));
}

void StockInfoController::refresh(const QString &channel)
{
    // Every view of the report redraws on its own channel and on a call for all of them.
    if (channel.isEmpty() || channel == u"stock_info")
        emit stockInfoChanged();
    emit channelRefreshed(channel);
}

void StockInfoController::getOutleData()
{
    const Outlet outlet = Outlet::fromJson(Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8()));
    m_outlet = {outlet.id, outlet.name};
    redraw();
}

QCoro::Task<> StockInfoController::loadPeriod()
{
    co_await getBestProductsData(startDate(), endDate());
}

void StockInfoController::dropShown()
{
    ++m_generation;
    m_bestProducts.reset();
    m_isLoadMore = false;
    emit stockInfoChanged();
}

QCoro::Task<> StockInfoController::getBestProductsData(QString from, QString to)
{
    QPointer<StockInfoController> self(this);
    const quint64 generation = ++m_generation;
    m_loadGeneration = generation;
    m_isLoadMore = false;
    setLoading(true);
    // An answer for a period given up: its rows go, and the spinner stops unless a newer load runs.
    const auto superseded = [&] {
        if (generation == m_generation)
            return false;
        if (generation == m_loadGeneration)
            setLoading(false);
        return true;
    };
    try {
        BestProducts page = co_await held(m_repository)->getBestProducts(from, to);
        if (!self || superseded())
            co_return;
        m_bestProducts = std::move(page);
    } catch (...) {
        if (!self || superseded())
            co_return;
        setLoading(false);
        if (!m_bestProducts)
            Notifier::instance()->warning(failureText(std::current_exception()));
        redraw();
        co_return;
    }
    setLoading(false);
    redraw();
}

bool StockInfoController::canLoadMore() const
{
    return m_bestProducts && m_bestProducts->results.size() < m_bestProducts->count && m_bestProducts->links.next
           && !m_bestProducts->links.next->isEmpty() && !m_isLoadMore;
}

QCoro::Task<> StockInfoController::loadmore()
{
    if (!m_bestProducts || !m_bestProducts->links.next)
        co_return;
    QPointer<StockInfoController> self(this);
    const quint64 generation = m_generation;
    m_isLoadMore = true;
    emit stockInfoChanged();
    try {
        BestProducts more = co_await held(m_repository)->loadMore(*m_bestProducts->links.next);
        if (!self || generation != m_generation)
            co_return;
        m_bestProducts->appendPage(std::move(more));
    } catch (...) {
        if (!self || generation != m_generation)
            co_return;
        m_isLoadMore = false;
        Notifier::instance()->info(failureText(std::current_exception()));
        redraw();
        co_return;
    }
    m_isLoadMore = false;
    redraw();
}

void StockInfoController::askMore()
{
    if (canLoadMore())
        runDetached(loadmore(), QStringLiteral("loading more best products"));
}

void StockInfoController::showToday()
{
    dropShown();
    getOutleData();
    backToToday();
}

QVariantMap StockInfoController::row(int index) const
{
    if (!m_bestProducts || index < 0 || index >= m_bestProducts->results.size())
        return {};
    const BestProduct &p = m_bestProducts->results.at(index);
    const QString quantity = ReportText::quantity(p.quantity) + u' ' + p.unit.name;
    return {{QStringLiteral("number"), index + 1},
            {QStringLiteral("name"), p.product.name.isEmpty() ? QStringLiteral("-") : p.product.name},
            {QStringLiteral("category"), p.category.name},
            {QStringLiteral("quantity"), quantity}};
}

bool StockInfoController::shareImage(const QImage &picture)
{
    const QByteArray png = PlatformShare::pngOf(picture);
    if (png.isEmpty()) {
        qCWarning(lcStockInfo) << "the report could not be captured";
        return false;
    }
    m_imageBytes = png;
    return PlatformShare::instance()->sharePicture(png, QStringLiteral("Stock Info Share"), QStringLiteral("Stock Info"));
}
