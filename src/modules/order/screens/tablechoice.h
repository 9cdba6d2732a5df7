#pragma once
// The table view's tap on an active table: after the unsaved-changes question when the cart holds
// lines, the cart takes the table (a free one) or the table's open order (a taken one).

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TableChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TableChoice(QObject *parent = nullptr);

    // False when nothing was chosen (the question refused, or the table's order could not be read).
    QCoro::Task<bool> choose(bool available, QString name, QString code, QString id);
    Q_INVOKABLE void start(bool available, const QString &name, const QString &code, const QString &id);
};
