// Reachability, picture files and device questions.
#include "core/gfunction/gfunction.h"

#include "core/config.h"
#include "core/http/dioservice.h"
#include "core/logging.h"
#include "core/preferences.h"

#include <QBuffer>
#include <QCoroAbstractSocket>
#include <QCoroSignal>
#include <QDir>
#include <QDnsLookup>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <chrono>

namespace {

// Used when the TIMEOUT_MS setting is missing, not a number, or not above zero.
constexpr int kDefaultProbeTimeoutMs = 3000;

// Asks the system only and sends nothing. An interface counts when it is up, running, not loopback
// and holds an IPv4 address, so a machine with IPv6 alone is reported as down.
bool networkUp()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return true;
        }
    }
    return false;
}

QStringList checkAddresses()
{
    const QString setting = InstallSettings::instance().value(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"));
    QStringList out;
    // Empty parts are dropped before trimming, so a part made of blanks survives as empty text;
    // answers() then turns it down as a null host.
    for (const QString &a : setting.split(u',', Qt::SkipEmptyParts))
        out.append(a.trimmed());
    return out;
}

int probeTimeoutMs()
{
    bool ok = false;
    const int ms = InstallSettings::instance().value(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS")).toInt(&ok);
    return ok && ms > 0 ? ms : kDefaultProbeTimeoutMs;
}

// Tries a TCP connection to one "host:port" entry, with port 53 when no colon is given. The
// parameters are taken by value because the coroutine still needs them after it has suspended.
QCoro::Task<bool> answers(QString address, int timeoutMs)
{
    const qsizetype colon = address.lastIndexOf(u':');
    // QHostAddress parses numeric addresses and does no name lookup, so a host name ends up null
    // and is answered with false below.
    const QHostAddress host(colon > 0 ? address.left(colon) : address);
    // Text after the colon that is not a number converts to 0, which the next check rejects.
    const quint16 port = colon > 0 ? quint16(address.mid(colon + 1).toUInt()) : quint16(53);
    if (host.isNull() || port == 0)
        co_return false;
    QTcpSocket socket;
    socket.connectToHost(host, port);
    // Until connected, refused (the socket falls back to unconnected at once) or out of time: a
    // refusal is an answer too, so waiting for a connection alone kept offline screens waiting
    // for the whole timeout.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState) {
        // The signal also fires for steps on the way to a connection, so each round waits only for
        // what remains of the total. With 3000 ms allowed and a first change after 200 ms, the
        // next wait gets 2800 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The awaited value is an optional that is empty only on timeout. A change to the
        // unconnected state still counts as a value and is handled by the loop condition.
        if (!co_await qCoro(&socket, &QAbstractSocket::stateChanged, left))
            break;
    }
    // Must be read before abort(), which puts the socket back to unconnected.
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    co_return connected;
}

QCoro::Task<bool> resolves(QString hostName, int timeoutMs)
{
    QDnsLookup lookup(QDnsLookup::A, hostName);
    lookup.lookup();
    // An empty result means the time ran out before the lookup finished; the pending query is then
    // aborted.
    const auto done = co_await qCoro(&lookup, &QDnsLookup::finished, std::chrono::milliseconds(timeoutMs));
    if (!done) {
        lookup.abort();
        co_return false;
    }
    // A lookup that succeeds but returns no IPv4 address record still counts as not resolved.
    co_return lookup.error() == QDnsLookup::NoError && !lookup.hostAddressRecords().isEmpty();
}

} // namespace

