#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How a reference picker registers its controller when it is made, wherever it is shown: the
// instance already in the container is reused, else a new one is put in.
class ReferencePickers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ReferencePickers(QObject *parent = nullptr);

    Q_INVOKABLE QObject *businesses() const;
    Q_INVOKABLE QObject *countries() const;
    Q_INVOKABLE QObject *currencies() const;
    Q_INVOKABLE QObject *languages() const;
};
