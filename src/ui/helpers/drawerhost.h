#pragma once

#include <QCoroTask>
#include <functional>

// The app's side menu as the screens placed in its frame use it: the entry to mark current, the
// sign-out question and the cashier sheet. The drawer installs the factory that makes (or
// finds) it; without one there is no drawer and get() gives nothing.
class DrawerHost
{
public:
    virtual ~DrawerHost() = default;

    // Marks the entry current (and opens its route when navigate is true).
    virtual void selectedItems(int index, bool navigate = true) = 0;
    // Asks before signing out and signs out on yes; true when signed out.
    virtual QCoro::Task<bool> handleLogoutAction() = 0;
    // The cashier sheet (open or close the shift).
    virtual QCoro::Task<> handleModalCashier() = 0;

    // The drawer of the running app, made by the installed factory when none is registered.
    static DrawerHost *get();
    static void setFactory(std::function<DrawerHost *()> factory);
};
