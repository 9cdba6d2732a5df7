#include "modules/drawer/menumodulecontroller.h"

#include "core/container.h"
#include "platform/platform.h"

MenuModuleController::MenuModuleController(QObject *parent)
    : QObject(parent)
{
}

MenuModuleController *MenuModuleController::registered()
{
    return Container::instance().findOrPut<MenuModuleController>(
        [] {
            auto *menu = new MenuModuleController();
            menu->onInit();
            return menu;
        },
        true);
}

void MenuModuleController::onInit()
{
    const Platform *platform = Platform::instance();
    m_version = platform->appVersion();
    m_buildNumber = platform->buildNumber();
    emit changed();
}
