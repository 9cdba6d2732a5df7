#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the executable settles before its window exists: whether a display can be reached and
// which scene graph draws the window.
namespace Startup {

// The hint shown when no window can be opened; empty when a display or a windowless platform
// is there. The arguments are the command line, program name first.
QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &env);

// Until removed, a window system that cannot be reached ends the process with the hint (status 2)
// instead of Qt's abort. Installed before the QGuiApplication is built.
void installPlatformFailureHint(const QString &programName);
void removePlatformFailureHint();

// True when an OpenGL renderer name is that of a rasteriser running on the processor.
bool isSoftwareRenderer(const QString &renderer);

// Picks the software scene graph when the machine has no hardware OpenGL, unless the environment
// already names a backend. Call after the QGuiApplication and before the first window; returns why
// the software scene graph was picked, empty when it was not.
QString chooseSceneGraph(const QProcessEnvironment &env);

// Puts the language and the company's money format kept from the last session in force. Called
// before the first screen is built, so its first frame already speaks and writes them.
void applyKeptSession();

} // namespace Startup
