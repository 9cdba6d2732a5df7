#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// One tile of the menu.
struct MasterDataItems
{
    QString title;
    QString icon;
    QString path;
    QString name;
    QString titleKey; // the page shows its translation, so a change of language retitles it
};

// The six master-data tiles and which one is selected.
class MasterDataController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("taken from the container")
    Q_PROPERTY(QVariantList tiles READ tilesVariant NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
public:
    enum Tile { Product, Customer, PaymentMethod, Variant, AddOn, Promo };

    explicit MasterDataController(QObject *parent = nullptr);

    const QList<MasterDataItems> &tiles() const { return m_tiles; }
    QVariantList tilesVariant() const;
    int selectedIndex() const { return m_selectedIndex; }

    // A non-administrator's promotions tile falls back to the products tile.
    Q_INVOKABLE void getRole();
    // Selects the tile; with navigate, opens its route and waits until it is closed.
    QCoro::Task<> selectedItems(int index, bool navigate);
    Q_INVOKABLE void select(int index, bool navigate);

    // How one master-data set is downloaded now (tests record it instead).
    using SetDownloader = std::function<QCoro::Task<>(QString setKey)>;
    static void setDownloader(SetDownloader downloader);
    static QCoro::Task<> downloadSet(QString setKey);

signals:
    void changed();

private:
    QList<MasterDataItems> m_tiles;
    int m_selectedIndex = 0;
};

// The screen's actions: the rights check, the add buttons and the back guard.
class MasterData : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MasterDataScreen)
    Q_PROPERTY(MasterDataController *controller READ controller CONSTANT)
public:
    explicit MasterData(QObject *parent = nullptr);

    MasterDataController *controller() const { return m_controller; }

    // Only a right the stored role grants explicitly counts; a missing one is refused.
    Q_INVOKABLE bool isAuthenticated(const QString &key) const;
    // The add button shown for the selected tile: "product", "customer", "variant", "add_on",
    // or empty (portrait, offline, payment methods, promotions).
    Q_INVOKABLE QString addButton(bool landscape, bool connected) const;

    QCoro::Task<> addProduct();
    QCoro::Task<> createPackage();
    QCoro::Task<> addContact();
    QCoro::Task<> addVariant();
    QCoro::Task<> addAddon();
    // For QML: the add actions by name ("product", "create_package", "customer", "variant",
    // "add_on"), not waited for.
    Q_INVOKABLE void add(const QString &action);

    // The kit's question, answering true for "exit".
    static const QString exitDialogPage;
    // Opens the exit confirmation over the screen; the screen itself stays.
    Q_INVOKABLE bool onBack();

private:
    bool granted(const QString &right) const;
    MasterDataController *m_controller;
};
