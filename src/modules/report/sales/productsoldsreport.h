#pragma once

#include "core/models/common.h"
#include "modules/report/period/reportperiod.h"
#include "modules/report/sales/productsoldsmodel.h"
#include "records/outlet/outlet.h"
#include "records/report/productsolds.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <optional>

// What the sales and best-selling reports share: the outlet, the products-sold pages held and
// their paging, the scroll watch that asks for the next page, and sharing the captured report.
class ProductSoldsReport : public ReportPeriod
{
    Q_OBJECT
    Q_PROPERTY(QString outletName READ outletName NOTIFY shownChanged)
    // Whether a products-sold page is held, and its "count".
    Q_PROPERTY(bool hasProductSolds READ hasProductSolds NOTIFY shownChanged)
    Q_PROPERTY(qint64 productCount READ productCount NOTIFY shownChanged)
    Q_PROPERTY(ProductSoldsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY shownChanged)

public:
    void getOutleData();
    QCoro::Task<> loadmore();
    // The body's scroll position: past 0.9 of the largest offset (or with nothing to scroll), with
    // rows still to come and none loading, the next page is asked for.
    Q_INVOKABLE void scrolled(double pixels, double maxScrollExtent);
    // The captured report area goes to the share sheet.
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
    // The report's channel ("sales_report", "best_selling"): what the body shows changed.
    void shownChanged();

protected:
    // channel: the report's own update channel; subject: the share sheet's subject, also the
    // start of its text.
    ProductSoldsReport(Kind kind, QString channel, QString subject, QObject *parent);
    // The page a "next" link names.
    virtual QCoro::Task<ProductSolds> fetchMore(QString nextUrl) = 0;
    void refresh(const QString &channel) override;
    // The first page of a period, held in place of what was.
    void holdFirstPage(ProductSolds page);
    void dropProductSolds();
    QString channel() const { return m_channel; }

    QueryParam m_queryParam;
    std::optional<Outlet> m_outlet;

private:
    QString m_channel;
    QString m_subject;
    std::optional<ProductSolds> m_productSolds;
    ProductSoldsModel m_rows;
    bool m_isLoadingMore = false;
    QByteArray m_capturedImage;
};
