/*
 * Copies the app version and build number from the platform on init, then announces both with one
 * signal.
 */
#include "modules/masterdata/menumodulecontroller.h"

#include "platform/platform.h"

MenuModuleController::MenuModuleController(QObject *parent)
    : QObject(parent)
{
}

void MenuModuleController::onInit()
{
    const Platform *platform = Platform::instance();
    m_version = platform->appVersion();
    m_buildNumber = platform->buildNumber();
    emit changed();
}
