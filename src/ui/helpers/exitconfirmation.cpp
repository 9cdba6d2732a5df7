/*
 * Shows the exit dialog through the navigator, suspends until it is answered, and quits the
 * application only on Android after a yes.
 */
#include "ui/helpers/exitconfirmation.h"

#include "core/config.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVariantMap>

QCoro::Task<bool> ExitConfirmation::ask()
{
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("exit_confirmation"))},
                            {QStringLiteral("message"), QString()},
                            {QStringLiteral("cancelText"), Lang::t(QStringLiteral("stay_on_page"))},
                            {QStringLiteral("confirmText"), Lang::t(QStringLiteral("exit"))}};
    const QVariant answer = co_await Navigator::instance().showDialog(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml")), props);
    // A QVariant without a value converts to false, so a missing answer counts as staying.
    const bool leave = answer.toBool();
    if (leave && PlatformType::isAndroid())
        QCoreApplication::quit();
    co_return leave;
}
