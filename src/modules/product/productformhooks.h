#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// What the catalogue forms need of the features above the product module, installed by the app:
// the camera scan, the outlet chooser page and the customer-group picker page. Also the pages of
// the forms' own picker sheets (each answers its route with the choice when opened without a
// selectHandler, see the head of each file).
class ProductFormHooks
{
public:
    // One camera scan: the scanned text, "-1" when the user cancelled, "" or "error" on failure.
    using CameraScan = std::function<QCoro::Task<QString>()>;

    // An empty function removes the scan (a form then finds no scanner, as without a camera).
    static void setCameraScan(CameraScan scan);
    static bool hasCameraScan();
    // The outlet chooser page (a sheet taking selectHandler and showAllData); empty: none.
    static void setOutletChooserPage(const QUrl &page);
    static QUrl outletChooserPage();
    // The customer-group picker page (a sheet taking selectHandler, answering its route without
    // one); empty: none.
    static void setClassificationPage(const QUrl &page);
    static QUrl classificationPage();

    // The product code from the camera: with no camera the "camera_not_found" alert and nothing;
    // otherwise the installed scan's text, nothing when it was cancelled ("-1") or failed.
    static QCoro::Task<std::optional<QString>> scanProductCode();

    static inline const QString categorySheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/FormCategorySheet.qml");
    static inline const QString unitSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/FormUnitSheet.qml");
    static inline const QString taxSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/FormTaxSheet.qml");
    static inline const QString imageSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/FormImageSheet.qml");
    static inline const QString priceMethodSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/PriceMethodSheet.qml");
    // The outlet picker that answers its route (the installed chooser needs a QML handler).
    static inline const QString outletSheet = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/FormOutletSheet.qml");
    static inline const QString alertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");
};
