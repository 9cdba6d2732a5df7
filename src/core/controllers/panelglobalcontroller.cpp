/*
 * Holds the name of the open panel and its height limit, where 0 means no limit was given and the
 * height is derived from the screen. Opening and closing both reset the limit.
 */
#include "core/controllers/panelglobalcontroller.h"

#include "core/logging.h"

PanelGlobalController::PanelGlobalController(QObject *parent)
    : QObject(parent)
{
}

void PanelGlobalController::setPanelOpen(const QString &name)
{
    setMaxHeight(0);
    // Opening the same name again still resets the height but emits no panelOpenChanged.
    if (m_panelOpen != name) {
        m_panelOpen = name;
        emit panelOpenChanged();
    }
    qCDebug(lcApp).noquote() << "Set panel open " + name;
}

void PanelGlobalController::setMaxHeight(double height)
{
    // qFuzzyCompare is relative and hardly tolerates any difference from 0, a usual value here, so
    // both sides are shifted by 1.
    if (qFuzzyCompare(m_maxHeight + 1, height + 1))
        return;
    m_maxHeight = height;
    emit maxHeightChanged();
}

void PanelGlobalController::panelClosed()
{
    setMaxHeight(0);
    if (!m_panelOpen.isEmpty()) {
        m_panelOpen.clear();
        emit panelOpenChanged();
    }
}

double PanelGlobalController::panelHeight(double screenHeight, bool tablet) const
{
    if (m_maxHeight != 0)
        return m_maxHeight;
    // A screen 800 high gives 750, or 700 on a tablet.
    return screenHeight - (tablet ? 100 : 50);
}

QString PanelGlobalController::missingPanelText(const QString &name)
{
    return QStringLiteral("Panel Type ") + name + QStringLiteral(" not found");
}
