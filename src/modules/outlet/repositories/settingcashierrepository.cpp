#include "modules/outlet/repositories/settingcashierrepository.h"

#include "core/gfunction/gfunction.h"
#include "core/http/http.h"
#include "core/notifier.h"

QString SettingCashierRepository::listPath(const QString &from, const QString &to, const QString &extra)
{
    // One day past "to", so that the whole last day is covered.
    return QStringLiteral("/shift_managements?created[time][$gte]=") + from + QStringLiteral("&created[time][$lte]=")
           + GFunction::increaseDay(to) + extra;
}

QCoro::Task<CashierManagement> SettingCashierRepository::getSummaryClosing()
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(QStringLiteral("/shift_managements/current"), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    QJsonObject body = r.body.toObject();
    CashierManagement shift = CashierManagement::fromJson(body);
    co_return shift;
}

QCoro::Task<CashierManagement> SettingCashierRepository::getDetailCloseCahier(QString id)
{
    const QString path = QStringLiteral("/shift_managements/") + pathSegment(id);
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    CashierManagement shift = CashierManagement::fromJson(r.body.toObject());
    co_return shift;
}

QCoro::Task<CashierManagements> SettingCashierRepository::get(QString from, QString to, QString extra)
{
    const QString path = listPath(from, to, extra);
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    QJsonObject body = r.body.toObject();
    CashierManagements page = CashierManagements::fromJson(body);
    co_return page;
}

QCoro::Task<CashierManagement> SettingCashierRepository::postOpenCashier(QJsonObject body)
{
    const Headers headers = RequestHeaders::general();
    const QJsonValue sent(body);
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/shift_managements"), sent, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    QJsonObject answer = r.body.toObject();
    CashierManagement shift = CashierManagement::fromJson(answer);
    co_return shift;
}

QCoro::Task<CashierManagement> SettingCashierRepository::patchCloseCashier(QString id, QJsonObject body)
{
    const QString path = QStringLiteral("/shift_managements/") + pathSegment(id);
    const Headers headers = RequestHeaders::general();
    const QJsonValue sent(body);
    HttpResponse r;
    try {
        r = co_await m_dio.patch(path, sent, headers);
    } catch (const HttpFailure &f) {
        const QJsonObject error = f.hasResponse() ? f.response()->body.toObject().value(QStringLiteral("error")).toObject()
                                                  : QJsonObject();
        if (!error.isEmpty()) {
            Notifier::instance()->warning(error.value(QStringLiteral("message")).toString());
            throw FailureMessage(f.message());
        }
        if (!f.message().isEmpty() && !f.isSocketError()) {
            Notifier::instance()->warning(f.message());
            throw FailureMessage(f.message());
        }
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    QJsonObject answer = r.body.toObject();
    CashierManagement shift = CashierManagement::fromJson(answer);
    co_return shift;
}

QCoro::Task<Outlet> SettingCashierRepository::updateSettingDepartment(QString outletId, QJsonObject body)
{
    const QString path = QStringLiteral("/departments/") + pathSegment(outletId);
    const Headers headers = RequestHeaders::general();
    const QJsonValue sent(body);
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, sent, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    QJsonObject answer = r.body.toObject();
    QJsonObject setting = answer.value(QStringLiteral("setting")).toObject();
    if (setting.value(QStringLiteral("tax")).isObject()) {
        // The tax's deletion stamp is not read back into the outlet.
        QJsonObject tax = setting.value(QStringLiteral("tax")).toObject();
        tax.remove(QStringLiteral("deleted"));
        setting.insert(QStringLiteral("tax"), tax);
        answer.insert(QStringLiteral("setting"), setting);
    }
    Outlet outlet = Outlet::fromJson(answer);
    m_lastOutlet = outlet;
    co_return outlet;
}
