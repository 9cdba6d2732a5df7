// The account calls: the company's users (role records in "user_roles"; their invitation,
// change and deletion are in usermanagementroutes.cpp), photos, the e-mail check, registration,
// password reset, the language update and the companies a user belongs to.
#include "backoffice.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

// The "/users" list reads this resource, and registration() writes the owner's record under the
// same name as a plain literal, so the two texts must stay equal for a new owner to show up in the
// list.
const QString kRoles = QStringLiteral("user_roles");
// 2097152 bytes. upload() compares the file part's raw content with it, not the whole body or the
// longer base64 text, and a file of exactly this size still passes.
constexpr qsizetype kMaxPhotoBytes = 2 * 1024 * 1024;

// The rights a new company's owner holds; the gate refuses any right not listed.
const QStringList kOwnerRights = {
    "dashboards.sales.daily_sales", "data_stores.accounts.create", "data_stores.accounts.delete",
    "data_stores.accounts.edit", "data_stores.contacts.create", "data_stores.contacts.delete",
    "data_stores.contacts.edit", "data_stores.departments.list", "data_stores.products.catalogs.delete",
    "data_stores.products.catalogs.edit", "data_stores.products.create", "data_stores.products.variants.create",
    "data_stores.products.variants.delete", "data_stores.products.variants.edit", "invoices.price",
    "products.catalogs", "sales.invoices.delete", "sales.invoices.list", "sales.invoices.price.edit",
    "sales.invoices.price.list", "settings.users.invite", "settings.users.roles.list"};

// The collections a company's first download lists; a new company has them, empty.
const QStringList kCompanyCollections = {
    "orders", "sales_invoices", "promos", "vemo/product_add_ons", "warehouses", "taxes", "units",
    "product_categories", "vemo/product_catalogs", "product_prices", "payment_methods", "contacts", "accounts",
    "company_settings", "roles"};

// One part of a form body as formParts() reads it. A default-made part has an empty name, which
// upload() uses as its sign that no file was sent.
struct FormPart
{
    QString name;
    QString fileName;
    // Stays empty when the part has no content-type header of its own.
    QByteArray contentType;
    QByteArray content;
};

// Reads one quoted parameter of a content-disposition header. The key has to follow the start or a
// semicolon, so asking for "name" cannot match the tail of "filename": in `form-data;
// filename="a.png"; name="x"` it gives "x". A missing or unquoted value gives an empty string.
QString dispositionValue(const QByteArray &disposition, const char *key)
{
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1=\"([^\"]*)\"").arg(QLatin1String(key)));
    return re.match(QString::fromUtf8(disposition)).captured(1);
}

// The parts of a multipart/form-data body; empty when the body is none.
QList<FormPart> formParts(const Request &r)
{
    const QString type = r.header(QStringLiteral("content-type"));
    // The media type is matched in any letter case, but the boundary is captured as written, since
    // it is compared byte for byte with the body. Its quotes, if present, stay outside the
    // capture.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^multipart/form-data;.*boundary=\"?([^\";]+)\"?"), QRegularExpression::CaseInsensitiveOption)
            .match(type);
    if (!m.hasMatch())
        return {};
    // Within the body each boundary is preceded by two hyphens: boundary=abc is searched for as
    // "--abc".
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    QList<FormPart> parts;
    // The first delimiter may open the body with no line break before it, so it is searched for
    // without one; anything ahead of it is skipped.
    qsizetype at = r.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        // Two hyphens right after a delimiter mark the closing one.
        if (r.body.mid(start, 2) == "--")
            break;
        // The line break before a delimiter belongs to the delimiter, so searching for both
        // together keeps it out of the file's bytes. A part with no delimiter after it is cut off
        // and dropped, while the parts read before it are kept.
        const qsizetype next = r.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = r.body.mid(start + 2, next - start - 2); // after the delimiter's line break
        // The first blank line ends the part's headers. Later blank lines are content, and a chunk
        // without one is left out of the result.
        const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            FormPart part;
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // takes off.
            for (const QByteArray &line : chunk.left(headEnd).split('\n')) {
                const QByteArray l = line.trimmed();
                // Header names are compared in lower case, but the values are cut from the
                // untouched line, so file names keep their capitals. The offsets 20 and 13 are the
                // lengths of the two header names with their colons.
                if (l.toLower().startsWith("content-disposition:")) {
                    part.name = dispositionValue(l.mid(20), "name");
                    part.fileName = dispositionValue(l.mid(20), "filename");
                } else if (l.toLower().startsWith("content-type:")) {
                    part.contentType = l.mid(13).trimmed();
                }
            }
            // Skips the four bytes of the blank line and takes the rest unconverted, so binary
            // files survive.
            part.content = chunk.mid(headEnd + 4);
            parts.append(part);
        }
        // Steps over the line break to land on the delimiter itself, the position the loop's start
        // is computed from.
        at = next + 2;
    }
    return parts;
}

