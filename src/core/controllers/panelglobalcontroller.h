#pragma once

#include <QObject>
#include <QString>

// Which sliding panel is open and how tall it may be; the shared panel container watches it.
class PanelGlobalController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString panelOpen READ panelOpen NOTIFY panelOpenChanged)
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY maxHeightChanged)
public:
    explicit PanelGlobalController(QObject *parent = nullptr);

    QString panelOpen() const { return m_panelOpen; }
    double maxHeight() const { return m_maxHeight; }

    // Clears the height first, so a panel opened without one takes the default height.
    Q_INVOKABLE void setPanelOpen(const QString &name);
    Q_INVOKABLE void setMaxHeight(double height);
    // The panel was closed after having been opened.
    Q_INVOKABLE void panelClosed();

    // The height the open panel takes on a screen of this height.
    Q_INVOKABLE double panelHeight(double screenHeight, bool tablet) const;
    // What the panel shows when no entry of the screen's list carries the open name.
    Q_INVOKABLE static QString missingPanelText(const QString &name);

signals:
    void panelOpenChanged();
    void maxHeightChanged();

private:
    QString m_panelOpen;
    double m_maxHeight = 0;
};
