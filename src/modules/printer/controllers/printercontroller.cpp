/*
 * Turns the user's choice of a printer into a link opened or closed through the shared
 * PrinterConnectionManager, and the manager's status signals into m_isConnected and notices. A
 * search fills m_devices, selectDevice or a typed address sets m_selectedPrinter, and
 * connectDevice opens the link to it. While this side connects or closes a kind, its m_quiet
 * counter is above zero, which keeps the status handlers from warning about a drop the caller
 * caused. The coroutines that touch members after a co_await hold a QPointer and test it first,
 * since the controller may be destroyed meanwhile. The start methods run them detached for QML.
 */
#include "modules/printer/controllers/printercontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>

namespace {

// An unknown name gives nullopt, which lets onChange leave the current kind and the running search
// alone.
std::optional<PrinterConnectionKind> kindNamed(const QString &name)
{
    if (name == u"bluetooth")
        return PrinterConnectionKind::bluetooth;
    if (name == u"usb")
        return PrinterConnectionKind::usb;
    if (name == u"network")
        return PrinterConnectionKind::network;
    return std::nullopt;
}

// The reverse of kindOf. Both need a new case when a kind is added, because the return after the
// switch would otherwise turn the new kind into bluetooth.
PrinterConnectionKind recordKind(PrinterConnectionManager::Kind kind)
{
    switch (kind) {
    case PrinterConnectionManager::Kind::bluetooth: return PrinterConnectionKind::bluetooth;
    case PrinterConnectionManager::Kind::usb: return PrinterConnectionKind::usb;
    case PrinterConnectionManager::Kind::network: return PrinterConnectionKind::network;
    }
    return PrinterConnectionKind::bluetooth;
}

} // namespace

PrinterController::PrinterController(QObject *parent)
    : QObject(parent)
    , m_manager(PrinterConnectionManager::instance())
    , m_printTicketController(new PrintTicketController(this))
{
}

PrinterController::~PrinterController()
{
    onClose();
}

PrinterController *PrinterController::to()
{
    // The constructor does not subscribe; onInit does. Running it inside the factory means the
    // instance already hears the status signals when to() hands it out.
    return Container::instance().findOrPut<PrinterController>([] {
        auto *c = new PrinterController();
        c->onInit();
        return c;
    });
}

PrinterConnectionManager::Kind PrinterController::kindOf(PrinterConnectionKind kind)
{
    switch (kind) {
    case PrinterConnectionKind::bluetooth: return Kind::bluetooth;
    case PrinterConnectionKind::usb: return Kind::usb;
    case PrinterConnectionKind::network: return Kind::network;
    }
    return Kind::bluetooth;
}

void PrinterController::onInit()
{
    if (PlatformType::isWindows())
        m_connectionKind = Kind::usb;
    // Shows the default port, "9100", in the field before anything is typed.
    setPortText(m_port);
    subscribe();
}

void PrinterController::subscribe()
{
    // Dropping the old handles first makes a second onInit harmless; otherwise one status would be
    // handled twice and show two notices. Disconnecting a handle that was never connected does
    // nothing.
    QObject::disconnect(m_bluetoothListener);
    QObject::disconnect(m_usbListener);
    QObject::disconnect(m_networkListener);
    m_bluetoothListener = connect(m_manager, &PrinterConnectionManager::bluetoothStatusChanged, this,
                                  &PrinterController::onBluetoothStatus);
    // The USB and network signals carry no kind, so each lambda adds its own before passing the
    // status to the shared handler.
    m_usbListener = connect(m_manager, &PrinterConnectionManager::usbStatusChanged, this,
                            [this](LinkStatus status) { onLinkStatus(Kind::usb, status); });
    m_networkListener = connect(m_manager, &PrinterConnectionManager::networkStatusChanged, this,
                                [this](LinkStatus status) { onLinkStatus(Kind::network, status); });
}

void PrinterController::onClose()
{
    // Destroying the discovery object also ends its connection to the found handler, so no further
    // device is appended.
    m_discovery.reset();
    QObject::disconnect(m_bluetoothListener);
    QObject::disconnect(m_usbListener);
    QObject::disconnect(m_networkListener);
    QObject::disconnect(m_kitchenListener);
    m_ipText.clear();
    m_portText.clear();
}

