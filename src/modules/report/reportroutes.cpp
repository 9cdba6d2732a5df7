#include "modules/report/reportroutes.h"

#include "core/container.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QUrl>

namespace {
QUrl page(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/") + QLatin1String(file));
}
} // namespace

void registerReportRoutes(Navigator &navigator)
{
    Q_UNUSED(navigator);
    Q_UNUSED(page);
}
