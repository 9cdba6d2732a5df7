#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// A create or edit the server refused: its message as text, and the error's code, by which a
// caller tells whether the HTTP layer has shown the message already.
class RefusedWrite : public FailureMessage
{
public:
    RefusedWrite(QString message, int code)
        : FailureMessage(std::move(message))
        , m_code(code)
    {
    }
    int code() const { return m_code; }

private:
    int m_code = 0;
};

// A create or edit answered with something that is not the entry sent (no id, another entry's id,
// code and name): the write may or may not be stored on the server, and nothing is stored here.
class UnclearWrite : public FailureMessage
{
public:
    using FailureMessage::FailureMessage;
};

// The client that writes the product catalogue: entries are created, edited and deleted on the
// server and then in the local table; single items, recipe components and pictures on their own
// resources. Each instance owns its HTTP client.
class ProductsRepository
{
public:
    ProductsRepository();
    ~ProductsRepository();

    // The bodies sent for a new entry and for an edit (a package's already without its unit and
    // with its lines reduced to item ids and marks).
    static QJsonObject createBody(const Product &product);
    static QJsonObject updateBody(const Product &product);

    // Whether the local store holds another entry (one of another code) under the id of `found`:
    // a create's look-up that names it has not found the entry it sent.
    static bool holdsAnotherEntry(const Product &found);

    // POST "/vemo/product_catalogs"; the server's entry is stored locally. A refusal raises the
    // server's message text and stores nothing; an answer that is not the entry sent (it has no
    // id, an id a local entry already holds, or neither the code nor the name sent) raises
    // UnclearWrite and stores nothing.
    QCoro::Task<Product> create(Product product);
    // PUT "/vemo/product_catalogs/{id}" (forced update); the server's entry replaces the local row
    // (or is added when there is none). An answer about another id raises UnclearWrite.
    QCoro::Task<Product> edit(Product product);
    // DELETE "/vemo/product_catalogs/{id}"; the local row goes only once the server accepted.
    QCoro::Task<HttpResponse> deleteProduct(QString id);
    // GET "/vemo/product_catalogs/{text}": one entry for an id; a page for "?code=…" (always a page).
    struct Lookup
    {
        std::optional<Product> product;
        std::optional<Products> page;
    };
    QCoro::Task<Lookup> getProduct(QString text);
    // DELETE "/products/{id}" of one sellable item.
    QCoro::Task<HttpResponse> deleteProductVariant(QString id);
    // GET "/products?search[name,code]=…" with taxes, paged by the parameters.
    QCoro::Task<ProductIngredients> getProductIngredient(QueryParam param);
    // POST "/products" with the object unchanged (the import's rows).
    QCoro::Task<ProductVariantModel> createFromJson(QJsonObject object);
    // Uploads a local picture (multipart POST "/attachments" on the API base with the session's
    // headers) and gives the stored attachment. A network failure passes on as it is; an error
    // answer as the server's error (ServerError).
    QCoro::Task<AttachmentModel> uploadProductImage(QString filePath);
    // DELETE "/attachments/{id}".
    QCoro::Task<> deleteImage(QString id);

private:
    DioService m_dio;
};
