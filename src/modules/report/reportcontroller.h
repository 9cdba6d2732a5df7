#pragma once

#include <QObject>
#include <QVariantList>

// The report menu: its four entries and the selected one. Building it builds the reports'
// controllers too, so every body beside the menu keeps its period and figures while the menu lives.
class ReportController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList reportItems READ reportItems NOTIFY reportItemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit ReportController(QObject *parent = nullptr);
    static ReportController *to();

    // {"title", "icon", "path", "name", "widgetDetail"} per entry; titles translated when built.
    QVariantList reportItems() const { return m_reportItems; }
    int selectedIndex() const { return m_selectedIndex; }

    // Selects the entry; with navigate, opens its report as a page of its own.
    Q_INVOKABLE void selectedItems(int index, bool navigate);
    // The back action: asks "exit_confirmation"; the page stays.
    Q_INVOKABLE void onBack();

signals:
    void reportItemsChanged();
    void selectedIndexChanged();

private:
    QVariantList m_reportItems;
    int m_selectedIndex = 0;
};
