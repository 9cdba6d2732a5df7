#pragma once

#include "ui/helpers/kitrules.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The size state of a draggable sheet for QML (fractions of the available height).
class SheetExtentState : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SheetExtent)
    Q_PROPERTY(double minSize READ minSize WRITE setMinSize NOTIFY changed)
    Q_PROPERTY(double maxSize READ maxSize WRITE setMaxSize NOTIFY changed)
    Q_PROPERTY(double initialSize READ initialSize WRITE setInitialSize NOTIFY changed)
    Q_PROPERTY(double current READ current WRITE setCurrent NOTIFY changed)
    Q_PROPERTY(bool atMin READ atMin NOTIFY changed)
    Q_PROPERTY(bool atMax READ atMax NOTIFY changed)
public:
    explicit SheetExtentState(QObject *parent = nullptr);

    double minSize() const { return m_extent.minSize(); }
    double maxSize() const { return m_extent.maxSize(); }
    double initialSize() const { return m_extent.initialSize(); }
    double current() const { return m_extent.current(); }
    bool atMin() const { return m_extent.isAtMin(); }
    bool atMax() const { return m_extent.isAtMax(); }
    void setMinSize(double v);
    void setMaxSize(double v);
    void setInitialSize(double v);
    void setCurrent(double v);

    Q_INVOKABLE void layout(double availableHeight);
    // A drag step (positive: finger down); returns true when the sheet took it.
    Q_INVOKABLE bool drag(double delta, bool listScrolled);
    // A fling (positive: finger up); returns true when the sheet should take it.
    Q_INVOKABLE bool flingTakesSheet(double velocity, bool listScrolled) const;
    Q_INVOKABLE void addPixelDelta(double pixels);

signals:
    void changed();

private:
    void rebuild(double min, double max, double initial);
    SheetExtent m_extent;
    double m_height = 0;
};
