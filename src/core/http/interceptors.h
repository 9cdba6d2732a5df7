#pragma once

#include "core/http/dioservice.h"

// Adds authorisation and company headers, picks the base URL, stamps bodies, logs the
// request; what reaches the screen goes through the installed HttpReactions.
class AppInterceptor : public Interceptor
{
public:
    void onRequest(HttpRequest &request) override;
    void onResponse(const HttpResponse &response) override;
    void onError(const HttpFailure &failure) override;
};

// Reads the server's error body and passes on the warnings for 400 and 401.
class LoggerInterceptor : public Interceptor
{
public:
    void onError(const HttpFailure &failure) override;

    // The error object of a failed answer.
    static Error resolveError(const HttpResponse &response);
    static const int kWarningDelayMs = 2000;
};
