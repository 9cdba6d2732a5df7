#pragma once

#include "modules/report/period/reportperiod.h"
#include "modules/report/stock-info/stockinforepository.h"
#include "records/report/bestproduct.h"

#include <QByteArray>
#include <QCoroTask>
#include <memory>
#include <QImage>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The best-products report of the current outlet for the chosen period: the products sold with
// their category and quantity, read page by page, and shared as a picture.
class StockInfoController : public ReportPeriod
{
    Q_OBJECT
    Q_PROPERTY(bool isLoadMore READ isLoadMore NOTIFY stockInfoChanged)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY stockInfoChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY stockInfoChanged)
    Q_PROPERTY(QString outletName READ outletName NOTIFY stockInfoChanged)

public:
    struct OutletRef
    {
        QString id;
        QString name;
    };

    explicit StockInfoController(QObject *parent = nullptr);

    // The registered instance (registered on first use).
    static StockInfoController *to();

    // Reads the "outlet" preference into `outlet` and redraws.
    Q_INVOKABLE void getOutleData();
    // The first page of from .. to; a failure keeps what is held and is warned only when nothing is.
    QCoro::Task<> getBestProductsData(QString from, QString to);
    // Appends the page at the held "next" link; a failure keeps the rows and is told plainly.
    QCoro::Task<> loadmore();
    // Whether a next page may be asked for: a page is held with fewer rows than its "count" and a
    // "next" link, and none is loading.
    bool canLoadMore() const;
    // The list scrolled past nine tenths: the next page when one may be asked for.
    Q_INVOKABLE void askMore();

    // First showing, "try_again" and pull to refresh: the held page drops, the outlet is read
    // again and the daily period loads.
    Q_INVOKABLE void showToday();

    // One row as the list shows it: {"number", "name", "category", "quantity"}.
    Q_INVOKABLE QVariantMap row(int index) const;
    // Keeps the captured picture and shares it; false (logged) when there is nothing to share.
    Q_INVOKABLE void clearImage() { m_imageBytes.clear(); }
    Q_INVOKABLE bool shareImage(const QImage &picture);

    bool isLoadMore() const { return m_isLoadMore; }
    const std::optional<BestProducts> &bestProducts() const { return m_bestProducts; }
    // A page with a non-zero "count" is held: the rows and the share button show.
    bool hasRows() const { return m_bestProducts && m_bestProducts->count != 0; }
    int rowCount() const { return m_bestProducts ? int(m_bestProducts->results.size()) : 0; }
    const OutletRef &outlet() const { return m_outlet; }
    QString outletName() const { return m_outlet.name; }
    const QByteArray &imageBytes() const { return m_imageBytes; }

signals:
    // The report's update channel ("stock_info") and its held page.
    void stockInfoChanged();

protected:
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;
    void refresh(const QString &channel) override;

private:
    void redraw();

    // Shared with the calls in flight: an answer that comes after the controller is gone still
    // has its repository.
    std::shared_ptr<StockInfoRepository> m_repository = std::make_shared<StockInfoRepository>();
    std::optional<BestProducts> m_bestProducts;
    OutletRef m_outlet;
    QByteArray m_imageBytes;
    bool m_isLoadMore = false;
    // Counts the periods asked for: an answer for an earlier one is dropped, so rows never mix
    // two periods.
    quint64 m_generation = 0;
    // The period of the latest first-page load.
    quint64 m_loadGeneration = 0;
};