// The sign-up's plain client credential: client id, ":", MMyy and the secret, this month or the last.
bool clientCredentialValid(const BackOffice &office, const QString &credential)
{
    // The month is the one on the local clock, so around midnight on the first it can differ from
    // the UTC month.
    const QDateTime local = office.now().toLocalTime();
    // Last month counts too, so a credential made just before the month turned still works.
    // addMonths() clamps the day, so 31 March goes back to the end of February and does not spill
    // into March again.
    for (const QDateTime &month : {local, local.addMonths(-1)}) {
        if (credential == office.clientId() + QLatin1Char(':') + month.toString(QStringLiteral("MMyy")) + office.clientSecret())
            return true;
    }
    return false;
}

// A free slug made of the company name: "Kopi Kita" -> "kopi-kita.demo", then "kopi-kita-2.demo".
QString freeSlug(const BackOffice &office, const QString &name)
{
    // Lower case comes first because the pattern keeps just a-z and 0-9; each run of other
    // characters becomes one hyphen. "Kopi & Kita!" turns into "kopi-kita-", and the next step
    // drops the hyphen at the end.
    QString base = name.toLower();
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    base.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    // A name with no Latin letter or digit, such as "!!!", has nothing left by now.
    if (base.isEmpty())
        base = QStringLiteral("company");
    QString slug = base + QStringLiteral(".demo");
    // Counting starts at 2 because the plain slug stands for the first company of that name.
    for (int n = 2; office.hasCompany(slug); ++n)
        slug = base + QStringLiteral("-%1.demo").arg(n);
    return slug;
}

// Makes an account and its first company. All checks run before anything is stored, so a refused
// request leaves no trace: missing fields give 422, then a wrong client 401, then a taken e-mail
// 400. The user, role record and company data are then written by a single seed() call.
Reply registration(BackOffice &office, const Request &r)
{
    // A body that is no JSON object becomes an empty one here and is refused by the e-mail check
    // below.
    const QJsonObject body = r.json().toObject();
    const QJsonObject user = body.value(QStringLiteral("user")).toObject();
    const QJsonObject company = body.value(QStringLiteral("company")).toObject();
    const QString email = user.value(QStringLiteral("email")).toString().trimmed();
    const QString password = user.value(QStringLiteral("password")).toString();
    if (!email.contains(QLatin1Char('@')))
        return Reply::error(422, QStringLiteral("user.email must be an e-mail address"));
    if (password.isEmpty())
        return Reply::error(422, QStringLiteral("user.password is required"));
    if (company.value(QStringLiteral("name")).toString().trimmed().isEmpty())
        return Reply::error(422, QStringLiteral("company.name is required"));
    if (!clientCredentialValid(office, user.value(QStringLiteral("client")).toString()))
        return Reply::error(401, QStringLiteral("Invalid client"));
    if (office.hasUser(email))
        return Reply::error(400, QStringLiteral("The email has already been taken"));

    // Trimmed again for storing, so the slug, the company and its outlet are all named without
    // outer blanks.
    const QString name = company.value(QStringLiteral("name")).toString().trimmed();
    const QString slug = freeSlug(office, name);
    const QString firstName = user.value(QStringLiteral("first_name")).toString();
    const QString lastName = user.value(QStringLiteral("last_name")).toString();
    const QString phone = user.value(QStringLiteral("mobile_phone")).toString();
    QJsonObject rights;
    for (const QString &right : kOwnerRights)
        rights.insert(right, true);
    // The role record carries the same e-mail as the user entry seeded below, which is what links
    // the two. The joined name is trimmed so that a missing first or last name leaves no stray
    // space: "Ani" and "" give "Ani".
    QJsonObject collections{
        {"user_roles", QJsonArray{QJsonObject{{"email", email},
                                              {"name", (firstName + QLatin1Char(' ') + lastName).trimmed()},
                                              {"mobile_phone", phone},
                                              {"role", QJsonObject{{"id", "role-owner"}, {"name", "Owner"}, {"is_admin", true}}},
                                              {"acl", rights}}}},
        {"departments", QJsonArray{QJsonObject{{"code", "PST"}, {"name", name + QStringLiteral(" Pusat")}, {"is_active", true}}}},
    };
    // insert() replaces an existing key, so kCompanyCollections must not name "user_roles" or
    // "departments", or the owner and the outlet would be wiped here.
    for (const QString &collection : kCompanyCollections)
        collections.insert(collection, QJsonArray());
    // The slug ties the three sections together: the company's own slug, the user's "companies"
    // entry and the key under "data" must be the same text. A company e-mail or phone missing from
    // the request is undefined, and QJsonObject then adds no key for it.
    office.seed(QJsonObject{
        {"companies", QJsonArray{QJsonObject{{"slug", slug},
                                             {"name", name},
                                             {"email", company.value(QStringLiteral("email"))},
                                             {"phone", company.value(QStringLiteral("phone"))}}}},
        {"users", QJsonArray{QJsonObject{{"email", email},
                                         {"password", password},
                                         {"first_name", firstName},
                                         {"last_name", lastName},
                                         {"mobile_phone", phone},
                                         {"is_admin", true},
                                         {"companies", QJsonArray{slug}}}}},
        {"data", QJsonObject{{slug, collections}}},
    });
    // Returns the slug because it was chosen here and the client cannot know it; the password is
    // left out.
    return Reply::json(QJsonObject{{"message", "Registration success"},
                                   {"user", QJsonObject{{"email", email}, {"first_name", firstName}, {"last_name", lastName}}},
                                   {"company", QJsonObject{{"slug", slug}, {"name", name}}}});
}

