#pragma once
// The order summary's rows and the operations of the panel around them. SummaryRows is the
// animated row list: one row per parent line of the cart, told by the cart of each row that comes
// in or goes (through the live neighbours) and set right on each redraw of the cart. SummaryPanel
// is what one summary panel places: it registers the controllers the panel reads, offers the
// order types, runs the order-type chooser and the order-name line, the delete-all, the default
// customer and the cashier shift checks of the action buttons.

#include "records/order/orderitems.h"

#include <QAbstractListModel>
#include <QHash>
#include <QJsonObject>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class OrdersController;
class DashboardsController;

class SummaryRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the summary's rows come from SummaryPanel.rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // children: the row's child lines (maps, in cart order); grandChildren: for each of them its
    // own child lines; total: the row total over the line and its child lines.
    enum Role { LineRole = Qt::UserRole + 1, LineNumberRole, ChildrenRole, GrandChildrenRole, TotalRole };

    explicit SummaryRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // The cart's row at index came in (its summary rows already hold it) or is about to go.
    Q_INVOKABLE void inserted(int index);
    Q_INVOKABLE void removed(int index);
    // The rows made equal to the cart's summary rows (rows added or taken at the end).
    Q_INVOKABLE void sync();

    Q_INVOKABLE QVariantMap lineAt(int index) const;
    // The swipe: the row's line leaves the cart with its child lines.
    Q_INVOKABLE void remove(int index);
    // The tap: the row's line opens in the product menu, the phone page on a phone-sized device
    // held upright, the side sheet otherwise. False, with a warning, when no local catalogue entry
    // holds the line's item.
    Q_INVOKABLE bool select(int index);

    static const QString menuSheetPage;

signals:
    void countChanged();

private:
    // A row as shown, and the lines it was built from to tell a change without converting it
    // again.
    struct Row
    {
        QJsonObject source;
        QVariantMap line;
        QVariantList children;
        QVariantList grandChildren;
        double total = 0;
        OrderItems from;
        QList<OrderItems> fromChildren;
        QList<QList<OrderItems>> fromGrandChildren;
    };
    // The cart's summary row at index with its child lines, which come from the index of the
    // cart's lines by parent (built once a sync).
    Row rowAt(int index, const QHash<qint64, QList<int>> &byParent) const;
    // The cart's summary row at index and its child lines are those the row was built from.
    bool madeFrom(const Row &row, int index, const QHash<qint64, QList<int>> &byParent) const;
    QHash<qint64, QList<int>> linesByParent() const;

    QPointer<OrdersController> m_cart;
    QList<Row> m_rows;
    // The row a swipe took: the cart's next removal is that row (it names the first of the item).
    int m_swiped = -1;
};

class SummaryPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *rows READ rows CONSTANT)
    Q_PROPERTY(QStringList orderTypeChoices READ orderTypeChoices NOTIFY choicesChanged)
    Q_PROPERTY(bool restaurant READ restaurant CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit SummaryPanel(QObject *parent = nullptr);

    QObject *rows() const;
    // The outlet's enabled order types in the fixed order.
    QStringList orderTypeChoices() const;
    bool restaurant() const;
    bool busy() const { return m_busy; }

    // The customer field's first build: the transaction settings made sure of, then their default
    // customer put on the sale, unless the sale's customer came with a loaded held order.
    Q_INVOKABLE void applyDefaultCustomer();
    // A row of the order-type chooser.
    Q_INVOKABLE void chooseOrderType(const QString &code);
    // A tap on the order-name line.
    Q_INVOKABLE void openOrderName();
    // The delete-all dialog's confirmation: the cart emptied, the promotion engine reset.
    Q_INVOKABLE void deleteAll();
    // The save and pay buttons' shift checks: actionApproved("save"/"pay") or the cashier sheet.
    // fetchShift: the tablet's save reads the current shift first (a failed read saves nothing).
    Q_INVOKABLE void checkSave(bool fetchShift);
    Q_INVOKABLE void checkPay();

    QCoro::Task<> chooseOrderTypeTask(QString code);
    QCoro::Task<> checkSaveTask(bool fetchShift);

    static const QString chooserPage;
    static const QString nameDialogPage;
    static const QString reservationRoute;

signals:
    void choicesChanged();
    void busyChanged();
    void actionApproved(const QString &action);

private:
    void openCashierSheet();
    void setBusy(bool on);
    OrdersController *m_cart = nullptr;
    QPointer<DashboardsController> m_dashboards;
    bool m_busy = false;
};
