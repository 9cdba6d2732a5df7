#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One entry of the settings menu. `key` is the entry's fixed identifier; `name` is the identifier
// other screens have always matched (the cash-management entry's is its shown caption).
struct SettingItem
{
    QString key;
    QString title; // a translation key, or the caption itself for "Printer" and "User Management"
    bool showSubtitle = false;
    QString icon;    // a kit glyph, or empty when the entry shows a picture
    QString picture; // a picture's address, or empty
    QString name;
    QString path; // the route a tap in the portrait list opens

    QVariantMap toMap() const;
};

// The settings screen's state: its eight entries, the selected one, and whether the screen came
// from the order screen's app bar (where a desktop leaves three entries out).
class SettingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ itemsVariant NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
    Q_PROPERTY(bool isFromAppBar READ isFromAppBar NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
public:
    // The entries left out on a desktop opened from the app bar, by their fixed identifiers.
    static const QStringList appBarHidden;

    explicit SettingController(QObject *parent = nullptr);

    // The one in the container, registered when none is.
    static SettingController *to();

    // The screen's start: the user's e-mail and company name read again; isFromAppBar from the
    // route's arguments (false without them); in portrait nothing is selected.
    Q_INVOKABLE void initState(const QVariant &arguments, bool portrait);
    // Selects the entry at this position of the full list; with navigate its route opens (the outlet
    // entry keeps the outlets' marks and opens "/outlets" with true), without it "/setting" does
    // (nothing new when it is already current).
    Q_INVOKABLE void selectedItems(int index, bool navigate);

    // Back: opened from the app bar it returns to the order screen; otherwise the exit question,
    // and the screen stays.
    Q_INVOKABLE void onBack();

    // The positions, in the full list, of the entries the settings list shows: all of them, or on a
    // desktop opened from the app bar all but the three.
    Q_INVOKABLE QVariantList shownPositions(bool desktop) const;

    const QList<SettingItem> &items() const { return m_items; }
    QVariantList itemsVariant() const;
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool isFromAppBar() const { return m_isFromAppBar; }
    QString email() const { return m_email; }
    QString companyName() const { return m_companyName; }

signals:
    void changed();

private:
    void readCompany();

    QList<SettingItem> m_items;
    int m_selectedIndex = 0;
    bool m_isFromAppBar = false;
    QString m_email;
    QString m_companyName;
};
