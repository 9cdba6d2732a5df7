#pragma once

#include "modules/report/bestselling/bestsellingrepository.h"
#include "modules/report/sales/productsoldsreport.h"

#include <QCoroTask>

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
    QCoro::Task<ProductSolds> fetchMore(QString nextUrl) override { return m_repository.loadMore(nextUrl); }
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;

private:
    BestSellingRepository m_repository;
};
