#include "modules/product/repositories/productsrepository.h"

#include "core/config.h"
#include "core/http/attachmentform.h"
#include "core/http/dioservice.h"

#include <QJsonArray>

ProductsRepository::ProductsRepository() = default;
ProductsRepository::~ProductsRepository() = default;

QCoro::Task<AttachmentModel> ProductsRepository::uploadProductImage(QString filePath)
{
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
    request.path = QStringLiteral("/attachments");
    request.headers = RequestHeaders::general();
    AttachmentForm::fill(request, filePath);
    HttpResponse r;
    try {
        r = co_await sendPlain(std::move(request));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The server answers the stored attachment, alone or as the first of a list.
    const QJsonValue body = r.body.isArray() ? r.body.toArray().at(0) : r.body;
    if (!body.isObject())
        throw FailureMessage(QStringLiteral("the upload answer holds no attachment"));
    co_return AttachmentModel::fromJson(body.toObject());
}
