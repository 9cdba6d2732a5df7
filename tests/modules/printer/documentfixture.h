#pragma once

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "records/printer/printersetting.h"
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

// The stored records a customer receipt reads: "Kedai Nelto", outlet "Cabang Kota" with the given
// extra JSON keys (other_fields, setting, addresses...), cashier "Rina".
inline void storeHeader(const QByteArray &outletKeys = QByteArray())
{
    Preferences *p = Preferences::instance();
    p->setString(QStringLiteral("company"), QStringLiteral("{\"id\":\"c1\",\"company\":{\"id\":\"d1\",\"name\":\"Kedai Nelto\"}}"));
    QByteArray outlet = "{\"id\":\"o1\",\"name\":\"Cabang Kota\"";
    if (!outletKeys.isEmpty())
        outlet += "," + outletKeys;
    p->setString(QStringLiteral("outlet"), QString::fromUtf8(outlet + "}"));
    p->setString(QStringLiteral("userRole"), QStringLiteral("{\"id\":\"u1\",\"name\":\"Rina\"}"));
}

// One JSON object of the keys of all parts, later parts winning.
inline QJsonObject merged(std::initializer_list<QByteArray> parts)
{
    QJsonObject all;
    for (const QByteArray &part : parts) {
        const QJsonObject o = parse(part);
        for (auto it = o.begin(); it != o.end(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

inline PrinterSetting printerOf(const QString &paperSize, const QString &deviceName = QStringLiteral("RPP02N"))
{
    PrinterSetting p;
    p.type = QStringLiteral("cashier");
    p.paperSize = paperSize;
    p.selectedPrinter.namePrinter = deviceName;
    return p;
}
