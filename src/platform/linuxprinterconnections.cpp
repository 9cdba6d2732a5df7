/*
 * Drives printers over TCP and over the device files of the usblp driver, choosing the link by
 * Kind. Waits rest on PrinterOutcome: signals and a timer compete to settle it, and waitFor()
 * resumes the coroutine with the first result. The manager or its link may be gone after a wait,
 * so connectNetwork() and sendUsb() check both before touching members. m_tcp and m_usbFd hold the
 * open links, and the status setters emit only on a real change.
 */
#include "platform/linuxprinterconnections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <qcorosignal.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

// The first result stands: after connected has settled true, a late timeout's false is ignored.
// The flag is set before the signal so that a slot settling again returns at once.
void PrinterOutcome::settle(bool value)
{
    if (m_settled)
        return;
    m_settled = true;
    m_value = value;
    emit settled(value);
}

namespace {

// A file that is missing or unreadable reads as empty. Trimming removes the newline that ends a
// sysfs attribute, without which the ids would not compare equal.
QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The printers of the usblp driver: each lpN of the class folder, its USB device two levels up.
QList<PrinterDiscovery::Device> usbPrinters(const QString &sysClass, const QString &devices)
{
    QList<PrinterDiscovery::Device> found;
    // Sorted by name, so the order is stable between calls, though as text: lp10 comes before lp2.
    const QStringList names = QDir(sysClass).entryList({QStringLiteral("lp*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The canonical path below matters because "device" is a link: ".." has to lead to the parent
    // of its target, not back to the lpN folder.
    for (const QString &name : names) {
        // "device" is the printer interface; its parent folder is the USB device with the ids.
        const QString usbDevice = QFileInfo(sysClass + u'/' + name + QStringLiteral("/device/..")).canonicalFilePath();
        PrinterDiscovery::Device d;
        d.address = devices + u'/' + name;
        d.vendorId = readLine(usbDevice + QStringLiteral("/idVendor"));
        d.productId = readLine(usbDevice + QStringLiteral("/idProduct"));
        const QString maker = readLine(usbDevice + QStringLiteral("/manufacturer"));
        const QString product = readLine(usbDevice + QStringLiteral("/product"));
        // Avoids naming the maker twice: "Maker" with "Maker P80" stays "Maker P80", and "Maker"
        // with "P80" becomes the same. With neither text known, the name is the node's, such as
        // "lp0".
        d.name = (maker.isEmpty() || product.startsWith(maker)) ? product : maker + u' ' + product;
        if (d.name.isEmpty())
            d.name = name;
        found.append(d);
    }
    return found;
}

// Waits for the outcome, or settles it false once the time is up.
QCoro::Task<bool> waitFor(PrinterOutcome *outcome, std::chrono::milliseconds timeout)
{
    // Local to the coroutine, so the timer ends with the wait. The outcome has to outlive the
    // wait, which callers ensure by keeping it in their own frame.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, outcome, [outcome] { outcome->settle(false); });
    timer.start(timeout);
    // An outcome settled before the wait will not emit again, so awaiting its signal would never
    // resume.
    if (!outcome->isSettled())
        co_await qCoro(outcome, &PrinterOutcome::settled);
    const bool value = outcome->value();
    co_return value;
}

// Bytes the peer has not yet acknowledged (0 when the call fails: nothing better is known).
int unacknowledged(qintptr descriptor)
{
    // SIOCOUTQ counts what the kernel still holds for the peer, a stage behind Qt's own write
    // buffer.
    int pending = 0;
    if (descriptor < 0 || ::ioctl(int(descriptor), SIOCOUTQ, &pending) != 0)
        return 0;
    return pending;
}

} // namespace

LinuxPrinterConnectionManager::LinuxPrinterConnectionManager(QObject *parent)
    : PrinterConnectionManager(parent)
{
}

LinuxPrinterConnectionManager::~LinuxPrinterConnectionManager()
{
    // The descriptor has no owning object, unlike the TCP socket, which is a child and is deleted
    // with the manager.
    closeUsb();
}

void LinuxPrinterConnectionManager::setUsbFolders(const QString &sysClass, const QString &devices)
{
    // Used from the next discovery or connect on; a printer already open stays open.
    m_usbSysClass = sysClass;
    m_usbDevices = devices;
}

void LinuxPrinterConnectionManager::setBluetoothStatus(BluetoothStatus status)
{
    if (status == m_btStatus)
        return;
    m_btStatus = status;
    emit bluetoothStatusChanged(status);
}

void LinuxPrinterConnectionManager::setUsbStatus(LinkStatus status)
{
    if (status == m_usbStatus)
        return;
    m_usbStatus = status;
    emit usbStatusChanged(status);
}

void LinuxPrinterConnectionManager::setNetworkStatus(LinkStatus status)
{
    if (status == m_tcpStatus)
        return;
    m_tcpStatus = status;
    emit networkStatusChanged(status);
}

std::unique_ptr<PrinterDiscovery> LinuxPrinterConnectionManager::discover(Kind kind, bool lowEnergy)
{
    if (kind == Kind::bluetooth)
        return discoverBluetooth(lowEnergy);
    auto discovery = std::make_unique<PrinterDiscovery>();
    QList<PrinterDiscovery::Device> devices;
    // A network search lists nothing and just finishes. The USB list is read now and only
    // delivered later, and destroying the discovery first cancels the delivery.
    if (kind == Kind::usb)
        devices = usbPrinters(m_usbSysClass, m_usbDevices);
    // Reported from the event loop, so the caller has connected to the signals first.
    QTimer::singleShot(0, discovery.get(), [d = discovery.get(), devices] {
        for (const auto &device : devices)
            emit d->found(device);
        emit d->finished();
    });
    return discovery;
}

QCoro::Task<> LinuxPrinterConnectionManager::disconnect(Kind kind)
{
    switch (kind) {
    case Kind::bluetooth: closeBluetooth(); break;
    case Kind::usb: closeUsb(); break;
    case Kind::network: closeNetwork(); break;
    }
    co_return;
}

QCoro::Task<bool> LinuxPrinterConnectionManager::send(Kind kind, QByteArray bytes)
{
    switch (kind) {
    case Kind::bluetooth: return sendBluetooth(std::move(bytes));
    case Kind::usb: return sendUsb(std::move(bytes));
    case Kind::network: return sendNetwork(std::move(bytes));
    }
    return sendNetwork(QByteArray()); // not reached
}

// --- TCP

void LinuxPrinterConnectionManager::closeNetwork()
{
    // m_tcp is cleared and the manager's slots are cut before abort(), whose disconnected signal
    // would otherwise call back into here. deleteLater() is needed because this may run inside one
    // of the socket's own signals. Connections to a waiting PrinterOutcome remain, and destroyed
    // settles that one false.
    if (QTcpSocket *socket = m_tcp) {
        m_tcp = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    setNetworkStatus(LinkStatus::none);
}

QCoro::Task<bool> LinuxPrinterConnectionManager::connectNetwork(NetworkRequest request)
{
    QPointer<LinuxPrinterConnectionManager> self(this);
    // One network printer at a time: an earlier connection is dropped even if the new one then
    // fails.
    closeNetwork();
    QPointer<QTcpSocket> socket = new QTcpSocket(this);
    m_tcp = socket;
    PrinterOutcome outcome;
    // The outcome is also the context object, so these connections vanish with it and no lambda is
    // left holding a dead reference.
    QObject::connect(socket, &QTcpSocket::connected, &outcome, [&outcome] { outcome.settle(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &outcome, [&outcome] { outcome.settle(false); });
    QObject::connect(socket, &QObject::destroyed, &outcome, [&outcome] { outcome.settle(false); });
    socket->connectToHost(request.address, request.port);
    const bool connected = co_await waitFor(&outcome, request.timeout);
    // self is tested first, as m_tcp belongs to the manager. A second connectNetwork() may have
    // put its own socket in m_tcp, and going on would close that newer one.
    if (!self || !socket || socket != m_tcp)
        co_return false; // replaced or closed meanwhile
    if (!connected) {
        // A socket that has met no error still reports UnknownSocketError, which here means that
        // the timer ended the wait.
        const bool late = socket->error() == QAbstractSocket::UnknownSocketError;
        qWarning().noquote() << "network printer" << request.address
                             << (late ? QStringLiteral("gave no answer in time") : socket->errorString());
        closeNetwork();
        co_return false;
    }
    // Connected only now: during the attempt, closeNetwork() would have dropped the socket before
    // its error could be logged.
    QObject::connect(socket, &QTcpSocket::disconnected, this, &LinuxPrinterConnectionManager::closeNetwork);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, &LinuxPrinterConnectionManager::closeNetwork);
    setNetworkStatus(LinkStatus::connected);
    co_return true;
}

QCoro::Task<bool> LinuxPrinterConnectionManager::sendNetwork(QByteArray bytes)
{
    QPointer<QTcpSocket> socket = m_tcp;
    if (!socket || m_tcpStatus != LinkStatus::connected)
        co_return false;
    PrinterOutcome outcome;
    QObject::connect(socket, &QTcpSocket::errorOccurred, &outcome, [&outcome] { outcome.settle(false); });
    QObject::connect(socket, &QObject::destroyed, &outcome, [&outcome] { outcome.settle(false); });
    // Done once Qt's buffer is empty and the printer acknowledged every byte.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &outcome, [&outcome, socket] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            outcome.settle(false);
        else if (socket->bytesToWrite() == 0 && unacknowledged(socket->socketDescriptor()) == 0)
            outcome.settle(true);
    });
    // No signal tells that the kernel's queue has emptied, hence the polling. The first look comes
    // only after write() below has filled the buffer.
    poll.start(5ms);
    if (socket->write(bytes) != bytes.size())
        outcome.settle(false);
    // The timeout is read before the wait and no member is used after it, so no check for a
    // destroyed manager is needed.
    const bool sent = co_await waitFor(&outcome, m_sendTimeout);
    co_return sent;
}

// --- USB

void LinuxPrinterConnectionManager::closeUsb()
{
    if (m_usbFd >= 0) {
        ::close(m_usbFd);
        // Besides preventing a second close, -1 tells a sendUsb() that is waiting that its link is
        // gone.
        m_usbFd = -1;
    }
    setUsbStatus(LinkStatus::none);
}

QCoro::Task<bool> LinuxPrinterConnectionManager::connectUsb(UsbRequest request)
{
    closeUsb();
    // The printer with the ids; among several alike, the one of that name.
    QString path;
    for (const auto &device : usbPrinters(m_usbSysClass, m_usbDevices)) {
        // The ids are hexadecimal text, so "04B8" and "04b8" have to match.
        if (device.vendorId.compare(request.vendorId, Qt::CaseInsensitive) != 0
            || device.productId.compare(request.productId, Qt::CaseInsensitive) != 0)
            continue;
        // The first match is a fallback that a later one of the requested name replaces: with
        // "P80" on lp0 and "P80 b" on lp1, asking for "P80 b" gives lp1, and an unknown name gives
        // lp0.
        if (path.isEmpty() || device.name == request.name)
            path = device.address;
    }
    if (path.isEmpty())
        co_return false;
    // O_NONBLOCK makes a busy printer answer EAGAIN instead of stalling the event loop; O_CLOEXEC
    // keeps the descriptor out of programs started from this process.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qWarning().noquote() << "usb printer" << path << ::strerror(errno);
        co_return false;
    }
    m_usbFd = fd;
    setUsbStatus(LinkStatus::connected);
    co_return true;
}

QCoro::Task<bool> LinuxPrinterConnectionManager::sendUsb(QByteArray bytes)
{
    QPointer<LinuxPrinterConnectionManager> self(this);
    const int fd = m_usbFd;
    if (fd < 0)
        co_return false;
    // One deadline for the whole job, not for each wait: of a 10 s timeout with 4 s gone, the next
    // wait gets at most 6 s.
    const auto deadline = std::chrono::steady_clock::now() + m_sendTimeout;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        // The device may take only a part: of 5000 bytes it accepts 4096, offset becomes 4096 and
        // the next round offers the other 904.
        const ssize_t n = ::write(fd, bytes.constData() + offset, size_t(bytes.size() - offset));
        if (n > 0) {
            offset += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN, or a write of 0 bytes, goes on to the wait below. Any other error closes the
        // link, so connectUsb() is needed before the next job.
        if (n < 0 && errno != EAGAIN) {
            qWarning().noquote() << "usb printer write:" << ::strerror(errno);
            closeUsb();
            co_return false;
        }
        // The printer is busy: wait until the device takes more, without holding the event loop.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Running out of time returns false but leaves the link open, unlike a write error.
        if (left <= 0ms)
            co_return false;
        // Made anew each round, because an outcome settles only once.
        PrinterOutcome writable;
        QSocketNotifier notifier(fd, QSocketNotifier::Write);
        QObject::connect(&notifier, &QSocketNotifier::activated, &writable, [&writable] { writable.settle(true); });
        const bool ready = co_await waitFor(&writable, left);
        // Tests self before reading m_usbFd, and stops when the descriptor was closed or replaced
        // during the wait.
        if (!self || m_usbFd != fd)
            co_return false; // closed meanwhile
        if (!ready)
            co_return false;
    }
    // True means the device file accepted all bytes; unlike over TCP, no acknowledgement is
    // awaited.
    co_return true;
}
