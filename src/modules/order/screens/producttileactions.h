#pragma once
// The product tiles' operations on the order screens: the price text, the picture, and what a
// tap, plus and minus do, for the tablet product side ("tablet") and the phone list ("phone").

#include "records/product/product.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

class OrdersController;

class ProductTileActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Moves on every redraw of the cart's order section and with the company's currency: bindings
    // over the cart or a price read it first.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // One tile's entry, converted once as it is set: the properties below follow it, and a cart
    // change moves the cart ones only when this entry's line changed.
    Q_PROPERTY(QVariantMap entry READ entry WRITE setEntry NOTIFY entryChanged)
    // The entry as the cart's feed holds it (its "record" role), set by a view over the feed in
    // place of entry and taking precedence over it: a tile that scrolls into sight takes its next
    // entry without converting it, and entry is made from it only when read (a tap).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY entryChanged)
    Q_PROPERTY(QString name READ name NOTIFY entryChanged)
    Q_PROPERTY(bool soldOut READ soldOut NOTIFY entryChanged)
    Q_PROPERTY(bool multiPrice READ multiPrice NOTIFY entryChanged)
    Q_PROPERTY(bool package READ package NOTIFY entryChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY entryChanged)
    Q_PROPERTY(QString price READ price NOTIFY priceChanged)
    Q_PROPERTY(bool inCart READ inCart NOTIFY lineChanged)
    Q_PROPERTY(int inCartQuantity READ inCartQuantity NOTIFY lineChanged)
    Q_PROPERTY(QString color READ color NOTIFY lineChanged)
public:
    enum class Outcome { Nothing, Added, Menu, OutOfStock };
    Q_ENUM(Outcome)

    explicit ProductTileActions(QObject *parent = nullptr);

    // The entry's price text.
    Q_INVOKABLE QString priceText(const QVariantMap &entry) const;
    // The entry's last sellable item has more than one selling price.
    Q_INVOKABLE bool isMultiPrice(const QVariantMap &entry) const;
    Q_INVOKABLE bool hasPicture(const QVariantMap &entry) const;
    // The picture's address, empty for none.
    Q_INVOKABLE QString pictureUrl(const QVariantMap &entry) const;
    // The largest decoded side of a tile's picture: smaller on old Android releases.
    Q_INVOKABLE int pictureSize() const;
    // The cart holds a line of the entry and the tile shows it (border, badge, minus).
    Q_INVOKABLE bool isHighlighted(const QVariantMap &entry) const;
    // The quantity of the entry's cart line, whole (2.5 shows 2).
    Q_INVOKABLE int quantity(const QVariantMap &entry) const;
    // The card's colour: grey when sold out, else the cart's colour for the entry.
    Q_INVOKABLE QString tileColor(const QVariantMap &entry) const;
    // The sold-out marks: the status "sold_out" in any letter case.
    Q_INVOKABLE static bool isSoldOut(const QVariantMap &entry);
    // Only an entry without a status or with exactly "available" is sold.
    Q_INVOKABLE static bool isAvailable(const QVariantMap &entry);
    // The name a tile shows ("-" for none).
    Q_INVOKABLE static QString displayName(const QVariantMap &entry);

    // The cart control at the end of a tablet list row: {"kind": "none" | "stepper" | "items",
    // "quantity": the first line's quantity, "count": the number of the entry's lines}.
    Q_INVOKABLE QVariantMap rowControl(const QVariantMap &entry) const;
    // The " items" button: the entry becomes the product whose lines are listed, and the sliding
    // panel may grow to 100 per line (four at most) and 100 more.
    Q_INVOKABLE void showLines(const QVariantMap &entry);

    // The tap on a tile or a row; layout "tablet" or "phone". Nobody waits for it.
    Q_INVOKABLE void select(const QVariantMap &entry, const QString &layout);
    Q_INVOKABLE void plus(const QVariantMap &entry);
    Q_INVOKABLE void minus(const QVariantMap &entry);

    QCoro::Task<Outcome> selectProduct(Product entry, QString layout);
    // The entry's first item one line down, then one unit of it less for the promotions.
    QCoro::Task<> minusQuantity(Product entry);

    int revision() const { return m_revision; }

    QVariantMap entry() const;
    void setEntry(const QVariantMap &entry);
    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);
    QString name() const { return m_name; }
    bool soldOut() const { return m_soldOut; }
    bool multiPrice() const { return m_multiPrice; }
    bool package() const { return m_package; }
    QString picture() const { return m_picture; }
    QString price() const { return m_price; }
    bool inCart() const { return m_inCart; }
    int inCartQuantity() const { return m_inCartQuantity; }
    QString color() const { return m_color; }

    // A tile's empty entry waits for the end of its build: a record bound in the same build is
    // the only entry converted.
    void classBegin() override;
    void componentComplete() override;

signals:
    void changed();
    void entryChanged();
    void priceChanged();
    void lineChanged();

private:
    // The shown entry taken from the record when it holds one, else from the entry map.
    void show();
    // The cart's state of the set entry, told only when it differs.
    void refreshLine();
    void refreshPrice();
    bool m_hasEntry = false;
    bool m_building = false;
    bool m_emptyWaiting = false;
    QVariantMap m_entry;
    QVariant m_record;
    bool m_fromRecord = false;
    // The record's entry as a map, made at its first read.
    mutable std::optional<QVariantMap> m_recordMap;
    Product m_product;
    QString m_name = QStringLiteral("-");
    bool m_soldOut = false;
    bool m_multiPrice = false;
    bool m_package = false;
    QString m_picture;
    QString m_price;
    bool m_inCart = false;
    int m_inCartQuantity = 0;
    QString m_color = QStringLiteral("#FFFFFF");

    OrdersController &cart() const;
    void follow(OrdersController *cart);
    QCoro::Task<Outcome> selectOnPhone(Product entry);
    QPointer<OrdersController> m_followed;
    int m_revision = 0;
};
