#pragma once

#include "core/models/company.h"
#include "modules/sales-invoice/controllers/salesneighbours.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QString>

// The e-mailed receipt of a completed sale: one self-contained HTML document of nested tables.
class EmailTemplate
{
public:
    // Every text that comes from the sale or the company is HTML-escaped.
    static QString orderReceipt(const SalesInvoice &sale, const Company &company);

    // The maker's web address of the footer link ([mail] MAKER_WEB_URL, with a default).
    static QString makerWebAddress();
};

// The sale detail page e-mails receipts through this adapter, put in the container by checkout.
class EmailReceiptTemplate : public ReceiptEmailTemplate
{
public:
    QString orderReceipt(const SalesInvoice &sale, const Company &company) const override
    {
        return EmailTemplate::orderReceipt(sale, company);
    }
    // Registers the adapter for the whole process unless one is registered.
    static void install();
};
