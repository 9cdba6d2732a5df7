#pragma once

#include "core/http/dioservice.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>

// The client of the company's outlets ("/departments").
class OutletsRepository
{
public:
    // One page of outlets with their other fields, e-mails, phones and addresses, sorted by name:
    // the page, its size, the name search and the filter as it is (it starts with "&").
    QCoro::Task<Outlets> get(QueryParam param);
    // The page at a previous page's "next" link, as the server gave it.
    QCoro::Task<Outlets> loadmore(QString url);
    // One outlet with its full setting; failures pass on unmapped.
    QCoro::Task<Outlet> getOutletSetting(QString id);
    // Creates the outlet (no setting sent); the created outlet's map as the server answered.
    QCoro::Task<QJsonValue> addOutlet(Outlet outlet);
    // Saves the outlet with its setting; when it is the current outlet, the preference "outlet"
    // takes the server's copy. Fails before sending when no current outlet is stored.
    QCoro::Task<QJsonValue> updateOutlet(Outlet outlet);
    // Deletes the outlet; the whole answer.
    QCoro::Task<HttpResponse> deleteOutlet(QString id);

    // The creation or update body: other fields as key/value texts, a missing value as "".
    static OutletForm formOf(const Outlet &outlet, bool withSetting);

private:
    DioService m_dio;
};
