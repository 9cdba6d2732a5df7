#pragma once
// A product code, scanned or typed, into the cart: the keyboard-type scanner's keys, one camera
// shot decoded, and the scan flow shared by the desktop grid, the tablet grid and the phone layout.

#include "records/product/product.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>


// The keys of a scanner that types like a keyboard, seen before the focused field gets them:
// characters that follow each other within `interval` ms (on the shared Clock) make one code,
// reported whole when Enter comes in time; that Enter goes no further, so the cell that took the
// code's characters can drop them (`scanned` is emitted first). A slower key starts afresh, so
// typing by hand reports nothing and the PLU cell does its own lookup.
class BarcodeKeyListener : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int interval MEMBER m_interval NOTIFY intervalChanged)
public:
    explicit BarcodeKeyListener(QObject *parent = nullptr);
    ~BarcodeKeyListener() override;

    // The shortest code a scanner gives; a single fast key before Enter is a person's.
    static constexpr int minimumLength = 2;

    QQuickItem *item() const;
    // Keys are watched in the item's window while the item is there.
    void setItem(QQuickItem *item);

    // One key pressed: a printable character is collected, Enter ends the code; the answer is the
    // code reported (empty when none).
    QString key(int key, const QString &text);
    // The same for a key pressed at atMs (Clock::inputMsecs): the gaps are the keys' own, not
    // when a busy screen came round to them.
    QString key(int key, const QString &text, qint64 atMs);
    QString held() const { return m_held; }

signals:
    void scanned(const QString &code);
    void itemChanged();
    void intervalChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);
    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QString m_held;
    std::optional<qint64> m_lastMs;
    int m_interval = 50;
};

// One scan on a layout: where the code comes from, its lookup in the local store, and whether the
// product goes straight into the cart or the product menu opens.
class BarcodeScan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Layout layout MEMBER m_layout NOTIFY layoutChanged)
    Q_PROPERTY(bool barcodeMode READ barcodeMode NOTIFY barcodeModeChanged)
public:
    enum Layout { Desktop, Tablet, Phone };
    Q_ENUM(Layout)

    explicit BarcodeScan(QObject *parent = nullptr);

    static inline const QString alertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");
    static inline const QString scannerPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/BarcodeScanner.qml");
    static inline const QString menuPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");
    static inline const QString menuRoute = QStringLiteral("/menu_product_portrait");

    // "", "-1" (cancelled) and "error" (scanner failed) are no codes.
    static bool isCode(const QString &code);
    // The entry's item of exactly that code (the last such), else its first.
    static ProductVariantModel chosenItem(const Product &entry, const QString &code);
    // The code of the first barcode in the picture file; empty when none is readable.
    static QString decodeFile(const QString &path);

    bool barcodeMode() const { return m_barcodeMode; }
    void setLayout(Layout layout) { m_layout = layout; }

    // Barcode mode from the transaction setting "barcode_transaction"; when on, a camera scan.
    Q_INVOKABLE void checkBarcodeCondition();
    // A camera scan, not waited for.
    Q_INVOKABLE void scanCamera();
    // A code typed or from the keyboard scanner; inputFlag: only entries of exactly that code.
    Q_INVOKABLE void scanCode(const QString &code, bool inputFlag = false);
    // One shot of the camera decoded, for the scanner page: shotDecoded(code), "" when the picture
    // holds no code, "error" when the camera failed.
    Q_INVOKABLE void shoot();
    // The scanner page's camera, showing its picture in the viewfinder; stopped when the page goes.
    Q_INVOKABLE void startCamera(QObject *viewfinder);
    Q_INVOKABLE void stopCamera();

    // The phone's quantity sheet continued: the scanned entry's line goes into the cart.
    Q_INVOKABLE void continueDirectAdd(const QVariantMap &product);

    // The scan: a camera scan without a code.
    QCoro::Task<> scan(std::optional<QString> code, bool inputFlag = false);
    // One camera scan: the code, "-1", "error", or "" (no camera).
    QCoro::Task<QString> showBarcode();
    QCoro::Task<QString> takeShot();

signals:
    void layoutChanged();
    void barcodeModeChanged();
    void shotDecoded(const QString &code);
    // Phone: the quantity sheet for the scanned entry (its JSON map) is to open.
    void quantityRequested(const QVariantMap &product);

private:
    QCoro::Task<> notFound(bool camera);
    QCoro::Task<> directAdd(Product entry);
    QCoro::Task<> toMenu(Product entry, QString code, bool camera);
    Layout m_layout = Desktop;
    bool m_barcodeMode = false;
    bool m_cameraStarted = false;
};
