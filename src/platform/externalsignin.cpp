/*
 * Hands out the sign-in service, either the one set or a built-in one whose signOut() completes at
 * once.
 */
#include "platform/externalsignin.h"

namespace {
ExternalSignIn *g_signIn = nullptr;
}

ExternalSignIn *ExternalSignIn::instance()
{
    static ExternalSignIn system;
    return g_signIn ? g_signIn : &system;
}

void ExternalSignIn::setInstance(ExternalSignIn *service)
{
    g_signIn = service;
}

QCoro::Task<> ExternalSignIn::signOut()
{
    co_return;
}