void PrinterController::redrawAll()
{
    emit changed();
    emit printerFormChanged();
}

// --- discovery

void PrinterController::scan()
{
    // The list is emptied and the previous search destroyed before the new one starts, so no late
    // result of the old search lands in the new list. Results are appended as they are reported,
    // without a check for duplicates here.
    m_devices.clear();
    m_discovery.reset();
    auto discovery = m_manager->discover(m_connectionKind, m_bleMode);
    connect(discovery.get(), &PrinterDiscovery::found, this, [this](const PrinterDiscovery::Device &found) {
        SelectedPrinter device;
        device.namePrinter = found.name;
        device.ip = found.address;
        device.vendorId = found.vendorId;
        device.productId = found.productId;
        device.isBle = m_bleMode;
        device.typePrinter = recordKind(m_connectionKind);
        m_devices.append(device);
        emit changed();
    });
    m_discovery = std::move(discovery);
    emit changed();
}

void PrinterController::onChange(const QString &key, const QVariant &value)
{
    if (key == u"typePrinter") {
        // The kind and the BLE flag are set before scan(), which reads both to choose the search.
        // An unknown name changes nothing here, though changed is still emitted below.
        if (const auto kind = kindNamed(value.toString())) {
            m_connectionKind = kindOf(*kind);
            m_selectedPrinter.reset();
            m_bleMode = false;
            m_isConnected = false;
            scan();
        }
    } else if (key == u"bleLowEnergy") {
        m_bleMode = value.toBool();
        m_isConnected = false;
        m_selectedPrinter.reset();
        scan();
    } else if (key == u"reconnect") {
        m_reconnect = value.toBool();
    } else if (key == u"slidablePrinterList") {
        m_slidablePrinterList = value.toBool();
    }
    emit changed();
}

// --- choosing and connecting

QCoro::Task<> PrinterController::selectDevice(SelectedPrinter device)
{
    // Works as a toggle. With printer A chosen, picking B closes A's link and clears the choice,
    // and picking B once more chooses it. Picking A itself again clears the choice without closing
    // the link.
    QPointer<PrinterController> self(this);
    if (!m_selectedPrinter) {
        m_selectedPrinter = device;
    } else {
        // A copy, so that the comparison and the kind to close do not depend on a member that can
        // change during the co_await.
        const SelectedPrinter selected = *m_selectedPrinter;
        // The address decides first. The vendor id is compared only when the new device is a USB
        // one, which separates two USB printers with equal address fields.
        const bool another = device.ip != selected.ip
            || (device.typePrinter == PrinterConnectionKind::usb && device.vendorId != selected.vendorId);
        if (another) {
            const Kind kind = kindOf(selected.typePrinter);
            co_await closeConnection(kind);
            if (!self)
                co_return;
        }
        m_selectedPrinter.reset();
    }
    emit changed();
}

// Returns the manager's own answer and gives the one failure warning itself, since the status
// handlers stay silent for this kind while the attempt runs. It changes neither m_selectedPrinter
// nor m_isConnected; connectDevice does that for the chosen device.
QCoro::Task<bool> PrinterController::connectPrinter(SelectedPrinter device)
{
    QPointer<PrinterController> self(this);
    const Kind kind = kindOf(device.typePrinter);
    // A counter and not a flag, because a close and a connect of one kind can overlap:
    // connectDevice may raise it to 1 with its close and to 2 here, and the first to finish must
    // not end the silence for the other. The kind's numeric value is the index, so it has to stay
    // within 0 to 2.
    ++m_quiet[int(kind)];
    // This link is not marked as a job's, so a network printer dropping it later is reported as a
    // failure.
    m_linkForJob[int(kind)] = false;
    bool connected = false;
    if (kind == Kind::bluetooth) {
        PrinterConnectionManager::BluetoothRequest request;
        request.address = device.ip;
        request.name = device.namePrinter;
        request.isBle = device.isBle;
        request.autoConnect = m_reconnect;
        connected = co_await m_manager->connectBluetooth(request);
    } else if (kind == Kind::usb) {
        PrinterConnectionManager::UsbRequest request;
        request.name = device.namePrinter;
        request.vendorId = device.vendorId;
        request.productId = device.productId;
        connected = co_await m_manager->connectUsb(request);
    } else {
        // The typed port is kept with the printer but not used: network printers listen on 9100.
        PrinterConnectionManager::NetworkRequest request;
        request.address = device.ip;
        request.port = networkPort;
        request.timeout = networkTimeout;
        connected = co_await m_manager->connectNetwork(request);
    }
    // The counter is a member, so it may be lowered only once the controller is known to be alive.
    if (!self)
        co_return false;
    --m_quiet[int(kind)];
    if (!connected)
        warnFailed(device.namePrinter);
    co_return connected;
}

