/*
 * Keeps one form's data, loading flag and sliding panel, and ties that panel to the panel state
 * shared through the container. Opening a panel signals the view first and then updates the shared
 * state.
 */
#include "core/controllers/formcontroller.h"

#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"

#include <QUuid>

void SlidingPanelController::open()
{
    // The request goes out even when the panel already counts as open; only isOpenChanged is
    // limited to real changes.
    emit openRequested();
    setOpen(true);
}

void SlidingPanelController::close()
{
    emit closeRequested();
    setOpen(false);
}

void SlidingPanelController::setOpen(bool open)
{
    if (m_isOpen == open)
        return;
    m_isOpen = open;
    emit isOpenChanged();
}

FormController::FormController(QObject *parent)
    : QObject(parent)
    , m_formKey(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_panel(new SlidingPanelController(this))
    , m_panelGlobal(Container::instance().findOrPut<PanelGlobalController>())
{
}

PanelGlobalController *FormController::panelGlobalController()
{
    // The QPointer turns null once the container has destroyed the shared state, so a fresh one is
    // registered under the scope current now.
    if (!m_panelGlobal)
        m_panelGlobal = Container::instance().findOrPut<PanelGlobalController>();
    return m_panelGlobal;
}

void FormController::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void FormController::initialValue(const QVariant &value)
{
    m_formData = value;
    emit formDataChanged();
}

void FormController::openPanel(const QString &name, double maxHeight)
{
    m_panel->open();
    PanelGlobalController *panels = panelGlobalController();
    // setPanelOpen resets the height to 0, so the height has to follow it: with maxHeight 300 the
    // reverse order would end at 0.
    panels->setPanelOpen(name);
    if (maxHeight != 0)
        panels->setMaxHeight(maxHeight);
}