// Narrows the answer in up to three stages: interfaces, name servers, then a host lookup. A stage
// runs only while the answer is still true, and the last two are skipped when their setting is
// empty.
QCoro::Task<bool> GFunction::checkConnectivity()
{
    const int timeoutMs = probeTimeoutMs();
    bool reachable = networkUp();
    // The name servers to ask are a setting of the installation; without them the network
    // interfaces alone decide.
    const QStringList addresses = checkAddresses();
    if (reachable && !addresses.isEmpty()) {
        bool anyAnswer = false;
        // Addresses are tried one after another until the first answer, so the waits add up: three
        // silent addresses at 3000 ms each take about nine seconds before the result is false.
        for (const QString &address : addresses) {
            if (co_await answers(address, timeoutMs)) {
                anyAnswer = true;
                break;
            }
        }
        reachable = anyAnswer;
    }
    const QString lookupHost = InstallSettings::instance().value(QStringLiteral("reachability"), QStringLiteral("LOOKUP_HOST"));
    if (reachable && !lookupHost.isEmpty())
        reachable = co_await resolves(lookupHost, timeoutMs);
    // Pages probe as they open: only a change is worth a write to disk.
    Preferences *prefs = Preferences::instance();
    // The stored flag is compared in its text form, which is why the boolean is spelled out here.
    if (prefs->getString(QStringLiteral("conection")) != (reachable ? u"true" : u"false"))
        prefs->setBool(QStringLiteral("conection"), reachable);
    co_return reachable;
}

QCoro::Task<QString> GFunction::urlToFile(QString url)
{
    HttpRequest request;
    request.method = QStringLiteral("GET");
    request.path = url;
    // The download completes before any file is created, so a failed one leaves nothing in the
    // temporary folder.
    const HttpResponse response = co_await sendPlain(request);
    // Empty when the folder TMPDIR names is missing: a relative name would land in the working folder.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (dir.isEmpty())
        throw std::runtime_error("cannot write the downloaded picture: no temporary folder");
    // A new file of a name nobody can guess, made exclusively (owner-only, never through a link
    // planted in the shared folder); kept, as callers store its path.
    QTemporaryFile file(QDir(dir).filePath(QStringLiteral("picture-XXXXXX.png")));
    file.setAutoRemove(false);
    // Writes are buffered, so a full disk may show up only at flush(); without that check a
    // truncated picture could be returned as good.
    if (!file.open() || file.write(response.raw) != response.raw.size() || !file.flush()) {
        // Auto-removal is off, so the partial file has to be deleted by hand before throwing.
        file.remove();
        throw std::runtime_error("cannot write the downloaded picture in " + dir.toStdString());
    }
    // The real name, with the X placeholders replaced, exists only once open() has succeeded.
    QString path = file.fileName();
    co_return path;
}

void GFunction::dropDownloadedCopy(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Must keep matching the name template in urlToFile; if one changes without the other, old
    // copies are no longer removed.
    static const QRegularExpression name(QStringLiteral("^picture-[A-Za-z0-9]{6}\\.png$"));
    // Every condition must hold before anything is deleted. The link test is separate because
    // isFile() follows links, and both folders are cleaned so that a doubled or trailing separator
    // does not make equal paths differ.
    if (dir.isEmpty() || info.isSymLink() || !info.isFile() || !name.match(info.fileName()).hasMatch()
        || QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(QDir(dir).absolutePath()))
        return;
    QFile::remove(path);
}

QCoro::Task<QString> GFunction::rotateAndCompressAndSaveImage(QString filePath)
{
    // On desktops the picture is neither read nor rewritten.
    if (PlatformType::isDesktop())
        co_return filePath;
    QImageReader reader(filePath);
    reader.setAutoTransform(true); // the camera's orientation tag is applied before re-encoding
    // Asked before read(), because the reader may no longer be able to tell the format afterwards.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read the picture: " + reader.errorString().toStdString());
    // The picture is encoded into memory first, so an encoding failure throws before the file is
    // opened with Truncate and its old content lost.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Keeps the picture's own format, so the content still fits the file's extension; JPEG is used
    // only when the reader reports none.
    QImageWriter writer(&buffer, format.isEmpty() ? QByteArray("jpeg") : format);
    writer.setQuality(50);
    if (!writer.write(image))
        throw std::runtime_error("cannot compress the picture: " + writer.errorString().toStdString());
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the compressed picture: " + filePath.toStdString());
    co_return filePath;
}

QString GFunction::getAndroidVersion()
{
    return PlatformType::isAndroid() ? QSysInfo::productVersion() : QString();
}
