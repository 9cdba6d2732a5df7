#pragma once

#include "modules/report/sales/productsoldsreport.h"
#include "modules/report/sales/salesreportrepository.h"
#include "records/report/totalsales.h"

#include <QCoroTask>
#include <optional>

// The sales report of the current outlet: the period's totals and average, and the products
// sold ranked by amount, paged from the server.
class SalesReportController : public ProductSoldsReport
{
    Q_OBJECT
    Q_PROPERTY(QString totalSalesText READ totalSalesText NOTIFY shownChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY shownChanged)
    Q_PROPERTY(qint64 transactionCount READ transactionCount NOTIFY shownChanged)

public:
    explicit SalesReportController(QObject *parent = nullptr);

    static SalesReportController *to();

    // Money as this report writes it: rounded to a whole number, "." between thousands, the
    // company's symbol and a blank before it, the sign kept; 0 is the bare "0".
    static QString moneyFigure(double amount);

    QCoro::Task<> getTotalSaleData();
    QCoro::Task<> getProductsSoldData(QString start, QString end);

    QString totalSalesText() const;
    QString averageText() const;
    qint64 transactionCount() const { return m_totalSales ? m_totalSales->totalTransaction : 0; }

    const std::optional<TotalSales> &totalSales() const { return m_totalSales; }
    std::optional<double> average() const { return m_average; }
    std::optional<qint64> averageFloor() const { return m_averageFloor; }

protected:
    QCoro::Task<ProductSolds> fetchMore(QString nextUrl) override { return m_repository.loadMore(nextUrl); }
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;

private:
    SalesReportRepository m_repository;
    std::optional<TotalSales> m_totalSales;
    std::optional<double> m_average;
    std::optional<qint64> m_averageFloor;
};
