#pragma once

#include "core/http/httpreactions.h"

// The HTTP client's reactions as the app shows them: one offline warning per watch with the
// Wi-Fi settings offer, the server's warnings as snackbars, and every answer fed to the
// download's progress on the registered ConnectivityController.
class ConnectivityReactions : public HttpReactions
{
public:
    void requestSent(const HttpRequest &request) override;
    void answered(const HttpResponse &response) override;
    void failed(const HttpFailure &failure) override;
    void serverWarning(const QString &message, int delayMs) override;

    // Installs these reactions for the process (the app at start; tests of what the user sees).
    static void install();
};
