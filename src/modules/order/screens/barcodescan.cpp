/*
 * Turns barcodes into cart lines. The key listener tells a keyboard-type scanner from a person by
 * the gaps between keys and emits the finished code. The scan object takes such a code, or opens
 * the scanner page to get one from the camera, looks it up through the orders controller, and
 * either adds the product directly or opens its menu. The flow runs in detached coroutines, so
 * they hold QPointers to test after a wait, and some paths end by starting another camera scan.
 */
#include "modules/order/screens/barcodescan.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productaddonscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "platform/camera.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QCoroSignal>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUuid>

// Must stand before the ZXing header, which reads it: result.text() then gives the std::string
// that decodeFile converts.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

BarcodeKeyListener::BarcodeKeyListener(QObject *parent) : QObject(parent) {}

BarcodeKeyListener::~BarcodeKeyListener()
{
    // The window can be destroyed before the listener; the QPointer is null then.
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickItem *BarcodeKeyListener::item() const
{
    return m_item;
}

void BarcodeKeyListener::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    // Drops the old item's windowChanged connection, or its later moves would still change the
    // window being watched.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    // An item not yet placed in a window gives null here; windowChanged brings the window later.
    watch(item ? item->window() : nullptr);
    if (item)
        connect(item, &QQuickItem::windowChanged, this, &BarcodeKeyListener::watch);
    emit itemChanged();
}

void BarcodeKeyListener::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // The filter sits on one window at a time; left on the old one, it would keep receiving that
    // window's events.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

QString BarcodeKeyListener::key(int key, const QString &text)
{
    return this->key(key, text, Clock::instance()->now().toMSecsSinceEpoch());
}

QString BarcodeKeyListener::key(int key, const QString &text, qint64 atMs)
{
    // The limit is on each gap, not on the whole code. With an interval of 50, keys at 1000, 1030
    // and 1060 belong together; one at 1111 is 51 ms after the last and comes too late. A key
    // stamped earlier than the last one also counts as late.
    const bool inTime = m_lastMs && atMs - *m_lastMs <= m_interval && atMs >= *m_lastMs;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString code = inTime && m_held.size() >= minimumLength ? m_held : QString();
        // The state is reset before the signal goes out, so a handler that calls key again starts
        // from nothing. An Enter that yields no code, being late or after a single character,
        // resets it too.
        m_held.clear();
        m_lastMs.reset();
        if (!code.isEmpty())
            emit scanned(code);
        return code;
    }
    // Shift and other keys without printable text neither end the code nor move the time of the
    // last key.
    if (text.isEmpty() || !text.at(0).isPrint())
        return {};
    // A late character drops what was held and becomes the first of a new code.
    if (!inTime)
        m_held.clear();
    m_held += text;
    m_lastMs = atMs;
    return {};
}