QCoro::Task<> PrinterController::closeConnection(Kind kind)
{
    QPointer<PrinterController> self(this);
    // Raised before the request goes out, because the resulting "none" status may arrive while
    // this coroutine is still suspended.
    ++m_quiet[int(kind)];
    co_await m_manager->disconnect(kind);
    if (self)
        --m_quiet[int(kind)];
}

QCoro::Task<bool> PrinterController::connectDevice()
{
    QPointer<PrinterController> self(this);
    if (!m_selectedPrinter)
        co_return false;
    // A copy keeps the device's data stable even if the choice is changed or cleared while the
    // attempt is suspended.
    const SelectedPrinter device = *m_selectedPrinter;
    // The close is not awaited. A QCoro task starts running when it is called, so the disconnect
    // request goes out before the connect request below.
    runDetached(closeConnection(kindOf(device.typePrinter)), QStringLiteral("closing the printer connection"));
    m_isConnected = false;
    const bool connected = co_await connectPrinter(device);
    if (!self)
        co_return false;
    // Connected only when the attempt says so (a connected status may have said it already).
    m_isConnected = connected;
    // Filled in after a failed attempt too. submitForm refuses an empty name field, so this also
    // supplies the name it asks for.
    setNameText(device.namePrinter);
    redrawAll();
    co_return connected;
}

// Hides QObject::disconnect inside this class, which is why the listeners are dropped with the
// qualified name. Without a chosen printer it closes no link and just resets the state.
QCoro::Task<> PrinterController::disconnect()
{
    QPointer<PrinterController> self(this);
    if (m_selectedPrinter) {
        const Kind kind = kindOf(m_selectedPrinter->typePrinter);
        co_await closeConnection(kind);
        if (!self)
            co_return;
    }
    m_selectedPrinter.reset();
    m_bleMode = false;
    m_isConnected = false;
    redrawAll();
}

QCoro::Task<> PrinterController::replaceSelection(SelectedPrinter device)
{
    QPointer<PrinterController> self(this);
    // Only a change of address closes the old link. Unlike selectDevice, this then stores the new
    // device and never clears the choice, so typing repeatedly keeps a printer chosen.
    if (m_selectedPrinter && m_selectedPrinter->ip != device.ip) {
        const Kind kind = kindOf(m_selectedPrinter->typePrinter);
        co_await closeConnection(kind);
        if (!self)
            co_return;
    }
    m_selectedPrinter = device;
}

QCoro::Task<> PrinterController::setIpAddress(QString text)
{
    QPointer<PrinterController> self(this);
    m_ipAddress = text;
    SelectedPrinter device;
    // A typed printer has no name of its own, so its address doubles as the name shown in notices.
    device.namePrinter = text;
    device.ip = text;
    device.port = m_port;
    device.typePrinter = PrinterConnectionKind::network;
    co_await replaceSelection(device);
    if (self)
        emit changed();
}

QCoro::Task<> PrinterController::setPort(QString text)
{
    QPointer<PrinterController> self(this);
    // An emptied field falls back to the default, so m_port is not left blank by this path.
    if (text.isEmpty())
        text = QStringLiteral("9100");
    m_port = text;
    SelectedPrinter device;
    device.namePrinter = text;
    // Keeps the address typed earlier. When the chosen printer already has it, replaceSelection
    // swaps the record without closing the link.
    device.ip = m_ipAddress;
    device.port = text;
    device.typePrinter = PrinterConnectionKind::network;
    co_await replaceSelection(device);
    if (self)
        emit changed();
}

void PrinterController::setPrinterIP(const QString &text)
{
    // Touches just the form's address; the chosen device and m_ipAddress stay as they are.
    m_choosedIp = text;
    emit printerFormChanged();
}

// --- status feedback

void PrinterController::warnFailed(const QString &name)
{
    Notifier::instance()->warning(Lang::t(QStringLiteral("failed_to_connect_to_printer"), name));
}

