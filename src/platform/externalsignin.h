#pragma once

#include <QCoroTask>

// The platform's own sign-in service (an account of the phone's system) that the user may
// have signed in through. This system has none: signing out of it does nothing.
class ExternalSignIn
{
public:
    virtual ~ExternalSignIn() = default;

    // Ends the platform account's session in this application; throws when the service fails.
    virtual QCoro::Task<> signOut();

    static ExternalSignIn *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(ExternalSignIn *service);
};
