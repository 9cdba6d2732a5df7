#include "modules/outlet/repositories/settingcashierrepository.h"

#include "core/http/http.h"

QCoro::Task<CashierManagement> SettingCashierRepository::getDetailCloseCahier(QString id)
{
    const QString path = QStringLiteral("/shift_managements/") + encodeQueryValue(id);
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
