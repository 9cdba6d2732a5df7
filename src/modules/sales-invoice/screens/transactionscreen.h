#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the transaction screen reaches outside QML: its opening duties (the completed sales and
// the cashier-shift check) and the order pane's and line sheet's texts, figured from the chosen
// order's detail.
class TransactionScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool restaurant READ restaurant CONSTANT)

public:
    explicit TransactionScreen(QObject *parent = nullptr);

    // Cash management on and no shift open: the stored shift's status is empty or "finished";
    // no stored shift at all counts as none open.
    static bool needsCashierSheet(bool cashManagement, const std::optional<QString> &storedShift);
    // The same over the stored preferences ("setOpeningAndClosingBalance", "cashierManagement").
    static bool needsCashierSheet();

    static bool restaurant();

    // Page 1 of the completed sales (which empties the pane) and the cashier check, neither waited for.
    Q_INVOKABLE void open();
    // Opens the drawer's cashier sheet when needsCashierSheet() holds.
    Q_INVOKABLE void checkOpenCashier();

    // The pane's rows of the order detail (SalesOrderController::detail): every text ready to show,
    // and the lines with what their sheet needs.
    Q_INVOKABLE static QVariantMap pane(const QVariantMap &detail);
    // Whether a line in this kitchen state opens its sheet.
    Q_INVOKABLE static bool opensLineSheet(const QString &state);
    // The line sheet of a parent line: title, add-ons, the advance action with its next state
    // (empty: none), the cancel text (empty: no cancel).
    Q_INVOKABLE static QVariantMap lineSheet(const QVariantMap &record, const QVariantMap &parent,
                                             const QVariantList &addOns);
    Q_INVOKABLE static QString nextLineState(const QString &state);
};
