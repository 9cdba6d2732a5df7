#pragma once
// What the product menu (the phone page and the side sheet) does besides showing the cart's menu
// state: its typed fields' one wait, the reward lock, the add-on options, the field formatters,
// and Save, Delete and Cancel. The screens place one and bind to it; it works on the one cart.

#include "records/order/orderitems.h"
#include "records/product/product.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MenuInputs;
class OrdersController;

class ProductMenuActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The menu's entry, the edited cart line (empty for a new line) and the edit flag.
    Q_PROPERTY(QVariantMap product READ productMap WRITE setProductMap NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantMap orderItem READ orderItemMap WRITE setOrderItemMap NOTIFY argumentsChanged)
    Q_PROPERTY(bool isEditModal READ isEditModal WRITE setEditModal NOTIFY argumentsChanged)
    // Follow the cart's menu state ("order_modal_section").
    Q_PROPERTY(bool lockedReward READ lockedReward NOTIFY menuChanged)
    Q_PROPERTY(QVariantList addonOptions READ addonOptions NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList variantBlocks READ variantBlocks NOTIFY argumentsChanged)
    // The option names of the side sheet's selected-option list.
    Q_PROPERTY(QStringList pickedNames READ pickedNames NOTIFY menuChanged)
    Q_PROPERTY(bool hasVariants READ hasVariants NOTIFY argumentsChanged)
    // The chosen sellable item's id, name and price (empty, 0 while none is chosen).
    Q_PROPERTY(QString chosenId READ chosenId NOTIFY menuChanged)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY menuChanged)
    Q_PROPERTY(double chosenPrice READ chosenPrice NOTIFY menuChanged)
    // Save is offered while a sellable item is chosen and a menu line carries it.
    Q_PROPERTY(bool showSave READ showSave NOTIFY menuChanged)

public:
    explicit ProductMenuActions(QObject *parent = nullptr);
    ~ProductMenuActions() override;

    // The cart it works on (the process's one unless a test hands another); not owned.
    OrdersController *cart() const;
    void setCart(OrdersController *cart);

    // The page's opening: the arguments into the cart, then the variant map of the entry.
    Q_INVOKABLE void openPage();
    // The body's first build: the picked options emptied, the variant map prepared again.
    Q_INVOKABLE void prepareVariants();

    // The side sheet's tap on an option of a variant axis, and the plus step, on the menu's entry
    // (read once, however many items it has).
    Q_INVOKABLE void selectVariant(const QVariantMap &category, const QVariantMap &option);
    Q_INVOKABLE void plus();

    // A typed field ("quantity", "price", "discount", "note"), committed after the shared wait.
    Q_INVOKABLE void input(const QString &field, const QString &text);
    // The pending field committed now, and a quantity the cart still waits for.
    Q_INVOKABLE void flushInputs();

    // Save: false (with the warning) when no sellable item is chosen and checkChosen asks for it;
    // else the lines go into the cart, the menu is reset and the engine counts the quantity.
    Q_INVOKABLE bool save(bool checkChosen = true);
    // Delete of an edited line: the line leaves the cart, the menu is reset.
    Q_INVOKABLE void remove();
    // Cancel, the close icon and Back: the menu is reset, the cart unchanged.
    Q_INVOKABLE void cancel();

    // The percent discount field's formatter: a value above 100 keeps the old text, "100." is "100".
    Q_INVOKABLE QString formatDiscount(const QString &oldText, const QString &newText) const;
    // The side sheet's price field: thousands grouped while typing.
    Q_INVOKABLE QString formatPrice(const QString &oldText, const QString &newText) const;
    // The rows of the product summary: the menu line, then its add-on lines, with their totals.
    Q_INVOKABLE QVariantList summaryRows() const;

    QVariantMap productMap() const { return m_productMap; }
    void setProductMap(const QVariantMap &map);
    QVariantMap orderItemMap() const { return m_orderItemMap; }
    void setOrderItemMap(const QVariantMap &map);
    bool isEditModal() const { return m_isEditModal; }
    void setEditModal(bool on);
    bool lockedReward() const;
    QVariantList addonOptions() const { return m_addonOptions; }
    QVariantList variantBlocks() const { return m_variantBlocks; }
    QStringList pickedNames() const;
    bool hasVariants() const { return !m_product.variants.isEmpty(); }
    bool showSave() const;
    QString chosenId() const;
    QString chosenName() const;
    double chosenPrice() const;

    // The entry the engine counts after a save: for an entry with variants, the entry with the
    // chosen item as its only item; else the entry itself.
    static Product countedEntry(const Product &entry, const ProductVariantModel &chosen);
    // The add-on options of the entry: every salable option of its groups, in group order.
    static QVariantList addonOptionsOf(const Product &entry);

signals:
    void argumentsChanged();
    void menuChanged();

private:
    void commit(const QString &field, const QString &text);
    // One menuChanged for the cart's redraws of one event-loop turn (a tap makes several).
    void scheduleMenuChanged();
    bool m_menuChangePending = false;
    std::optional<OrderItems> editedLine() const;

    QPointer<OrdersController> m_cart;
    QMetaObject::Connection m_cartLink;
    MenuInputs *m_inputs = nullptr;
    QVariantMap m_productMap;
    QVariantMap m_orderItemMap;
    Product m_product;
    bool m_isEditModal = false;
    QVariantList m_addonOptions;
    QVariantList m_variantBlocks;
};
