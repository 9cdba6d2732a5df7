/*
 * Talks to the server about payment methods: it reads pages of them, switches one on or off,
 * creates and edits them. Each call builds a request with requestOf, fills in body or headers
 * where needed, awaits send and turns the answer into records. The failure handling sits in send,
 * so the calls themselves need no catch. A list answer must first pass the page check, while a
 * single record is read from whatever object the body holds.
 */
#include "modules/payment-methods/repositories/paymentmethodrepository.h"

#include "core/json.h"
#include "sync/downloadsets.h"

#include <QDebug>
#include <stdexcept>

namespace {

const QString kPaymentMethods = QStringLiteral("/payment_methods");

PaymentMethodCore methodOf(const HttpResponse &r)
{
    return PaymentMethodCore::fromJson(r.body.toObject());
}

// Read leniently, a body that is no page would be an empty list of methods.
PaymentMethods methodsOf(const HttpResponse &r)
{
    refuseUnlessListPage(r);
    return PaymentMethods::fromJson(r.body.toObject());
}

} // namespace

HttpRequest PaymentMethodRepository::requestOf(const QString &method, const QString &path)
{
    HttpRequest request;
    request.method = method;
    request.path = path;
    return request;
}

// The request is taken by value because a coroutine may outlive its caller's variables: a
// reference could dangle once the call suspends.
QCoro::Task<HttpResponse> PaymentMethodRepository::send(HttpRequest request)
{
    HttpResponse r;
    // The await stays inside the try, since the failure is thrown when the coroutine resumes.
    // Exceptions of other types go to the caller as they are.
    try {
        r = co_await m_dio.send(std::move(request));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r;
}

QString PaymentMethodRepository::listPath(const QueryParam &param)
{
    // The download asks for the same pages, so the path is the set's own.
    return DownloadSets::describe(QStringLiteral("payment_methods")).listPath(param);
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::get(QueryParam param)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), listPath(param));
    const HttpResponse r = co_await send(std::move(request));
    co_return methodsOf(r);
}

QCoro::Task<PaymentMethods> PaymentMethodRepository::loadMore(QString url)
{
    HttpRequest request = requestOf(QStringLiteral("GET"), url);
    // Of the calls in this class that read a page, this one sets its headers itself; the others
    // send what requestOf and the client give.
    request.headers = RequestHeaders::general();
    const HttpResponse r = co_await send(std::move(request));
    co_return methodsOf(r);
}

QJsonObject PaymentMethodRepository::switchBody(const PaymentMethodCore &method)
{
    // A missing type becomes empty text and so takes the short body; "EDC" is lowered to "edc" and
    // takes the whole form.
    const QString type = method.type.value_or(QString()).toLower();
    if (type == u"cash" || type == u"edc")
        return PaymentMethodCoreForm::fromMethod(method).toJson();
    // This has to come before the body is built, which reads through department. In
    // switchPaymentMethod it throws before anything is sent, and the awaiting caller receives it.
    if (!method.department)
        throw std::invalid_argument("a payment method without an outlet cannot be switched");
    // The method's own outlet as the server sent it, not the current one.
    return {{QStringLiteral("department"), QJsonObject{{QStringLiteral("id"), method.department->value(QStringLiteral("id"))}}},
            {QStringLiteral("is_active"), Json::orNull(method.isActive)}};
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::switchPaymentMethod(PaymentMethodCore method)
{
    HttpRequest request = requestOf(QStringLiteral("PUT"), kPaymentMethods + QLatin1Char('/') + pathSegment(method.id.value_or(QString())));
    request.body = QJsonValue(switchBody(method));
    const HttpResponse r = co_await send(std::move(request));
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addPayment(PaymentMethodCore method)
{
    // The log holds the record itself, not the form sent below, so the two can differ in their
    // keys. noquote keeps the JSON free of added quotes and escapes.
    qInfo().noquote() << Json::compact(method.toJson());
    HttpRequest request = requestOf(QStringLiteral("POST"), kPaymentMethods);
    request.body = QJsonValue(PaymentMethodCoreForm::fromMethod(method).toJson());
    const HttpResponse r = co_await send(std::move(request));
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::addOtherPayment(QJsonObject body)
{
    HttpRequest request = requestOf(QStringLiteral("POST"), kPaymentMethods);
    request.body = QJsonValue(body);
    const HttpResponse r = co_await send(std::move(request));
    co_return methodOf(r);
}

QCoro::Task<PaymentMethodCore> PaymentMethodRepository::editPaymentMethod(QJsonObject body, QString id)
{
    // The id travels in the path only; the body goes out exactly as the caller built it.
    HttpRequest request = requestOf(QStringLiteral("PUT"), kPaymentMethods + QLatin1Char('/') + pathSegment(id));
    request.body = QJsonValue(body);
    const HttpResponse r = co_await send(std::move(request));
    co_return methodOf(r);
}
