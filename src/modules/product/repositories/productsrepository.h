#pragma once

#include "records/product/product.h"

#include <QCoroTask>
#include <QString>

// The client of the product catalogue's resources; the forms upload their pictures through it.
class ProductsRepository
{
public:
    // Uploads a local picture (multipart POST "/attachments" on the API base with the session's
    // headers) and gives the stored attachment. A network failure passes on as it is; an error
    // answer as the server's error (ServerError).
    QCoro::Task<AttachmentModel> uploadProductImage(QString filePath);
};
