/*
 * Works out from the screen's free area and the window frame which size a window keeps or opens
 * at.
 */
#include "app/windowsizing.h"

namespace WindowSizing {

std::optional<QSize> heldSize(const QRect &available, const QMargins &frame, const QSize &size,
                              Qt::WindowStates states)
{
    if (!(states & Qt::WindowMaximized) || available.isEmpty())
        return std::nullopt;
    const QSize room = available.size().shrunkBy(frame);
    // With 1920x1080 available and a 30 high title bar, 1920x1050 is held and 1920x1000 is not.
    if (size.width() < room.width() || size.height() < room.height())
        return std::nullopt;
    return size;
}

QSize pretendedDeviceSize(const QRect &available, const QMargins &frame)
{
    return available.size().shrunkBy(frame);
}

} // namespace WindowSizing
