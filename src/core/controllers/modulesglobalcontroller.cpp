/*
 * Keeps one scroll flag in an instance shared through the container, signalling only when the flag
 * really flips.
 */
#include "core/controllers/modulesglobalcontroller.h"

#include "core/container.h"

ModulesGlobalController::ModulesGlobalController(QObject *parent)
    : QObject(parent)
{
}

ModulesGlobalController *ModulesGlobalController::to()
{
    return Container::instance().findOrPut<ModulesGlobalController>();
}

void ModulesGlobalController::setIsOnScroll(bool value)
{
    if (m_isOnScroll == value)
        return;
    m_isOnScroll = value;
    emit isOnScrollChanged();
}

void ModulesGlobalController::listScrolled(bool towardsEnd, bool overScrolled, bool contentBelow)
{
    // Ignored movements leave the flag as it was, so arriving at the end of a list does not clear
    // it.
    if (overScrolled || !contentBelow)
        return;
    setIsOnScroll(towardsEnd);
}
