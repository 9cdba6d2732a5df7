#include "core/http/attachmentform.h"

#include "core/http/dioservice.h"
#include "core/http/http.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

namespace {
// A form part: its disposition, then its bytes.
QByteArray formPart(const QByteArray &boundary, const QByteArray &disposition, const QByteArray &contentType,
                    const QByteArray &content)
{
    QByteArray part = "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
    if (!contentType.isEmpty())
        part += "Content-Type: " + contentType + "\r\n";
    return part + "\r\n" + content + "\r\n";
}

// The form field value of a file name: quotes and line breaks would end the header early.
QByteArray quotedName(const QString &name)
{
    QByteArray n = name.toUtf8();
    n.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + n + '"';
}
} // namespace

void AttachmentForm::fill(HttpRequest &request, const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw FailureMessage(file.errorString());
    const QString name = QFileInfo(filePath).fileName();
    const QByteArray boundary = "pos-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    request.headers.set(QStringLiteral("Content-Type"),
                        QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary));
    request.rawBody = formPart(boundary, "name=\"attachments[file]\"; filename=" + quotedName(name),
                               QMimeDatabase().mimeTypeForFile(filePath).name().toUtf8(), file.readAll())
                      + formPart(boundary, "name=\"attachments[name]\"", QByteArray(), name.toUtf8())
                      + "--" + boundary + "--\r\n";
}
