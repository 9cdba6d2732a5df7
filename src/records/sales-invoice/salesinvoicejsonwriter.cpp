// The lines' stored text, spelled as Qt's compact writer spells it: members in key order (Qt keeps
// objects sorted), numbers and escapes as Qt writes them, so the stored rows stay byte for byte the same.
#include "records/sales-invoice/salesinvoicejsonwriter.h"

#include <QJsonDocument>
#include <QLocale>
#include <cmath>
#include <string>

namespace {

// Appends JSON text straight to one UTF-8 buffer without building a QJsonObject tree. Commas are
// decided by looking at the last byte written, so each object or array must have its opening
// bracket appended before key() or element() is called. Nothing sorts the members here: the order
// of the key() calls is the order in the text and must be kept sorted by hand.
class LinesWriter
{
public:
    // Reserves 900 bytes a line plus 2 for the outer brackets, so three lines reserve 2702. This
    // is only an estimate; the string grows if the text is longer.
    LinesWriter(qsizetype lines) { m_out.reserve(size_t(lines) * 900 + 2); }

    // Decodes the buffer into a new QString, so the result outlives the writer.
    QString text() const { return QString::fromUtf8(m_out.data(), qsizetype(m_out.size())); }

    // Writes the whole array; an empty list gives "[]".
    void lines(const QList<OrderItems> &list)
    {
        m_out += '[';
        for (const OrderItems &l : list) {
            element();
            line(l);
        }
        m_out += ']';
    }

private:
    std::string m_out; // appends stay inline; Qt's byte array goes through its general insert

