#pragma once
// Sales invoices in the local store for tests of the roads that wipe it: a paid one to seed, sent
// or waiting, and the numbers the store holds.
#include "core/models/common.h"
#include "records/sales-invoice/salesinvoice.h"
#include "store/dbprovider.h"

#include <QStringList>
#include <QUuid>

inline SalesInvoice invoice(const QString &number, bool synced)
{
    SalesInvoice i;
    i.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    i.number = number;
    i.type = QStringLiteral("sales_invoices");
    i.status = QStringLiteral("approved");
    i.paymentStatus = QStringLiteral("paid");
    i.date = QStringLiteral("2026-03-01");
    i.time = QStringLiteral("09:00:00");
    i.totalAmount = 15000;
    i.synced = synced;
    i.isEdit = false;
    return i;
}

// The numbers of the stored invoices, sorted.
inline QStringList storedInvoices()
{
    QueryParam all;
    all.perPage = 1000;
    QStringList numbers;
    for (const SalesInvoice &i : DBProvider::db().salesInvoiceList(all))
        numbers << i.number;
    numbers.sort();
    return numbers;
}
