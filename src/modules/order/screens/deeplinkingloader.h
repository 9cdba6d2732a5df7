#pragma once
// The order-loading page's work: the order an opened message names, read from the server and
// shown in the order's detail screen; any failure ends on home with a warning.

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DeepLinkingLoader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DeepLinkingLoader(QObject *parent = nullptr);

    // Reads the order whose id the sales-order controller was given.
    QCoro::Task<> load();
    Q_INVOKABLE void start();

private:
    static void fail();
};
