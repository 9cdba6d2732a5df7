#pragma once

#include <QByteArray>
#include <QString>

struct HttpRequest;

// The multipart body of a picture upload: "attachments[file]" (the file under its base name) and
// "attachments[name]" (the base name).
struct AttachmentForm
{
    // Sets the request's body and its Content-Type; throws FailureMessage when the file cannot be read.
    static void fill(HttpRequest &request, const QString &filePath);
};
