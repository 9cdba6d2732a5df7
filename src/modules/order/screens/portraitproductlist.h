#pragma once
// The portrait product list's view of the cart: what the end of a product's row shows (nothing, a
// stepper or the count of its lines), the custom-order sheet's lines of one product and their
// edit and minus actions. It follows the cart's redraws (`revision`).

#include "records/order/orderitems.h"
#include "records/product/product.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PortraitProductList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Goes up on every redraw of the cart's lines or its product menu.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // The custom-order sheet's lines (see customLines).
    Q_PROPERTY(QVariantList customLines READ customLinesVariant NOTIFY revisionChanged)
public:
    explicit PortraitProductList(QObject *parent = nullptr);

    // The end of a product's row: "none" without a line of its own; "stepper" with one sellable
    // item and no child lines (quantity of its first line); otherwise "count" with its lines.
    struct RowControl
    {
        QString kind;
        double quantity = 0;
        int lines = 0;
    };
    static RowControl rowControl(const Product &entry, const QList<OrderItems> &cart);
    // Entry i of the cart's feed; a missing name is written as "-" into the feed's record first.
    Q_INVOKABLE QVariantMap entryAt(int index) const;
    Q_INVOKABLE QVariantMap rowControl(const QVariantMap &entry) const;

    // The custom-order sheet's height for a product of n lines.
    static double panelHeight(int lines);
    // The count box pressed: the product becomes the cart's custom-order product and the shared
    // panel takes its height; gives that height.
    Q_INVOKABLE double openLinesOf(const QVariantMap &entry);

    // One line of the custom-order sheet.
    struct CustomLine
    {
        OrderItems line;
        QString name;   // without the entry's name when its first item has variants
        QString addOns; // the child lines' names, ", " between them; empty without any
        double price = 0; // the line's unit price with its child lines' unit prices
    };
    // The top-level lines of the cart that belong to the entry.
    static QList<CustomLine> customLines(const Product &entry, const QList<OrderItems> &cart);
    QVariantList customLinesVariant() const;
    // Edit: the line and its item into the product menu, then the phone menu page.
    Q_INVOKABLE void editCustomLine(const QVariantMap &line);
    // Minus: one less, or the line and its child lines gone at one.
    Q_INVOKABLE void minusCustomLine(const QVariantMap &line);

    int revision() const { return m_revision; }

signals:
    void revisionChanged();

private:
    // The custom-order product's sellable item of the line's item id (an empty item when none).
    static ProductVariantModel itemOf(const Product &entry, const OrderItems &line);
    void bump();
    int m_revision = 0;
};
