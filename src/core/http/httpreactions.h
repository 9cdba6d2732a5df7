#pragma once

#include <QString>
#include <memory>

struct HttpRequest;
struct HttpResponse;
class HttpFailure;

// What the HTTP client tells the rest of the app. The client itself shows nothing: the app
// installs one set of reactions (offline warning with the Wi-Fi offer, the server's warnings,
// the download's progress); until then every call goes to a set that does nothing.
class HttpReactions
{
public:
    virtual ~HttpReactions() = default;

    // A request of an intercepted client is about to go out, its headers set.
    virtual void requestSent(const HttpRequest &request) {}
    // An answer in 200..299.
    virtual void answered(const HttpResponse &response) {}
    // No answer, or an answer outside 200..299.
    virtual void failed(const HttpFailure &failure) {}
    // A message of the server meant for the user, shown after delayMs.
    virtual void serverWarning(const QString &message, int delayMs) {}

    // Never null.
    static HttpReactions *current();
    // Installs the app's reactions; nullptr restores the silent ones.
    static void install(std::shared_ptr<HttpReactions> reactions);
};
