#include "core/http/http.h"

#include "core/lang.h"
#include "core/logging.h"

#include <QStringList>

Headers::Headers(std::initializer_list<QPair<QString, QString>> items)
{
    for (const auto &i : items)
        set(i.first, i.second);
}

int Headers::indexOf(const QString &name) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Headers::set(const QString &name, const QString &value)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({name, value});
}

bool Headers::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QString Headers::value(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 ? m_items.at(i).second : QString();
}

void Headers::remove(const QString &name)
{
    int i;
    while ((i = indexOf(name)) >= 0)
        m_items.removeAt(i);
}

bool hasControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

void dropUnsafeHeaders(Headers &headers)
{
    QStringList unsafe;
    for (const auto &h : headers.items()) {
        if (hasControlCharacter(h.second))
            unsafe << h.first;
    }
    for (const QString &name : std::as_const(unsafe)) {
        qCWarning(lcHttp).noquote() << "header" << name << "not sent: its value holds a control character";
        headers.remove(name);
    }
}

QString pathSegment(const QString &id)
{
    if (id.isEmpty() || id == u"." || id == u"..") {
        HttpRequest none;
        none.path = id;
        throw HttpFailure(HttpFailure::Kind::Other, Lang::t(QStringLiteral("record_id_unusable")), none);
    }
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString HttpRequest::fullUrl() const
{
    if (path.startsWith(u"http://") || path.startsWith(u"https://"))
        return path;
    QString base = baseUrl;
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        base.chop(1);
    else if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + path;
}

HttpFailure::HttpFailure(Kind kind, QString message, HttpRequest request, std::optional<HttpResponse> response)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_request(std::move(request))
    , m_response(std::move(response))
    , m_what(m_message.toUtf8())
{
}
