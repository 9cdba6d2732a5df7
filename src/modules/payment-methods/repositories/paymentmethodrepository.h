#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/payment-methods/digitalpayment.h"
#include "records/payment-methods/mutation.h"
#include "records/payment-methods/paymentmethodcore.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

// The payment-method setup's server access: the methods, the global bank list, the company's
// digital-payment account, its balance movements and withdrawals. It owns its HTTP client and
// nothing else. Failures pass on as every repository's do: a socket error unchanged, an error
// answer as its "error" object (ServerError).
class PaymentMethodRepository
{
public:
    // ---- methods (list, switch, create, edit)
    // "/payment_methods?sort[type]=1&includes[restricted_departments]=true" then the filter as it
    // is; no page or page size (the server's own page size applies, as in the download).
    static QString listPath(const QueryParam &param);
    QCoro::Task<PaymentMethods> get(QueryParam param);
    // The next page by the address the server gave, sent unchanged.
    QCoro::Task<PaymentMethods> loadMore(QString url);

    // The switch body: the whole twelve-key form for "cash" and "edc" (any letter case), else
    // {"department": {"id"}, "is_active"}. Throws std::invalid_argument for such a method without
    // a department.
    static QJsonObject switchBody(const PaymentMethodCore &method);
    // PUT "/payment_methods/<id>" with switchBody; the server's record.
    QCoro::Task<PaymentMethodCore> switchPaymentMethod(PaymentMethodCore method);
    // POST "/payment_methods" with the record turned into the method form.
    QCoro::Task<PaymentMethodCore> addPayment(PaymentMethodCore method);
    // POST "/payment_methods" with a plain body (an other-type method).
    QCoro::Task<PaymentMethodCore> addOtherPayment(QJsonObject body);
    // PUT "/payment_methods/<id>" with a plain body.
    QCoro::Task<PaymentMethodCore> editPaymentMethod(QJsonObject body, QString id);

    // ---- banks
    // "/global_banks?sort[name]=-1&search[name,code]=" then the search text, percent-encoded; no
    // page, page size or filter.
    static QString globalBanksPath(const QueryParam &param);
    QCoro::Task<Banks> getGlobalBanks(QueryParam param);
    // The next page by the address the server gave, sent unchanged.
    QCoro::Task<Banks> loadMoreBank(QString url);

    // ---- digital-payment account, movements, withdrawals
    // GET "/digital_payments".
    QCoro::Task<DigitalPayments> getDigitalPayment();
    // {"company": {"name", "email"}, "withdrawal_bank_account": {"number", "name", "bank": {"id"}}}.
    static QJsonObject digitalPaymentBody(const DigitalPayment &account);
    // POST "/digital_payments".
    QCoro::Task<DigitalPayment> saveDigitalPayment(DigitalPayment account);
    // PUT "/digital_payments/<id>".
    QCoro::Task<DigitalPayment> editDigitalPayment(DigitalPayment account);
    // GET "/digital_payment_mutation_summary".
    QCoro::Task<DigitalPaymentMutationSummaries> getMutationSummary();
    // GET "/digital_payment_mutations", the first page.
    QCoro::Task<DigitalPaymentMutations> getMutations();
    // The next page by the address the server gave, sent unchanged.
    QCoro::Task<DigitalPaymentMutations> loadMoreMutations(QString url);
    // POST "/digital_payments/<id>/withdrawals" with {"bank_account": {"id"}, "withdrawal_amount"}.
    QCoro::Task<Withdraw> withdrawPayment(DigitalPayment account, JsonNumber amount);

private:
    // A request of method to path, for the calls above to fill in.
    static HttpRequest requestOf(const QString &method, const QString &path);
    // Every call's send: the answer, or the failure passed on as described above.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    DioService m_dio;
};
