#pragma once

#include <QObject>

// Whether the user is scrolling a list towards its end (the product list hides its add button then).
class ModulesGlobalController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOnScroll READ isOnScroll WRITE setIsOnScroll NOTIFY isOnScrollChanged)
public:
    explicit ModulesGlobalController(QObject *parent = nullptr);

    // The registered instance (registered on first use).
    static ModulesGlobalController *to();

    bool isOnScroll() const { return m_isOnScroll; }
    Q_INVOKABLE void setIsOnScroll(bool value);

    // One scroll movement of a list: towards its end (or idle) sets the flag, towards its start
    // clears it; ignored while over-scrolled or when nothing remains below the visible area.
    Q_INVOKABLE void listScrolled(bool towardsEnd, bool overScrolled, bool contentBelow);

signals:
    void isOnScrollChanged();

private:
    bool m_isOnScroll = false;
};
