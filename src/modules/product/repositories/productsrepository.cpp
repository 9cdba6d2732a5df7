#include "modules/product/repositories/productsrepository.h"

#include "core/config.h"
#include "core/http/dioservice.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMimeDatabase>
#include <QUuid>

namespace {

QByteArray formPart(const QByteArray &boundary, const QByteArray &disposition, const QByteArray &contentType,
                    const QByteArray &content)
{
    QByteArray part = "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
    if (!contentType.isEmpty())
        part += "Content-Type: " + contentType + "\r\n";
    return part + "\r\n" + content + "\r\n";
}

// Quotes and line breaks in a file name would end the part's header early.
QByteArray quotedName(const QString &name)
{
    QByteArray n = name.toUtf8();
    n.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + n + '"';
}

} // namespace

QCoro::Task<AttachmentModel> ProductsRepository::uploadProductImage(QString filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw FailureMessage(file.errorString());
    const QString name = QFileInfo(filePath).fileName();
    const QByteArray boundary = "pos-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
    request.path = QStringLiteral("/attachments");
    request.headers = RequestHeaders::general();
    request.headers.set(QStringLiteral("Content-Type"),
                        QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary));
    request.rawBody = formPart(boundary, "name=\"attachments[file]\"; filename=" + quotedName(name),
                               QMimeDatabase().mimeTypeForFile(filePath).name().toUtf8(), file.readAll())
                      + formPart(boundary, "name=\"attachments[name]\"", QByteArray(), name.toUtf8())
                      + "--" + boundary + "--\r\n";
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
