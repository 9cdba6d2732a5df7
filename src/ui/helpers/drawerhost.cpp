/*
 * Keeps one replaceable factory for the whole process and calls it anew on each get().
 */
#include "ui/helpers/drawerhost.h"

namespace {
std::function<DrawerHost *()> &factory()
{
    static std::function<DrawerHost *()> f;
    return f;
}
} // namespace

DrawerHost *DrawerHost::get()
{
    return factory() ? factory()() : nullptr;
}

void DrawerHost::setFactory(std::function<DrawerHost *()> f)
{
    factory() = std::move(f);
}
