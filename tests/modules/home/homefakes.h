#pragma once
// Doubles of the home module's neighbours and a download that runs until a test lets it end.

#include "backoffice.h"
#include "core/container.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/account/repositories/userrepository.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"

#include "core/clock.h"
#include "records/sales-invoice/salesinvoice.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QStringList>
#include <stdexcept>

// Records what the screens ask of the dashboard; the cashier summary is scripted.
class FakeDashboards : public DashboardsController
{
public:
    QStringList calls;
    QJsonObject summary;
    bool summaryFails = false;

    QCoro::Task<QJsonObject> getSummaryCashier() override
    {
        calls << QStringLiteral("summary");
        if (summaryFails)
            throw std::runtime_error("summary refused");
        QJsonObject copy = summary; // returning the member itself would move it out
        co_return copy;
    }
    void get(int page, int perPage, const QString &, const QString &) override
    {
        calls << QStringLiteral("get %1/%2").arg(page).arg(perPage);
    }
    void getDailySales() override { calls << QStringLiteral("daily"); }

protected:
    // A period change loads nothing here: the screens' own calls are what is recorded.
    QCoro::Task<> loadPeriod() override
    {
        calls << QStringLiteral("load");
        co_return;
    }

public:
    void getSelectedTime(const QString &name, const QString &type) override
    {
        DashboardsController::getSelectedTime(name, type);
        calls << QStringLiteral("period %1 %2").arg(name, type);
    }
};

class FakeUsers : public UserRepository
{
public:
    QStringList refreshes;
    bool refuse = false;
    QJsonValue language;

    QCoro::Task<User> loginWithEmail(LoginInput input) override
    {
        refreshes << input.email + QLatin1Char(' ') + input.password;
        if (refuse)
            throw std::runtime_error("refresh refused");
        co_return User();
    }
    QCoro::Task<QJsonValue> getLanguageSetting() override
    {
        QJsonValue answer = language;
        co_return answer;
    }
};

class FakePromo : public PromoDataController
{
public:
    int startTours = 0;
    void handleModalStartPromoTour() override { ++startTours; }
};

// A download of one set that shows "Contacts" page 2 of 5 and waits for open().
class Gate
{
public:
    bool isOpen = false;
    int runs = 0;
    void open() { isOpen = true; }
    void install()
    {
        Sync::setDownloadSteps({Sync::Step{QStringLiteral("contacts"), QStringLiteral("=== contacts ==="), [this]() -> QCoro::Task<> {
            ++runs;
            ConnectivityController *c = ConnectivityController::to();
            c->onChange(QStringLiteral("typeSync"), QStringLiteral("Contacts"));
            c->onChange(QStringLiteral("pageSync"), 2);
            c->onChange(QStringLiteral("totalPageSync"), 5);
            while (!isOpen)
                co_await Clock::instance()->sleep(5);
        }}});
    }
};

// A paid sale saved on the till and not yet uploaded.
inline SalesInvoice unsyncedInvoice(const QString &number)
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
    i.synced = false;
    i.isEdit = false;
    return i;
}

// The stand-in office with the company "toko.demo", its cashier "kasir@toko.test" and, when
// given, the company's collections ({"sales_invoices": [], ...}).
inline void seedToko(BackOffice &office, const QJsonObject &collections = {})
{
    QJsonObject seed = QJsonDocument::fromJson(R"({"companies": [{"slug": "toko.demo", "name": "Toko"}],
        "users": [{"email": "kasir@toko.test", "password": "x", "companies": ["toko.demo"]}]})").object();
    if (!collections.isEmpty())
        seed.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("toko.demo"), collections}});
    office.seed(seed);
}