    // A member's name; a comma unless it opens its object.
    void key(const char *name)
    {
        // back() needs a buffer that isn't empty, which the opening brace ensures. A finished
        // value never ends in '{', since strings end in a quote, so the test can't mistake a value
        // for an opening. The name itself is not escaped and must be plain ASCII without quotes or
        // backslashes.
        if (m_out.back() != '{')
            m_out += ',';
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

    void element()
    {
        // The array counterpart of the test in key(): the first element follows '[' directly,
        // later ones get a comma. It must run before the element's own text is appended.
        if (m_out.back() != '[')
            m_out += ',';
    }

    // Writes a quoted, escaped string, turning UTF-16 into UTF-8 one code point at a time.
    void string(const QString &s)
    {
        m_out += '"';
        const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
        // The end comes from size() and not from a terminating zero, so a U+0000 inside the text
        // is written as an escape instead of cutting the string short.
        const char16_t *const end = p + s.size();
        while (p != end) {
            const char16_t u = *p++;
            if (u < 0x80) {
                // Printable ASCII goes out unchanged, including '/' and 0x7f; only control
                // characters, the quote and the backslash fall through to the escapes.
                if (u >= 0x20 && u != '"' && u != '\\') {
                    m_out += char(u);
                    continue;
                }
                m_out += '\\';
                switch (u) {
                case '"': m_out += '"'; break;
                case '\\': m_out += '\\'; break;
                case '\b': m_out += 'b'; break;
                case '\f': m_out += 'f'; break;
                case '\n': m_out += 'n'; break;
                case '\r': m_out += 'r'; break;
                case '\t': m_out += 't'; break;
                default: hex(u); break;
                }
            } else if (u < 0x800) {
                // Two bytes: U+00E9 gives C3 A9.
                m_out += char(0xc0 | (u >> 6));
                m_out += char(0x80 | (u & 0x3f));
            } else if (!QChar::isSurrogate(u)) {
                // Three bytes: U+20AC gives E2 82 AC. Surrogates are kept out of this branch,
                // since encoding them one by one would be invalid UTF-8.
                m_out += char(0xe0 | (u >> 12));
                m_out += char(0x80 | ((u >> 6) & 0x3f));
                m_out += char(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
                // Takes the second half of the pair and moves p past it. D83D DE00 becomes U+1F600
                // and is written as F0 9F 98 80.
                const char32_t c = QChar::surrogateToUcs4(u, *p++);
                m_out += char(0xf0 | (c >> 18));
                m_out += char(0x80 | ((c >> 12) & 0x3f));
                m_out += char(0x80 | ((c >> 6) & 0x3f));
                m_out += char(0x80 | (c & 0x3f));
            } else {
                // A lone surrogate has no UTF-8 form: Qt writes its escape.
                m_out += '\\';
                hex(u);
            }
        }
        m_out += '"';
    }

    // "u" and four lowercase hex digits.
    void hex(char16_t u)
    {
        static const char digits[] = "0123456789abcdef";
        m_out += 'u';
        m_out += digits[(u >> 12) & 0xf];
        m_out += digits[(u >> 8) & 0xf];
        m_out += digits[(u >> 4) & 0xf];
        m_out += digits[u & 0xf];
    }

    // An empty optional is written as null, which keeps it distinct from an empty string, written
    // as two quotes. The optional overloads below work the same way.
    void string(const std::optional<QString> &s)
    {
        if (s)
            string(*s);
        else
            m_out += "null";
    }

    void integer(qint64 v) { m_out += std::to_string(v); }

    void integer(const std::optional<qint64> &v)
    {
        if (v)
            integer(*v);
        else
            m_out += "null";
    }

    // Qt keeps a whole number up to 2^53 as an integer, anything else as a double in its shortest form.
    void number(double v)
    {
        // JSON has no infinity or NaN, so they become null. This test must come first, because
        // converting such a value to qint64 is undefined.
        if (!std::isfinite(v))
            m_out += "null";
        else if (v == std::floor(v) && std::abs(v) <= 9007199254740992.0)
            integer(qint64(v));
        else
            m_out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest).toStdString();
    }

    void number(const std::optional<double> &v)
    {
        if (v)
            number(*v);
        else
            m_out += "null";
    }

    void boolean(bool v) { m_out += v ? "true" : "false"; }

    void boolean(const std::optional<bool> &v)
    {
        if (v)
            boolean(*v);
        else
            m_out += "null";
    }

    // Values kept as received go through Qt's own writer.
    void raw(const QJsonArray &a)
    {
        if (a.isEmpty())
            m_out += "[]";
        else
            m_out += QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
    }

    // A missing time leaves the member out and gives "{}", not a null member, unlike the optional
    // fields written by string().
    void time(const std::optional<QString> &t)
    {
        m_out += '{';
        if (t) {
            key("time");
            string(*t);
        }
        m_out += '}';
    }

    // The time is left out when missing, but the user object is always written; the final "}}"
    // closes the user and then the record.
    void created(const Created &c)
    {
        m_out += '{';
        if (c.time) {
            key("time");
            string(*c.time);
        }
        key("user");
        m_out += '{';
        key("email");
        string(c.user.email);
        key("id");
        string(c.user.id);
        key("name");
        string(c.user.name);
        m_out += "}}";
    }

    // Keys run from created to updated in sorted order. For deleted and updated only the time is
    // written, while created also carries its user.
    void category(const ProductCategory &c)
    {
        m_out += '{';
        key("created");
        created(c.created);
        key("deleted");
        time(c.deleted.time);
        key("id");
        string(c.id);
        key("is_active");
        boolean(c.isActive);
        key("is_add_on");
        boolean(c.isAddOn);
        key("is_purchasable");
        boolean(c.isPurchasable);
        key("is_salable");
        boolean(c.isSalable);
        key("is_tracked_as_inventory");
        boolean(c.isTrackedAsInventory);
        key("name");
        string(c.name);
        key("updated");
        time(c.updated.time);
        m_out += '}';
    }

    void product(const ProductItems &p)
    {
        m_out += '{';
        key("attachments");
        m_out += '[';
        for (const std::optional<AttachmentModel> &a : p.attachments) {
            element();
            // An empty entry keeps its place in the array as null. The continue skips the object's
            // braces, so nothing is left open.
            if (!a) {
                m_out += "null";
                continue;
            }
            m_out += '{';
            key("extension");
            string(a->extension);
            key("id");
            string(a->id);
            key("name");
            string(a->name);
            key("url");
            string(a->url);
            m_out += '}';
        }
        m_out += ']';
        key("catalog");
        m_out += '{';
        key("code");
        string(p.catalog.code);
        key("id");
        string(p.catalog.id);
        key("name");
        string(p.catalog.name);
        m_out += '}';
        key("id");
        string(p.id);
        key("name");
        string(p.name);
        key("product_category");
        category(p.productCategory);
        key("variants");
        raw(p.variants);
        m_out += '}';
    }

    void unit(const Unit &u)
    {
        m_out += '{';
        key("code");
        string(u.code);
        key("created");
        created(u.created);
        key("deleted");
        time(u.deleted.time);
        key("id");
        string(u.id);
        key("is_active");
        boolean(u.isActive);
        key("is_base");
        boolean(u.isBase);
        key("name");
        string(u.name);
        key("updated");
        time(u.updated.time);
        m_out += '}';
    }

    // Writes one line as an object. The overload chosen by each field's type decides whether an
    // empty value can become null, so changing a field's type may change the stored text.
    void line(const OrderItems &l)
    {
        m_out += '{';
        key("description");
        string(l.description);
        key("discount");
        m_out += '{';
        key("amount");
        number(l.discount.amount);
        key("rate");
        number(l.discount.rate);
        key("type");
        string(l.discount.type);
        m_out += '}';
        key("id");
        string(l.id);
        // Sorted by character code, not alphabetically: 'R' is 0x52 and '_' is 0x5f, so isReward
        // comes before is_take_away. Swapping the two would change the stored bytes.
        key("isReward");
        boolean(l.isReward);
        key("is_take_away");
        boolean(l.isTakeAway);
        key("line_number");
        integer(l.lineNumber);
        key("note");
        string(l.note);
        key("parent_line_number");
        integer(l.parentLineNumber);
        key("parent_product_id");
        string(l.parentProductId);
        key("product");
        // A line without a product still writes the key, with null as its value; unit below does
        // the same.
        if (l.product)
            product(*l.product);
        else
            m_out += "null";
        key("promoName");
        string(l.promoName);
        key("quantity");
        number(l.quantity);
        key("status");
        string(l.status);
        key("taxes");
        m_out += '[';
        for (const SellingTaxes &t : l.taxes) {
            element();
            m_out += '{';
            key("code");
            string(t.code);
            key("id");
            string(t.id);
            key("name");
            string(t.name);
            key("rate");
            integer(t.rate);
            m_out += '}';
        }
        m_out += ']';
        key("unit");
        if (l.unit)
            unit(*l.unit);
        else
            m_out += "null";
        // Follows "unit" because a name that is a prefix of another sorts first.
        key("unit_price");
        number(l.unitPrice);
        key("variants");
        raw(l.variants);
        m_out += '}';
    }
};

} // namespace

// Returns the lines as one compact JSON array. Each call uses its own writer, so no state carries
// over from one text to the next.
QString lineItemsText(const QList<OrderItems> &lines)
{
    LinesWriter w(lines.size());
    w.lines(lines);
    return w.text();
}
