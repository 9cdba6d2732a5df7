#pragma once

#include "core/config.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

// The first page's logic: waits 3 s on the clock, chooses the environment from the preferences
// and replaces the splash with the page that fits what is stored (sign-in or onboarding, the
// company choice, home), or on a desktop system covers it with the order screen for a cashier.
class SplashController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 3000;

    explicit SplashController(QObject *parent = nullptr);

    // Starts the one-shot timer (once; later calls do nothing).
    void start();

    // The preparation and the routing that the timer runs.
    QCoro::Task<> checkToken();
    // The desktop cashier's way: the order screen over the splash, then the dashboard reloaded.
    QCoro::Task<> goToOrder();

    // The environment the stored choice names: an on-premise address wins ("dev" keeps the
    // development table), else "dev" and "kora" by name and anything else production.
    static Environment chooseEnvironment(const QString &env, const QString &localUrl);
    // Makes the stored choice active, with the on-premise address when there is one.
    static void applyEnvironment();
    // Phones hold portrait (either way up), every other device landscape.
    static void lockOrientation();

private:
    bool m_started = false;
};
