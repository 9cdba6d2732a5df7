#pragma once
// Until the dashboard module lands: the calls the splash, home and the drawer make of the
// dashboard's controller, under its names. That module replaces this file.

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>

class DashboardsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY dashboardSection)
    Q_PROPERTY(bool isNoProducts READ isNoProducts NOTIFY dashboardSection)
public:
    struct Query
    {
        int page = 0;
        int perPage = 0;
        QString filter;
        QString search;
    };

    // POST "/cart_correction" without a body.
    virtual QCoro::Task<> convertCartOrder();
    // POST "/migration?" until the server's current version reaches the last; four tries
    // for an answer without a version; a failed request ends the guard.
    virtual QCoro::Task<> isMigrateData(int attempt);
    // The summary of the outlet's current shift; here the one held in "cashierManagement".
    virtual QCoro::Task<QJsonObject> getSummaryCashier();
    // Reloads the figures; here only counted, with the last query kept.
    virtual void get(int page, int perPage, const QString &filter, const QString &search);
    virtual void getDailySales() {}
    virtual void getStoreProfile() {}
    virtual void getExistingNPS() {}
    virtual void getSelectedTime(const QString &name, const QString &type);
    virtual void setEmptyData() {}
    virtual void setFromDate(const QString &date) { m_fromDate = date; }
    virtual void setToDate(const QString &date) { m_toDate = date; }
    // Clears the next and previous period-step flags.
    virtual void clearPeriodSteps() {}

    bool isEmpty() const { return m_isEmpty; }
    bool isNoProducts() const { return m_isNoProducts; }
    void setEmpty(bool empty, bool noProducts);
    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString periodName() const { return m_periodName; }
    int loads() const { return m_loads; }
    Query lastQuery() const { return m_last; }

signals:
    void dashboardSection();

protected:
    bool m_isEmpty = false;
    bool m_isNoProducts = false;
    QString m_fromDate, m_toDate, m_periodName;
    int m_loads = 0;
    Query m_last;
};
