#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>
#include <optional>

// The till's window on a desktop is maximised and then held at that size. A window manager may
// report the maximised state before it hands the window the screen, so the size is held only once
// the window fills the screen's available area (less the frame the window manager draws).
namespace WindowSizing {

// The size to hold; none while the window is not maximised or is not yet given the screen.
std::optional<QSize> heldSize(const QRect &available, const QMargins &frame, const QSize &size,
                              Qt::WindowStates states);

// The size a window that pretends to be a phone or a tablet opens at: the screen's, less the frame.
QSize pretendedDeviceSize(const QRect &available, const QMargins &frame);

} // namespace WindowSizing
