#pragma once

#include "modules/report/bestselling/bestsellingrepository.h"
#include "modules/report/period/reportperiod.h"
#include "modules/report/sales/productsoldsmodel.h"
#include "records/outlet/outlet.h"
#include "records/report/productsolds.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <optional>

// The best-selling report of the current outlet: the products sold in the period ranked by
// quantity, with their amounts, paged from the server.
class BestSellingController : public ReportPeriod
{
    Q_OBJECT
    Q_PROPERTY(QString outletName READ outletName NOTIFY shownChanged)
    Q_PROPERTY(bool hasProductSolds READ hasProductSolds NOTIFY shownChanged)
    Q_PROPERTY(qint64 productCount READ productCount NOTIFY shownChanged)
    Q_PROPERTY(ProductSoldsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY shownChanged)

public:
    explicit BestSellingController(QObject *parent = nullptr);

    static BestSellingController *to();

    void getOutleData();
    QCoro::Task<> getBestSellingData(QString start, QString end);
    QCoro::Task<> loadmore();
    // The body's scroll position: past 0.9 of the largest offset (or with nothing to scroll), with
    // rows still to come and none loading, the next page is asked for.
    Q_INVOKABLE void scrolled(double pixels, double maxScrollExtent);
    Q_INVOKABLE bool sharePicture(const QImage &picture);

    QString outletName() const { return m_outlet ? m_outlet->name : QString(); }
    bool hasProductSolds() const { return m_productSolds.has_value(); }
    qint64 productCount() const { return m_productSolds ? m_productSolds->count : 0; }
    ProductSoldsModel *rows() { return &m_rows; }
    bool isLoadingMore() const { return m_isLoadingMore; }

    const std::optional<Outlet> &outlet() const { return m_outlet; }
    const std::optional<ProductSolds> &productSolds() const { return m_productSolds; }
    const QByteArray &capturedImage() const { return m_capturedImage; }
    bool canLoadMore() const;

signals:
    // The "best_selling" channel: what the body shows changed.
    void shownChanged();

protected:
    QCoro::Task<> loadPeriod() override;
    void dropShown() override;
    void refresh(const QString &channel) override;

private:
    BestSellingRepository m_repository;
    QueryParam m_queryParam;
    std::optional<Outlet> m_outlet;
    std::optional<ProductSolds> m_productSolds;
    ProductSoldsModel m_rows;
    bool m_isLoadingMore = false;
    QByteArray m_capturedImage;
};
