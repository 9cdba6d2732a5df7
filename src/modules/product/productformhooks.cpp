/*
 * Keeps the camera scan and two page addresses that other code hands to the product form, and runs
 * the scan on request. They live in one function-local static, so they last for the whole process
 * and setting one again replaces it. scanProductCode gives a code or nothing, and shows an alert
 * only when the camera or the scan is absent.
 */
#include "modules/product/productformhooks.h"

#include "core/lang.h"
#include "platform/camera.h"
#include "ui/navigation/navigator.h"

#include <QVariantMap>

namespace {
struct Installed
{
    ProductFormHooks::CameraScan scan;
    QUrl outletChooser;
    QUrl classification;
};

Installed &installed()
{
    // Created on first use, so a setter works even when it is called during static initialization
    // elsewhere.
    static Installed hooks;
    return hooks;
}
} // namespace

void ProductFormHooks::setCameraScan(CameraScan scan)
{
    installed().scan = std::move(scan);
}

bool ProductFormHooks::hasCameraScan()
{
    return bool(installed().scan);
}

void ProductFormHooks::setOutletChooserPage(const QUrl &page)
{
    installed().outletChooser = page;
}

QUrl ProductFormHooks::outletChooserPage()
{
    return installed().outletChooser;
}

void ProductFormHooks::setClassificationPage(const QUrl &page)
{
    installed().classification = page;
}

QUrl ProductFormHooks::classificationPage()
{
    return installed().classification;
}

QCoro::Task<std::optional<QString>> ProductFormHooks::scanProductCode()
{
    const PlatformCamera *camera = PlatformCamera::instance();
    if (!camera || !camera->hasCamera() || !hasCameraScan()) {
        // Both buttons only close the alert; a tap beside it does not.
        const QVariantMap alert{{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
                                {QStringLiteral("message"), Lang::t(QStringLiteral("camera_not_found"))},
                                {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                                {QStringLiteral("confirmText"), Lang::t(QStringLiteral("re_scan"))}};
        co_await Navigator::instance().showDialog(QUrl(alertPage), alert);
        co_return std::nullopt;
    }
    // A copy: the scan may be replaced while it runs.
    const CameraScan scan = installed().scan;
    QString code;
    try {
        code = co_await scan();
    } catch (...) {
        // A scan that throws ends like one without a code, and the caller does not see the
        // exception.
        co_return std::nullopt;
    }
    // Besides an empty text, "-1" and "error" from the scan count as no code, so neither is
    // returned as a product code.
    if (code.isEmpty() || code == QLatin1String("-1") || code == QLatin1String("error"))
        co_return std::nullopt;
    co_return code;
}
