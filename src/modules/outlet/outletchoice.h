#pragma once

#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>

// The outlet screen's tap: in choice mode the tapped outlet becomes the device's current outlet
// (the store emptied first, through the wipe guard, when the company or outlet changed) and the
// app opens; in settings mode the outlet's detail page opens.
class OutletChoice : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static OutletChoice &to();

    // The route argument: false is the choice, true or absent the settings.
    Q_INVOKABLE void setMode(const QVariant &argument);
    Q_INVOKABLE bool isChoiceMode() const { return m_choiceMode; }
    Q_INVOKABLE void chooseOutlet(const QVariantMap &outlet);
    // Who asks. The outlet screen judges a change against the outlet of the last session and sends
    // a desktop cashier to the order screen. Within a session (the dashboard's choosers) the store
    // holds the outlet in use, so the change is judged against it and the way leads home.
    enum class From { OutletScreen, Session };
    QCoro::Task<> handleChooseOutlet(Outlet tapped, From from = From::OutletScreen);

private:
    QCoro::Task<> goToOrder();

    bool m_choiceMode = false;
};
