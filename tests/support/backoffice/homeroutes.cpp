#include "backoffice.h"

// The company picture: a small PNG anyone may download, as picture links are fetched without a session.
void addHomeRoutes(BackOffice &office)
{
    static const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
    RouteOptions open;
    open.isPublic = true;
    office.route(QStringLiteral("GET"), QStringLiteral("/files/company_logo\\.png"), [](const Request &) {
        Reply r;
        r.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")});
        r.body = png;
        return r;
    }, open);
}
