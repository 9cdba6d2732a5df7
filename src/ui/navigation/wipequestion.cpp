#include "ui/navigation/wipequestion.h"

#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include <QUrl>
#include <QVariantMap>

const QString kWipeQuestionPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

WipeGuard::Question wipeQuestion()
{
    return [](int sales, int orders) -> QCoro::Task<bool> {
        const QUrl page(kWipeQuestionPage);
        const QStringList counts{QString::number(sales), QString::number(orders)};
        const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("warning"))},
                                {QStringLiteral("message"), Lang::t(QStringLiteral("unsynced_documents_will_be_deleted"), counts)},
                                {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                                {QStringLiteral("confirmText"), Lang::t(QStringLiteral("confirm_change_company"))},
                                {QStringLiteral("type"), QStringLiteral("danger")}};
        const QVariant answer = co_await Navigator::instance().showDialog(page, props);
        co_return answer.toBool();
    };
}
