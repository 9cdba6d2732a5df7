#include "app/startup.h"

#include "core/gfunction/companyformat.h"
#include "core/lang.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <cstdlib>

namespace {

QString g_hint;
QtMessageHandler g_previousHandler = nullptr;

QString hintFor(const QString &programName)
{
    return programName
        + QStringLiteral(": no display to open the window on. Start it in a desktop session or with DISPLAY set to an X"
                         " server (for example under xvfb-run), or without a window: QT_QPA_PLATFORM=offscreen");
}

void exitOnPlatformFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", qPrintable(g_hint));
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The renderer string of an OpenGL context made current on an offscreen surface; empty when none
// could be made.
QString openGLRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = QString::fromLatin1(name ? name : "");
    context.doneCurrent();
    return renderer;
}

} // namespace

namespace Startup {

QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &env)
{
    QString platform;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"-platform" || arguments.at(i) == u"--platform")
            platform = arguments.at(i + 1);
    }
    if (platform.isEmpty())
        platform = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    const bool x11 = !env.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const QString program = arguments.isEmpty() ? QStringLiteral("neltovemo") : arguments.constFirst().section(u'/', -1);

    if (platform.isEmpty())
        return x11 || wayland ? QString() : hintFor(program);
    // A list of platforms is tried in order; only X11 is judged here, by its DISPLAY.
    for (const QString &entry : platform.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name != u"xcb" || x11)
            return {};
    }
    return hintFor(program);
}

void installPlatformFailureHint(const QString &programName)
{
    g_hint = hintFor(programName);
    g_previousHandler = qInstallMessageHandler(exitOnPlatformFailure);
}

void removePlatformFailureHint()
{
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

bool isSoftwareRenderer(const QString &renderer)
{
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), also behind zink, and
    // Windows' WARP ("Microsoft Basic Render Driver").
    static const char *const names[] = {"llvmpipe", "softpipe", "swrast", "software", "basic render driver"};
    for (const char *name : names) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString chooseSceneGraph(const QProcessEnvironment &env)
{
    if (!env.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty() || !env.value(QStringLiteral("QSG_RHI_BACKEND")).isEmpty())
        return {};
    const QString renderer = openGLRenderer();
    if (!renderer.isEmpty() && !isSoftwareRenderer(renderer))
        return {};
    // Animations redrawn by a processor-bound OpenGL take whole cores; the software scene graph
    // repaints only what changed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return renderer.isEmpty() ? QStringLiteral("no OpenGL context could be made")
                              : QStringLiteral("OpenGL renders on the processor (%1)").arg(renderer);
}

void applyKeptSession()
{
    Lang::instance()->applyStored();
    CompanyFormat::current()->loadStored();
}

} // namespace Startup
