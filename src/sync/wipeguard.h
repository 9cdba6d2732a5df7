#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

// The one way the local store is emptied for another company or outlet: it keeps the sales and
// orders the server has not got. Made by the caller before it stores another company, so the
// company stored then is the one the waiting documents were made in; later it sends nothing
// under any other.
class WipeGuard
{
public:
    // Asks the user whether the waiting sales and orders may be deleted; true: they may. The
    // sync layer shows nothing: the caller's question does (modules use wipeQuestion()).
    using Question = std::function<QCoro::Task<bool>(int sales, int orders)>;

    explicit WipeGuard(Question ask);

    // Waits for a running download or upload to end (their flags are theirs to clear), sends the
    // waiting sales and orders while the stored company is still the one taken at the start
    // (otherwise it only counts them) and asks about any that stay, unless a confirmation covers
    // them. False: the user keeps them, and nothing may be wiped.
    QCoro::Task<bool> settle();
    // Settles unless that was done, then empties the store (the waiting documents too, which the
    // user has let go by then), forgets the download's bookkeeping and marks the product download
    // incomplete. False: cancelled, nothing changed.
    QCoro::Task<bool> wipe();

    // The user confirmed a warning that the documents waiting now will be lost (the drawer's
    // company switch): no wipe asks about them again.
    static void confirmDiscard();
    // The waiting (unsynced) sales invoices and orders of the store.
    static int waitingSales();
    static int waitingOrders();

    // The company whose slug the documents go up under; empty when none was stored at the start.
    QString madeIn() const { return m_madeIn; }

private:
    Question m_ask;
    QString m_madeIn;
    bool m_settled = false;
};
