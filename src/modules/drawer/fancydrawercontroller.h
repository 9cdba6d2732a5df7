#pragma once

#include "ui/helpers/drawerhost.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class ConnectivityController;

class MenuModuleController;

// Opens the support chat; the drawer warns when it cannot.
class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;
    virtual bool open(const QUrl &url);
};

// The side menu's state: the nine entries and the current one, whether the cashier is open,
// the company, the download's progress and the version line; and leaving the company, by
// switching it or signing out.
class FancyDrawerController : public QObject, public DrawerHost
{
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(bool cashierOpen READ cashierOpen NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY progressChanged)
    Q_PROPERTY(QString syncLabel READ syncLabel NOTIFY progressChanged)
    Q_PROPERTY(QString syncLine READ syncLine NOTIFY progressChanged)
    Q_PROPERTY(double syncShare READ syncShare NOTIFY progressChanged)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
public:
    struct DrawerItem
    {
        QString title; // a translation key when translated
        QString code;
        QString icon;
        QString imagePath;
        QString path;
        bool translated = true;
    };

    explicit FancyDrawerController(QObject *parent = nullptr);

    static FancyDrawerController *to();
    // Makes this the drawer the screens reach through DrawerHost (the app calls it once).
    static void installAsHost();
    static const QStringList keptFlags;
    static const QString alertPage;
    static const QString cashierSheetPage;

    // Reloads the state and refreshes the session once.
    Q_INVOKABLE void onInit();
    // The cashier summary, the current index and the company name; a failed summary keeps
    // the previous values.
    QCoro::Task<> initState();

    const QList<DrawerItem> &items() const { return m_items; }
    QVariantList entries() const;
    // The entry's text: the cashier entry follows the cashier, the others their title.
    Q_INVOKABLE QString title(int index) const;
    int currentIndex() const { return m_currentIndex; }
    bool cashierOpen() const { return m_cashierOpen; }
    QString companyName() const { return m_companyName; }

    bool isDownloading() const;
    QString syncLabel() const;
    // "Synchronizing 42%".
    QString syncLine() const;
    double syncShare() const;
    QString versionLine() const;

    // Makes the entry current and opens its route (index 1 prepares selling first).
    Q_INVOKABLE void selectedItems(int index, bool navigate = true) override;
    // A tap on an entry: its route, the cashier sheet or the sign-out.
    Q_INVOKABLE void tap(int index);
    QCoro::Task<> handleModalCashier() override;
    Q_INVOKABLE void openWhatsapp();

    // Company switch: the confirmation, and with unsent sales the danger warning; true when switched.
    QCoro::Task<bool> showAlertChangeCompany();
    QCoro::Task<bool> showAlertDataSync();
    // Sign-out: the confirmation ("sync_data" with unsent sales); true when signed out.
    QCoro::Task<bool> handleLogoutAction() override;
    Q_INVOKABLE void changeCompany();
    Q_INVOKABLE void logout();

    // What the two ways out do, after the confirmation.
    QCoro::Task<> switchCompany();
    QCoro::Task<> signOut();

    static bool hasUnsyncedInvoices();

signals:
    void changed();
    void progressChanged();

private:
    static QVariantMap alert(const QString &title, const QString &message, const QString &cancel,
                             const QString &confirm, const QString &type = QString());

    QList<DrawerItem> m_items;
    int m_currentIndex = 0;
    bool m_cashierOpen = false;
    QString m_companyName;
    ConnectivityController *m_connectivity;
    MenuModuleController *m_menu;
};

