#pragma once
// Until the payment-method module lands: its list controller, keeping only the reload the
// master-data menu calls. That module replaces its class here.

#include <QList>
#include <QObject>
#include <QString>

// One reload of a list: page, page size, filter and search text.
struct ListQuery
{
    int page = 0;
    int perPage = 0;
    QString filter;
    QString search;
    bool operator==(const ListQuery &) const = default;
};

// A list controller that records its reloads.
class ListControllerSeam : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void get(int page, int perPage, const QString &filter, const QString &search)
    {
        calls.append(ListQuery{page, perPage, filter, search});
    }
    QList<ListQuery> calls;
};

class PaymentMethodController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
};
