/*
 * Hands QML the controllers behind the reference pickers. The methods differ in the controller
 * type alone and go through one template, which finds or creates the instance in the container.
 */
#include "modules/accounting/referencepickers.h"

#include "core/container.h"
#include "modules/accounting/controllers/businessescontroller.h"
#include "modules/accounting/controllers/referencelists.h"

#include <QJSEngine>

namespace {
// Ownership is set before the object is returned, since QML would otherwise take over a parentless
// object returned by an invokable.
template<class T>
QObject *shared()
{
    QObject *found = Container::instance().findOrPut<T>();
    // The container owns it; the engine must never collect it.
    QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    return found;
}
} // namespace

ReferencePickers::ReferencePickers(QObject *parent)
    : QObject(parent)
{
}

QObject *ReferencePickers::businesses() const
{
    return shared<BusinessesController>();
}

QObject *ReferencePickers::countries() const
{
    return shared<CountriesController>();
}

QObject *ReferencePickers::currencies() const
{
    return shared<CurrenciesController>();
}

QObject *ReferencePickers::languages() const
{
    return shared<LanguagesController>();
}
