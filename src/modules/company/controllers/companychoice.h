#pragma once

#include "core/models/company.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The company list screen's operations. Choosing a company stores it with the user's role in it,
// opens the only outlet that role may open (or the outlet list), empties the local store through
// the wipe guard when the company or the outlet differs from the one used last, and routes to
// home, the order screen or the outlet list; a choice that fails or is cancelled leaves the
// session as it was. Besides: the search, the next page, the create form and the two ways back to
// the sign-in (sign-out, and Escape or back). Lives with the list's route.
class CompanyChoice : public QObject
{
    Q_OBJECT
public:
    explicit CompanyChoice(QObject *parent = nullptr);

    // The registered instance (registered now when none is).
    static CompanyChoice &to();

    // The choice sequence; nothing while another choice runs. Failures are shown, not passed on.
    QCoro::Task<> handleChooseCompany(Company chosen);
    // For QML, not waited for: the company of the held page's row (a tap or Enter); nothing when
    // no row is loaded there or a choice runs.
    Q_INVOKABLE void chooseRow(int index);
    // Desktop cashiers: prepares selling, opens "/order" over the list and, once it is left,
    // refreshes the dashboard figures.
    QCoro::Task<> goToOrder();
    // The dashboard's first page of figures.
    void getTotalSalesOnly();

    // ---- the list screen
    // The list shown: highlight on row 0 without the keyboard colour, page 1 read.
    Q_INVOKABLE void showFirstPage();
    // Page 1 with an empty filter and the given search (not waited for).
    Q_INVOKABLE void reloadFirstPage(const QString &search = QString());
    // Each change of the search text: 500 ms after the last one, page 1 with that text.
    Q_INVOKABLE void search(const QString &text);
    // The next page, when fewer rows are held than counted, a next link exists and none is read.
    Q_INVOKABLE void loadMoreGuarded();
    // The arrow keys: the keyboard colour on, the highlight moved, then (down) the guarded next page.
    Q_INVOKABLE void arrowDown();
    Q_INVOKABLE void arrowUp();
    // Enter: the highlighted row's company.
    Q_INVOKABLE void enter();
    // Where the list scrolls for the highlighted row: index × 100 − half the height, ± 50.
    Q_INVOKABLE static double scrollOffset(int index, double screenHeight, bool down);
    // Opens the create form and waits; "created" reads page 1 again.
    Q_INVOKABLE void openCreateForm();
    QCoro::Task<> createCompany();

    // The app bar's sign-out: asks, then signOut (not waited for).
    Q_INVOKABLE void logout();
    QCoro::Task<bool> handleLogoutAction();
    // The store through the wipe guard (nothing happens when the user keeps unsent documents),
    // the device unregistered from push, every preference cleared, then "/signin".
    QCoro::Task<bool> signOut();
    // The same for any screen (the create form's cancel): no question first.
    static QCoro::Task<bool> signOutSession();
    // Escape, and the system back: by the route the list was opened from. Returns whether the
    // back may go through.
    Q_INVOKABLE bool leaveToSignin(const QString &previousRoute, bool fromBack = false);

    static const QString logoutPage; // the kit's alert

    static const QString noOutletMessage; // "Anda tidak memiliki data department"

private:
    quint64 m_searchTicket = 0;
};
