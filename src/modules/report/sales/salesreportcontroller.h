#pragma once

#include "modules/report/sales/productsoldsreport.h"
#include "modules/report/sales/salesreportrepository.h"
#include "records/report/totalsales.h"

#include <QCoroTask>
#include <memory>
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
    QCoro::Task<ProductSolds> fetchMore(QString nextUrl) override;
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;

private:
    // Shared with the calls in flight: an answer that comes after the controller is gone still
    // has its repository.
    std::shared_ptr<SalesReportRepository> m_repository = std::make_shared<SalesReportRepository>();
    std::optional<TotalSales> m_totalSales;
    std::optional<double> m_average;
    std::optional<qint64> m_averageFloor;
};