// Stores one photo and answers with its link. The bytes go only into the stored copy of the
// record, so the reply stays small.
Reply upload(BackOffice &office, const Request &r)
{
    FormPart file;
    QString name;
    // Parts with other names are ignored, and if a name is repeated the last part wins.
    for (const FormPart &part : formParts(r)) {
        if (part.name == u"attachments[file]")
            file = part;
        else if (part.name == u"attachments[name]")
            name = QString::fromUtf8(part.content);
    }
    // Tests the part's name and not its content, so a file of zero bytes is accepted.
    if (file.name.isEmpty())
        return Reply::error(422, QStringLiteral("attachments[file] is required (multipart/form-data)"));
    if (file.content.size() > kMaxPhotoBytes)
        return Reply::error(413, QStringLiteral("The file is larger than 2 MB"));
    if (name.isEmpty())
        name = file.fileName;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Encoding turns a slash into %2F, so the name stays one path segment, as the download route's
    // pattern expects: "a b/c.png" becomes "a%20b%2Fc.png". Both markers are filled by one arg()
    // call, so percent signs in the encoded name are not taken for markers.
    const QString url = office.apiUrl() + QStringLiteral("/files/attachments/%1/%2").arg(id, QString::fromLatin1(QUrl::toPercentEncoding(name)));
    const QJsonObject record{{"id", id}, {"name", name}, {"url", url}, {"size", file.content.size()}};
    QJsonObject stored = record;
    stored.insert(QStringLiteral("content_type"), QString::fromLatin1(file.contentType));
    // A JSON string cannot hold raw bytes, so the content is kept as base64 and decoded again by
    // the download route.
    stored.insert(QStringLiteral("content"), QString::fromLatin1(file.content.toBase64()));
    // Kept outside any company, so the picture link opens without a session.
    office.insert(QString(), QStringLiteral("attachments"), stored, r.userEmail);
    return Reply::json(QJsonArray{record});
}

} // namespace

