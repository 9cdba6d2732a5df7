#pragma once
// The out-of-stock dialog over the current screen, as the cart's stock gate and the sales list
// open it.

#include "ui/navigation/navigator.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace DialogOutOfStock {

inline QUrl page()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalOutOfStock.qml"));
}

// The administrator's form (the way to the settings) or the cashier's; closeOnTapOutside false
// keeps it until one of its own controls closes it.
inline void show(bool isAdmin, bool closeOnTapOutside)
{
    Navigator::instance().goDialog(page(), {{QStringLiteral("isAdmin"), isAdmin},
                                            {QStringLiteral("closeOnTapOutside"), closeOnTapOutside}});
}

} // namespace DialogOutOfStock