void PrinterController::onBluetoothStatus(BluetoothStatus status)
{
    qCDebug(lcApp).noquote() << " ----------------- status bt " + statusName(status) + " ------------------ ";
    m_bluetoothStatus = status;
    if (status == BluetoothStatus::connected) {
        // connectDevice and this handler can both learn of the same link, and a repeated
        // "connected" must not repeat the success notice. The flag is therefore tested before it
        // is set.
        if (!m_isConnected)
            Notifier::instance()->success(Lang::t(QStringLiteral("success_connect_printer")));
        m_isConnected = true;
        emit changed();
    } else if (status == BluetoothStatus::none) {
        // With m_quiet at zero nobody here asked for the change, so the link was lost and the user
        // is told. With no printer chosen the warning carries an empty name.
        if (!isOwnChange(Kind::bluetooth))
            warnFailed(m_selectedPrinter ? m_selectedPrinter->namePrinter : QString());
        m_isConnected = false;
        emit changed();
    }
}

void PrinterController::onLinkStatus(Kind kind, LinkStatus status)
{
    qCDebug(lcApp).noquote() << (kind == Kind::usb ? " ----------------- status usb " : " ----------------- status tcp ")
                              + statusName(status) + " ------------------ ";
    // Everything other than connected counts as a lost link here, so a newly added LinkStatus
    // value would fall into the failure branch.
    if (status == LinkStatus::connected) {
        Notifier::instance()->success(Lang::t(QStringLiteral("success_connect_printer")));
        m_isConnected = true;
    } else {
        // A network printer may close the link of a job once it has the job: the job itself
        // reported how it went, so that close is no failure.
        const bool closedAfterJob = kind == Kind::network && m_linkForJob[int(kind)];
        if (!isOwnChange(kind) && !closedAfterJob)
            warnFailed(m_selectedPrinter ? m_selectedPrinter->namePrinter : QString());
        // The state follows the link even when the warning is held back.
        m_isConnected = false;
    }
    emit changed();
}

// --- for QML

void PrinterController::startSelectDevice(const QVariantMap &device)
{
    runDetached(selectDevice(SelectedPrinter::fromJson(QJsonObject::fromVariantMap(device))), QStringLiteral("choosing a printer"));
}

void PrinterController::startConnectDevice()
{
    // Drops the bool result, as runDetached is handed a Task<> here. The pointer is a parameter
    // and not a capture: parameters are kept in the coroutine's frame, while captures would die
    // with the lambda object when this method returns.
    auto connecting = [](QPointer<PrinterController> c) -> QCoro::Task<> {
        if (c)
            co_await c->connectDevice();
    };
    runDetached(connecting(this), QStringLiteral("connecting a printer"));
}

void PrinterController::startDisconnect()
{
    runDetached(disconnect(), QStringLiteral("disconnecting a printer"));
}

void PrinterController::startSetIpAddress(const QString &text)
{
    runDetached(setIpAddress(text), QStringLiteral("typing a printer address"));
}

void PrinterController::startSetPort(const QString &text)
{
    runDetached(setPort(text), QStringLiteral("typing a printer port"));
}

void PrinterController::setPortNumber(int number)
{
    // Separate from the text in m_port, and connectPrinter uses neither of them.
    m_portNumber = number;
    emit changed();
}

void PrinterController::setIpText(const QString &text)
{
    m_ipText = text;
    emit printerFormChanged();
}

void PrinterController::setPortText(const QString &text)
{
    m_portText = text;
    emit printerFormChanged();
}

void PrinterController::setNameText(const QString &text)
{
    m_nameText = text;
    emit printerFormChanged();
}

QString PrinterController::connectionKindText() const
{
    return toString(recordKind(m_connectionKind));
}

QVariantList PrinterController::devicesVariant() const
{
    // Built anew on each read, so changing the returned maps in QML does not alter m_devices.
    QVariantList list;
    for (const auto &d : m_devices)
        list.append(d.toJson().toVariantMap());
    return list;
}

QVariantMap PrinterController::selectedPrinterVariant() const
{
    // No choice gives an empty map, not a null value; hasSelectedPrinter tells the two cases apart
    // directly.
    return m_selectedPrinter ? m_selectedPrinter->toJson().toVariantMap() : QVariantMap();
}