// Registers the calls on the office. The handlers hold it by reference, so it must outlive its
// routes.
void addUserRoutes(BackOffice &office)
{
    // For the calls whose handlers do not read r.slug, such as registration, where the caller may
    // have no company yet.
    RouteOptions anyCompany;
    anyCompany.needsSlug = false;

    // The company's users: its role records, paged and filtered as any list.
    office.route(QStringLiteral("GET"), QStringLiteral("/users"),
                 [&office](const Request &r) { return office.listPage(r, r.slug, kRoles); });

    office.route(QStringLiteral("POST"), QStringLiteral("/attachments"), [&office](const Request &r) { return upload(office, r); });
    RouteOptions open;
    open.isPublic = true;
    // Only the id in the first segment selects the file. The name after it is there for the reader
    // of the link and may be anything, even empty.
    office.route(QStringLiteral("GET"), QStringLiteral("/files/attachments/([^/]+)/[^/]*"), [&office](const Request &r) {
        // The empty company must match the one upload() inserts under.
        const std::optional<QJsonObject> file = office.find(QString(), QStringLiteral("attachments"), r.captures.value(1));
        if (!file)
            return Reply::error(404, QStringLiteral("File not found"));
        // Built by hand because the body is the file's bytes and not JSON; the type is the one
        // sent with the upload.
        Reply reply;
        reply.headers.append({QByteArrayLiteral("Content-Type"), file->value(QStringLiteral("content_type")).toString().toLatin1()});
        reply.body = QByteArray::fromBase64(file->value(QStringLiteral("content")).toString().toLatin1());
        return reply;
    }, open);

    // The identity service's e-mail check, asked with the service account's token.
    office.route(QStringLiteral("POST"), QStringLiteral("/is-exist-user"), [&office](const Request &r) {
        const QString email = r.json().toObject().value(QStringLiteral("email")).toString().trimmed();
        if (email.isEmpty())
            return Reply::error(422, QStringLiteral("email is required"));
        // Both outcomes are ordinary replies, so the caller can tell them apart only by the
        // message text.
        return Reply::json(QJsonObject{{"message", office.hasUser(email) ? "email is not ready to use" : "email is ready to use"}});
    }, anyCompany);

    // A new account with its first company (one outlet, the owner's role); it can sign in at once.
    office.route(QStringLiteral("POST"), QStringLiteral("/registrations"),
                 [&office](const Request &r) { return registration(office, r); }, anyCompany);

    // Checks that the account exists and answers; no mail is sent and the password stays as it is.
    // An empty e-mail goes through the same lookup.
    office.route(QStringLiteral("POST"), QStringLiteral("/nelto_id/api/reset-password"), [&office](const Request &r) {
        const QString email = r.json().toObject().value(QStringLiteral("email")).toString().trimmed();
        if (!office.hasUser(email))
            return Reply::error(400, QStringLiteral("We can't find a user with that email address"));
        return Reply::json(QJsonObject{{"message", "We have emailed your password reset link"}});
    }, anyCompany);

    // The language setting that home reads (homeroutes.cpp), one per company.
    office.route(QStringLiteral("PUT"), QStringLiteral("/user_settings/language"), [&office](const Request &r) {
        // Any non-empty string is taken, with no list of known codes behind it; a number or null
        // is refused.
        const QJsonValue value = r.json().toObject().value(QStringLiteral("value"));
        if (!value.isString() || value.toString().isEmpty())
            return Reply::error(422, QStringLiteral("value must be a language code"));
        const QString resource = QStringLiteral("user_settings");
        const QJsonObject fields{{"key", "language"}, {"value", value}};
        // The fixed id "language" keeps this to one document per company: the first PUT finds
        // nothing to update and inserts it, later ones change it.
        std::optional<QJsonObject> saved = office.update(r.slug, resource, QStringLiteral("language"), fields);
        if (!saved) {
            QJsonObject doc = fields;
            doc.insert(QStringLiteral("id"), QStringLiteral("language"));
            saved = office.insert(r.slug, resource, doc, r.userEmail);
        }
        // If the insert gave nothing back either, the reply repeats the fields that were sent,
        // without an id.
        return Reply::json(saved.value_or(fields));
    });

    // The signed-in user's companies (memberships made at seeding), paged, searched and filtered
    // as any list: "company[version]=2" keeps the current platform's companies.
    office.route(QStringLiteral("GET"), QStringLiteral("/user_companies"), [&office](const Request &r) {
        // Read from outside any company, because the list spans companies; the e-mail of the
        // session's user narrows it to their own.
        return office.listPage(r, QString(), QStringLiteral("user_companies"), {{QStringLiteral("email"), r.userEmail}});
    }, anyCompany);
}
