#pragma once

#include "modules/report/period/reportperiod.h"
#include "modules/report/sales/productsoldsmodel.h"
#include "modules/report/sales/salesreportrepository.h"
#include "records/outlet/outlet.h"
#include "records/report/productsolds.h"
#include "records/report/totalsales.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <optional>

// The sales report of the current outlet: the period's totals and average, and the products
// sold ranked by amount, paged from the server.
class SalesReportController : public ReportPeriod
{
    Q_OBJECT
    Q_PROPERTY(QString outletName READ outletName NOTIFY shownChanged)
    Q_PROPERTY(QString totalSalesText READ totalSalesText NOTIFY shownChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY shownChanged)
    Q_PROPERTY(qint64 transactionCount READ transactionCount NOTIFY shownChanged)
    // Whether a products-sold page is held, and its "count".
    Q_PROPERTY(bool hasProductSolds READ hasProductSolds NOTIFY shownChanged)
    Q_PROPERTY(qint64 productCount READ productCount NOTIFY shownChanged)
    Q_PROPERTY(ProductSoldsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY shownChanged)

public:
    explicit SalesReportController(QObject *parent = nullptr);

    static SalesReportController *to();

    // Money as this report writes it: rounded to a whole number, "." between thousands, the
    // company's symbol and a blank before it, the sign kept; 0 is the bare "0".
    static QString moneyFigure(double amount);

    void getOutleData();
    QCoro::Task<> getTotalSaleData();
    QCoro::Task<> getProductsSoldData(QString start, QString end);
    QCoro::Task<> loadmore();
    // The body's scroll position: past 0.9 of the largest offset (or with nothing to scroll), with
    // rows still to come and none loading, the next page is asked for.
    Q_INVOKABLE void scrolled(double pixels, double maxScrollExtent);
    // The captured report area goes to the share sheet.
    Q_INVOKABLE bool sharePicture(const QImage &picture);

    QString outletName() const { return m_outlet ? m_outlet->name : QString(); }
    QString totalSalesText() const;
    QString averageText() const;
    qint64 transactionCount() const { return m_totalSales ? m_totalSales->totalTransaction : 0; }
    bool hasProductSolds() const { return m_productSolds.has_value(); }
    qint64 productCount() const { return m_productSolds ? m_productSolds->count : 0; }
    ProductSoldsModel *rows() { return &m_rows; }
    bool isLoadingMore() const { return m_isLoadingMore; }

    const std::optional<Outlet> &outlet() const { return m_outlet; }
    const std::optional<TotalSales> &totalSales() const { return m_totalSales; }
    const std::optional<ProductSolds> &productSolds() const { return m_productSolds; }
    std::optional<double> average() const { return m_average; }
    std::optional<qint64> averageFloor() const { return m_averageFloor; }
    const QByteArray &capturedImage() const { return m_capturedImage; }
    bool canLoadMore() const;

signals:
    // The "sales_report" channel: what the body shows changed.
    void shownChanged();

protected:
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;
    void refresh(const QString &channel) override;

private:
    SalesReportRepository m_repository;
    QueryParam m_queryParam;
    std::optional<Outlet> m_outlet;
    std::optional<TotalSales> m_totalSales;
    std::optional<ProductSolds> m_productSolds;
    std::optional<double> m_average;
    std::optional<qint64> m_averageFloor;
    ProductSoldsModel m_rows;
    bool m_isLoadingMore = false;
    QByteArray m_capturedImage;
};
