#pragma once

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "records/sales-invoice/salesinvoice.h"
#include "jsontext.h"

#include <QTemporaryDir>

// A fresh preferences file and container, Indonesian figures and 0 rounding digits for each test.
struct DocumentFixture
{
    QTemporaryDir dir;

    DocumentFixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        Container::instance().reset();
        Lang::instance()->setLanguage(QStringLiteral("id"));
    }
    ~DocumentFixture()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Container::instance().reset();
    }
};

inline SalesInvoice invoiceOf(const QByteArray &json)
{
    return SalesInvoice::fromJson(parse(json));
}