namespace {

// Keys that belong to something above the item: a text field of its own (a sheet's search, a
// page pushed over it) or whatever a popup holds. The grid's own cells are the item's.
bool keysGoElsewhere(const QQuickWindow *window, const QQuickItem *item)
{
    const QQuickItem *focus = window->activeFocusItem();
    // With no focus item at all the keys still count as the item's.
    if (!focus || focus == item || item->isAncestorOf(focus))
        return false;
    if (focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return true;
    // A popup's content sits below the window's overlay, which is found by its class name on the
    // way up the visual parents.
    for (const QQuickItem *up = focus; up; up = up->parentItem()) {
        if (up->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

} // namespace

bool BarcodeKeyListener::eventFilter(QObject *watched, QEvent *event)
{
    // Only the item's own window, and only while the item is shown and no field or popup above it
    // takes the keys. The grid's focus itself is not asked: it rebuilds its cells while codes come
    // in, and the focus rests on no cell for a moment.
    if (event->type() == QEvent::KeyPress && watched == m_window && m_item && m_item->isVisible()
        && !keysGoElsewhere(m_window, m_item)) {
        // key gives a non-empty answer just for the Enter that completes a code, so a code's
        // characters still reach the focused field and that Enter alone is swallowed.
        // Auto-repeated presses are not collected, or a key held down could look like a fast code.
        auto *k = static_cast<QKeyEvent *>(event);
        // A code's Enter is the code's: the cell under the cursor must not commit its characters.
        if (!k->isAutoRepeat() && !key(k->key(), k->text(), Clock::instance()->inputMsecs(k->timestamp())).isEmpty())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

BarcodeScan::BarcodeScan(QObject *parent) : QObject(parent) {}

bool BarcodeScan::isCode(const QString &code)
{
    return !code.isEmpty() && code != u"-1" && code != u"error";
}

ProductVariantModel BarcodeScan::chosenItem(const Product &entry, const QString &code)
{
    // An entry without items gives a default-constructed one here, not a failure.
    ProductVariantModel item = entry.products.value(0);
    for (const ProductVariantModel &p : entry.products) {
        if (p.code == code)
            item = p;
    }
    return item;
}

QString BarcodeScan::decodeFile(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        return {};
    // One byte per pixel, as ImageFormat::Lum expects. QImage pads its rows to multiples of 4
    // bytes, so a picture 101 pixels wide has rows of 104 bytes; that is why bytesPerLine is
    // handed over below.
    image = image.convertToFormat(QImage::Format_Grayscale8);
    // The view points into the image's own memory, so the image must stay unchanged until
    // ReadBarcode has returned.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

void BarcodeScan::checkBarcodeCondition()
{
    std::optional<TransactionSetting> setting;
    try {
        setting = GFunction::getArrayByKey(DBProvider::db().settingTransactionGet(), QStringLiteral("barcode_transaction"));
    } catch (const std::exception &e) {
        Notifier::instance()->warning(QString::fromUtf8(e.what()));
        return;
    }
    if (!setting)
        return;
    // The brackets make a bare value a JSON document: true becomes [true]. Only a JSON boolean
    // true switches the mode on; a number, a string, an empty value or text that does not parse
    // reads as off.
    const QJsonDocument value = QJsonDocument::fromJson("[" + setting->value.toUtf8() + "]");
    if (!value.isArray() || !value.array().at(0).toBool())
        return;
    // The mode is signalled on its first change only, but each call that finds the setting on
    // starts a camera scan.
    if (!m_barcodeMode) {
        m_barcodeMode = true;
        emit barcodeModeChanged();
    }
    scanCamera();
}

void BarcodeScan::scanCamera()
{
    // nullopt selects the camera; a code that was given, even an empty one, does not.
    runDetached(scan(std::nullopt), QStringLiteral("camera scan"));
}

void BarcodeScan::scanCode(const QString &code, bool inputFlag)
{
    runDetached(scan(code, inputFlag), QStringLiteral("code scan"));
}

QCoro::Task<QString> BarcodeScan::takeShot()
{
    PlatformCamera *camera = PlatformCamera::instance();
    if (!camera || !camera->hasCamera())
        co_return QString::fromLatin1("error");
    // A fresh UUID in the name keeps two shots from writing to the same file.
    const QString path = QDir::temp().filePath(QStringLiteral("scan-%1.png").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QString answer;
    // The wait belongs to this shot, not to the scan: a layout that goes (the screen turned) while
    // the camera works leaves the answer nobody to reach but this frame.
    QObject done;
    // With done as the context object both connections end with this frame, so a late camera
    // answer cannot reach the locals captured by reference.
    connect(camera, &PlatformCamera::captured, &done, [&answer, &done](const QString &shot) {
        answer = decodeFile(shot);
        QFile::remove(shot);
        // The name change is the wake-up: the wait below is on objectNameChanged, and the failure
        // handler sets the same name.
        done.setObjectName(QStringLiteral("answered"));
    });
    connect(camera, &PlatformCamera::failed, &done, [&answer, &done](const QString &) {
        answer = QStringLiteral("error");
        done.setObjectName(QStringLiteral("answered"));
    });
    // A shot asked for before a page has started the camera starts it without a viewfinder.
    if (!m_cameraStarted)
        startCamera(nullptr);
    camera->capture(path);
    // Answers come from the event loop, after this wait has begun.
    co_await qCoro(&done, &QObject::objectNameChanged);
    co_return answer;
}

void BarcodeScan::shoot()
{
    QPointer<BarcodeScan> self(this);
    // The pointer is passed as a parameter because a coroutine copies its parameters into its
    // frame, while captures would go with the temporary lambda.
    runDetached([](QPointer<BarcodeScan> self) -> QCoro::Task<> {
        // takeShot uses no member after its wait, so this object may go in the meantime; the code
        // is then dropped.
        const QString code = co_await self->takeShot();
        if (self)
            emit self->shotDecoded(code);
    }(self), QStringLiteral("camera shot"));
}

void BarcodeScan::startCamera(QObject *viewfinder)
{
    if (PlatformCamera *camera = PlatformCamera::instance()) {
        camera->start(viewfinder);
        m_cameraStarted = true;
    }
}

void BarcodeScan::stopCamera()
{
    // The camera is a shared instance, so it is stopped only when this object started it.
    if (PlatformCamera *camera = PlatformCamera::instance(); camera && m_cameraStarted)
        camera->stop();
    m_cameraStarted = false;
}

namespace {
QVariantMap noCameraAlert()
{
    return {{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
            {QStringLiteral("message"), Lang::t(QStringLiteral("camera_not_found"))},
            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("re_scan"))}};
}

QVariantMap scannerProperties(QObject *scan, bool phone)
{
    return {{QStringLiteral("scan"), QVariant::fromValue(scan)},
            {QStringLiteral("cancelText"), phone ? QStringLiteral("Cancel") : Lang::t(QStringLiteral("cancel"))},
            {QStringLiteral("lineColor"), QStringLiteral("#ff6666")},
            {QStringLiteral("showFlash"), true}};
}

QVariantMap notFoundAlert(bool phone)
{
    if (phone)
        return {{QStringLiteral("title"), QStringLiteral("Peringatan!")},
                {QStringLiteral("message"), QStringLiteral("Produk tidak ditemukan")},
                {QStringLiteral("confirmText"), QStringLiteral("Ok")}};
    return {{QStringLiteral("title"), Lang::t(QStringLiteral("warning"))},
            {QStringLiteral("message"), Lang::t(QStringLiteral("product_not_found"))},
            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("re_scan"))}};
}

QVariantMap productArguments(const Product &entry, bool route)
{
    QVariantMap args{{QStringLiteral("product"), entry.toJson().toVariantMap()}};
    if (route) {
        args.insert(QStringLiteral("orderItem"), QVariant());
        args.insert(QStringLiteral("isEditModal"), false);
    }
    return args;
}
} // namespace

QCoro::Task<QString> BarcodeScan::showBarcode()
{
    PlatformCamera *camera = PlatformCamera::instance();
    if (!camera || !camera->hasCamera()) {
        // The alert is not waited for; the empty answer makes scan stop at its isCode check.
        Navigator::instance().goDialog(QUrl(alertPage), noCameraAlert());
        co_return QString();
    }
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(scannerPage),
                                                                      scannerProperties(this, m_layout == Phone));
    QString code = answer.toString();
    // Closed without an answer: cancelled.
    if (code.isEmpty())
        code = QString::fromLatin1("-1");
    co_return code;
}

QCoro::Task<> BarcodeScan::scan(std::optional<QString> argument, bool inputFlag)
{
    QPointer<BarcodeScan> self(this);
    QPointer<OrdersController> c(OrdersController::to());
    const Layout layout = m_layout;
    // This happens before a code is known, so a camera scan that is then cancelled has cleared the
    // claimed promotion and the selected unit as well.
    if (layout == Desktop) {
        ProductDiscountController::to()->clearClaimedPromoPayment();
        c->selectedUnit = UnitConversions{};
    }
    const bool camera = !argument.has_value();
    QString code;
    if (camera)
        code = co_await showBarcode();
    else
        code = *argument;
    // Page and cart may both have gone while the scanner page was open. A cancelled or failed scan
    // also ends here, without a not-found message.
    if (!self || !c || !isCode(code))
        co_return;
    if (layout == Phone) {
        c->searchController = code;
        emit c->orderSectionChanged();
    }
    // inputFlag has an effect on the desktop alone; tablet and phone pass false.
    const QList<Product> found = c->searchProductByCode(code, layout == Desktop && inputFlag);
    if (found.isEmpty()) {
        co_await notFound(camera);
        co_return;
    }
    const Product entry = found.first();
    QList<ProductAddon> links;
    // A failed add-on lookup does not end the scan: it warns, and links stays empty.
    try {
        links = Container::instance().findOrPut<ProductAddonsController>()->checkProductAddonsLocal(
            entry.id.value_or(QString()), 1);
    } catch (const std::exception &e) {
        Notifier::instance()->warning(QString::fromUtf8(e.what()));
    }
    // One item and no add-ons leave nothing to choose, so the product goes in directly. Two items,
    // or one item with an add-on, open the menu.
    if (entry.products.size() <= 1 && links.isEmpty())
        co_await directAdd(entry);
    else
        co_await toMenu(entry, code, camera);
}

QCoro::Task<> BarcodeScan::notFound(bool camera)
{
    QPointer<BarcodeScan> self(this);
    if (m_layout == Desktop) {
        // The desktop gets a passing notice instead of a dialog, and no new scan.
        Notifier::instance()->warning(Lang::t(QStringLiteral("product_not_found")));
        co_return;
    }
    const QVariantMap alert = notFoundAlert(m_layout == Phone);
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(alertPage), alert);
    // The phone's one button closes and scans again; the tablet's only its "re_scan".
    const bool again = m_layout == Phone || answer.toBool();
    // A typed code has camera false, so closing its alert does not open the camera.
    if (self && camera && again)
        scanCamera();
}

QCoro::Task<> BarcodeScan::directAdd(Product entry)
{
    QPointer<BarcodeScan> self(this);
    QPointer<OrdersController> c(OrdersController::to());
    if (m_layout == Desktop) {
        co_await c->plusItems(entry);
        co_await ProductDiscountController::to()->addChooseProduct(entry);
        co_return;
    }
    // The variant and the counter are set up first; replaceIfExistItems follows at once on the
    // tablet, and on the phone after the quantity sheet, in continueDirectAdd.
    c->setProductVariant(entry.products.value(0));
    co_await c->addCounter(entry);
    if (!self || !c)
        co_return;
    if (m_layout == Tablet) {
        c->replaceIfExistItems(entry);
        scanCamera();
        co_return;
    }
    // The sheet is the layout's: its continue action needs a function of the page.
    emit quantityRequested(entry.toJson().toVariantMap());
}

void BarcodeScan::continueDirectAdd(const QVariantMap &product)
{
    // The map must have the form quantityRequested sent out, since it is read back through
    // Product::fromJson.
    OrdersController::to()->replaceIfExistItems(Product::fromJson(QJsonObject::fromVariantMap(product)));
    Navigator::instance().close();
}

QCoro::Task<> BarcodeScan::toMenu(Product entry, QString code, bool camera)
{
    QPointer<BarcodeScan> self(this);
    QPointer<OrdersController> c(OrdersController::to());
    // The item with the scanned code is preselected, so the menu need not start from the entry's
    // first item.
    c->setProductVariant(chosenItem(entry, code));
    co_await c->addCounter(entry);
    if (!self || !c)
        co_return;
    if (m_layout == Phone) {
        // The phone's menu is a page of its own; neither the rescan nor the clearing below applies
        // to it.
        co_await Navigator::instance().push(menuRoute, productArguments(entry, true));
        co_return;
    }
    co_await Navigator::instance().showDialog(QUrl(menuPage), productArguments(entry, false));
    // A typed code, or a camera scan outside barcode mode, ends with the menu.
    if (self && m_barcodeMode && camera)
        scanCamera();
    // Depends on the cart alone: the picks are cleared even when the layout went while the menu
    // was open.
    if (c)
        c->clearAllChoosedItems();
}
