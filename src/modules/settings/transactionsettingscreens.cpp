#include "modules/settings/transactionsettingscreens.h"

#include "core/container.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"

#include <QJSEngine>

QObject *TransactionSettingScreens::controller() const
{
    QObject *c = Container::instance().findOrPut<TransactionSettingController>();
    // The container owns it; the engine must never collect it.
    QJSEngine::setObjectOwnership(c, QJSEngine::CppOwnership);
    return c;
}
