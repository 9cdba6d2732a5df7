#include "sync/connectivityreactions.h"

#include "core/clock.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "platform/platform.h"
#include "sync/connectivitycontroller.h"

void ConnectivityReactions::requestSent(const HttpRequest &)
{
    // Tell the user once per watch that the device is offline; the request goes out all the same.
    ConnectivityController *c = ConnectivityController::to();
    if (!c->isConnected() && !c->isShowAlert()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")), 5000,
                                      Notifier::Action{Lang::t(QStringLiteral("open_setting")),
                                                       [] { Platform::instance()->openWifiSettings(); }});
        c->setShowAlert();
    }
}

void ConnectivityReactions::answered(const HttpResponse &response)
{
    ConnectivityController::to()->formatPathSync(response);
}

void ConnectivityReactions::failed(const HttpFailure &)
{
    ConnectivityController *c = ConnectivityController::to();
    if (!c->isConnected()) {
        c->clearSync();
        c->resetIsSync();
    }
}

void ConnectivityReactions::serverWarning(const QString &message, int delayMs)
{
    if (delayMs <= 0) {
        Notifier::instance()->warning(message);
        return;
    }
    Clock::instance()->singleShot(delayMs, Notifier::instance(), [message] { Notifier::instance()->warning(message); });
}

void ConnectivityReactions::install()
{
    HttpReactions::install(std::make_shared<ConnectivityReactions>());
}
