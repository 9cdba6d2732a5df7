#pragma once

#include "modules/report/bestselling/bestsellingrepository.h"
#include "modules/report/sales/productsoldsreport.h"

#include <QCoroTask>
#include <memory>

// The best-selling report of the current outlet: the products sold in the period ranked by
// quantity, with their amounts, paged from the server.
class BestSellingController : public ProductSoldsReport
{
    Q_OBJECT

public:
    explicit BestSellingController(QObject *parent = nullptr);

    static BestSellingController *to();

    QCoro::Task<> getBestSellingData(QString start, QString end);

protected:
    QCoro::Task<ProductSolds> fetchMore(QString nextUrl) override;
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;

private:
    // Shared with the calls in flight: an answer that comes after the controller is gone still
    // has its repository.
    std::shared_ptr<BestSellingRepository> m_repository = std::make_shared<BestSellingRepository>();
};
