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
    // One outlet with its setting and other fields.
    QCoro::Task<Outlet> getOutletSetting(QString id);

private:
    DioService m_dio;
};
