#include "modules/outlet/repositories/settingcashierrepository.h"

#include "core/gfunction/gfunction.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/notifier.h"

namespace {
// Throws, as a dropped connection would, unless the answer is a shift: read leniently, any other
// body would show as a shift holding nothing, or as no shift open. The current shift is known by its
// status, a missing one read as empty: no shift open; one asked by id must be that one.
void refuseUnlessShift(const HttpResponse &r, const QString &id = QString())
{
    const QJsonObject shift = r.body.toObject();
    const QJsonValue status = shift.value(QStringLiteral("status"));
    QString fault;
    if (!r.body.isObject())
        fault = QStringLiteral("the answer is no shift");
    else if (!id.isEmpty() && shift.value(QStringLiteral("id")).toString() != id)
        fault = QStringLiteral("the answer is another shift");
    else if (id.isEmpty() && !status.isString() && !status.isUndefined() && !status.isNull())
        fault = QStringLiteral("the answer's status is no text");
    else if (id.isEmpty() && !status.toString().isEmpty() && !shift.value(QStringLiteral("id")).isString())
        fault = QStringLiteral("the answer is no current shift");
    else if (shift.contains(QStringLiteral("cash_amount")) && !shift.value(QStringLiteral("cash_amount")).isObject())
        fault = QStringLiteral("the answer's cash amounts are no object");
    if (!fault.isEmpty())
        throw HttpFailure(HttpFailure::Kind::Other, fault, r.request);
}

// A shift the server has just written: an opening answers a new open shift with its id, a close
// this shift, closed. Any other answer of 200 would be kept as the till's shift while the server
// holds another, so it fails with a message and nothing is stored.
void refuseUnlessWrittenShift(const HttpResponse &r, bool closing, const QString &closedId = QString())
{
    const QJsonObject shift = r.body.toObject();
    const QJsonValue answered = shift.value(QStringLiteral("id"));
    const QString status = shift.value(QStringLiteral("status")).toString();
    const bool written = r.body.isObject() && answered.isString() && !answered.toString().isEmpty()
                         && (!closing || answered.toString() == closedId)
                         && status == (closing ? QStringLiteral("finished") : QStringLiteral("on_process"));
    try {
        if (!written)
            throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("the answer is no shift written"), r.request);
        refuseUnlessShift(r, answered.toString());
    } catch (const HttpFailure &f) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("something_wrong")));
        throw FailureMessage(f.message());
    }
}
} // namespace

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
    // No open shift is answered with an empty or missing status.
    refuseUnlessShift(r);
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
    refuseUnlessShift(r, id);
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
    refuseUnlessWrittenShift(r, false);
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
    refuseUnlessWrittenShift(r, true, id);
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
