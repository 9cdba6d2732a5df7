#pragma once
// Until the order cart lands: the cart call home makes. That module replaces this file.

#include <QObject>
// The product picker's calls of the cart, recorded in order.
#include "core/json.h"
#include "core/preferences.h"
#include "records/product/product.h"
#include "records/settings/transactionsetting.h"
#include "store/dbprovider.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>
#include <QVariantMap>

class OrdersController : public QObject
{
    Q_OBJECT
public:
    virtual void clearAllItems() {}
    // Reads the current shift into the cart's shift flag; here only counted.
    virtual void initCashierState() { ++m_cashierStateReads; }
    int cashierStateReads() const { return m_cashierStateReads; }

    // --- what the product list and picker call; the cart module brings the real work.
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY userRoleChanged)
    Q_PROPERTY(bool isAddNewRow READ isAddNewRow NOTIFY addNewRowChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
public:
    // The stored role's administrator flag, false until getUserRole read it.
    bool isAdmin() const { return m_isAdmin; }
    Q_INVOKABLE virtual void getUserRole()
    {
        const QJsonObject role = Json::parseObject(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8());
        m_isAdmin = role.value(QStringLiteral("role")).toObject().value(QStringLiteral("is_admin")).toBool();
        emit userRoleChanged();
    }
    // An untracked item, or one with at least one on hand, passes; else negative stock must be allowed.
    virtual bool hasPassedControllingStock(const ProductVariantModel &item)
    {
        record(QStringLiteral("hasPassedControllingStock"), item.toJson());
        if (!item.isTrackedAsInventory || item.quantity.onHand >= 1)
            return true;
        return Preferences::instance()->getBool(QStringLiteral("inventory.is_allow_negative_stock"));
    }
    virtual QCoro::Task<> plusItems(Product entry)
    {
        record(QStringLiteral("plusItems"), entry.toJson());
        co_return;
    }
    virtual void addCounter(const Product &entry) { record(QStringLiteral("addCounter"), entry.toJson()); }
    virtual void setProductVariant(const ProductVariantModel &item) { record(QStringLiteral("setProductVariant"), item.toJson()); }
    virtual void clearAllChoosedItems() { record(QStringLiteral("clearAllChoosedItems")); }
    // The product menu's chosen item and unit conversion; the picker empties them.
    virtual void setChosenItem(const ProductVariantModel &item) { record(QStringLiteral("setChosenItem"), item.toJson()); }
    virtual void setChosenUnitConversion(const UnitConversions &conversion)
    {
        record(QStringLiteral("setChosenUnitConversion"), conversion.toJson());
    }
    // The device transaction setting "new_row" (a JSON truth value) into the new-row flag.
    virtual void checkIsAddNewRowCondition()
    {
        record(QStringLiteral("checkIsAddNewRowCondition"));
        bool on = false;
        for (const TransactionSetting &s : DBProvider::db().settingTransactionGet()) {
            if (s.key == QLatin1String("new_row"))
                on = QJsonDocument::fromJson("[" + s.value.toUtf8() + "]").array().at(0).toBool();
        }
        setAddNewRow(on);
    }
    bool isAddNewRow() const { return m_isAddNewRow; }
    void setAddNewRow(bool on)
    {
        m_isAddNewRow = on;
        emit addNewRowChanged();
    }
    // Reprices every cart line at the chosen customer's price level; here only recorded.
    virtual void recalculareMultiPrice() { record(QStringLiteral("recalculareMultiPrice")); }
    virtual void selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry)
    {
        record(QStringLiteral("selectProductBaseUnitDesktop"),
               QVariantMap{{QStringLiteral("conversion"), conversion.toJson().toVariantMap()},
                           {QStringLiteral("entry"), entry.toJson().toVariantMap()}});
    }

    // The product menu's tax field: the name of the tax chosen there, which the tax picker marks.
    Q_PROPERTY(QString taxText READ taxText WRITE setTaxText NOTIFY updated)
    QString taxText() const { return m_taxText; }
    void setTaxText(const QString &name)
    {
        m_taxText = name;
        emit updated();
    }

    // Each call as {call, arg}, oldest first.
    QVariantList calls() const { return m_calls; }
    Q_INVOKABLE QStringList callNames() const
    {
        QStringList out;
        for (const QVariant &c : m_calls)
            out << c.toMap().value(QStringLiteral("call")).toString();
        return out;
    }
    Q_INVOKABLE void clearCalls()
    {
        m_calls.clear();
        emit callsChanged();
    }
    void record(const QString &call, const QVariant &arg = {})
    {
        const QVariant plain = arg.metaType() == QMetaType::fromType<QJsonObject>() ? QVariant(arg.toJsonObject().toVariantMap()) : arg;
        m_calls.append(QVariantMap{{QStringLiteral("call"), call}, {QStringLiteral("arg"), plain}});
        emit callsChanged();
    }

signals:
    void userRoleChanged();
    void addNewRowChanged();
    void callsChanged();
    void updated(); // the cart's redraw of every view that follows it

private:
    int m_cashierStateReads = 0;
    bool m_isAdmin = false;
    bool m_isAddNewRow = false;
    QVariantList m_calls;
    QString m_taxText;
};

// Until the order panels land: the product menu and the out-of-stock dialog the product picker
// opens over the order screen. The panels module replaces this class; here each opening is
// recorded in the cart's call list.
class OrderPanelDialogs : public QObject
{
    Q_OBJECT
public:
    // The product menu (ShowMenuProductLandscape) for the entry in a dialog; completes when it closes.
    virtual QCoro::Task<> showMenuProductLandscape(Product entry, OrdersController *cart)
    {
        cart->record(QStringLiteral("ShowMenuProductLandscape"), entry.toJson());
        co_return;
    }
    virtual void showModalOutOfStock(OrdersController *cart) { cart->record(QStringLiteral("ModalOutOfStock")); }
};
