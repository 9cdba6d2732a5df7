#pragma once
// The dine-in floor plan: the tables of a floor on 20 slots (4 rows of 5 columns), and creating,
// editing, switching on or off and deleting a table through the plan's sheets. Views register
// one in the container; the sheets and the delete question find it there.

#include "modules/order/repositories/tablemanagementrepositoy.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class TableManagementController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int slotCount MEMBER slotCount NOTIFY tableManagementListChanged)
    Q_PROPERTY(int rowCount MEMBER rowCount NOTIFY tableManagementListChanged)
    Q_PROPERTY(QVariantList floors READ floorsVariant NOTIFY tableManagementListChanged)
    Q_PROPERTY(QVariantList tables READ tablesVariant NOTIFY tableManagementListChanged)
    Q_PROPERTY(QVariantList occupiedSlots READ occupiedSlotsVariant NOTIFY tableManagementListChanged)
    Q_PROPERTY(QString editingId MEMBER editingId NOTIFY tableManagementListChanged)
    Q_PROPERTY(QString nameField MEMBER nameField NOTIFY tableManagementListChanged)
    Q_PROPERTY(QString seatField MEMBER seatField NOTIFY tableManagementListChanged)
    Q_PROPERTY(bool isActiveTable MEMBER isActiveTable NOTIFY tableManagementListChanged)
    Q_PROPERTY(bool isLoading MEMBER isLoading NOTIFY tableManagementListChanged)
    Q_PROPERTY(bool isSubmitting MEMBER isSubmitting NOTIFY tableManagementListChanged)
    Q_PROPERTY(bool isDeleting MEMBER isDeleting NOTIFY tableManagementListChanged)

public:
    explicit TableManagementController(QObject *parent = nullptr);

    // The registered plan, registered when none is.
    static TableManagementController *to();

    // The pages of the plan's sheets and the detail route.
    static const QUrl createSheetPage;
    static const QUrl optionSheetPage;
    static const QUrl deleteDialogPage;
    static const QString detailRoute;

    // Geometry: the slot of a row and column (from 1), back, and a place's code ("F1:C-2").
    static int slotOf(qint64 top, qint64 left, int perRow);
    static int rowOfSlot(int slot, int perRow);
    static int columnOfSlot(int slot, int perRow);
    QString positionCode(qint64 floorCode, int row, int column) const;
    // The code a slot of the selected floor would get.
    Q_INVOKABLE QString slotLabel(int slot);

    // Loads and places the tables of a floor; a failure is passed on once the flags are cleared.
    QCoro::Task<Tables> getAvailableTable(qint64 floorCode = 1);
    void loopingTableIndex(const QList<Table> &loaded);

    // The table standing in a slot, none for an empty one.
    std::optional<Table> tableInSlot(int slot) const;
    Q_INVOKABLE QVariantMap tableAt(int slot) const;

    // The sheets: create on an empty slot, the form of a row and column, its reset.
    Q_INVOKABLE void setTable(int slot);
    Q_INVOKABLE void showModalCreateTable(int row, int column);
    Q_INVOKABLE void resetTableForm();
    // Sends the form as a create (no editing id) or an edit; false when nothing was stored.
    QCoro::Task<bool> createTableRequest(int row, int column, bool isClose = true);
    Q_INVOKABLE void startCreateTableRequest(int row, int column);
    // The table in the slot into the form, then its sheet (or the edit at once).
    Q_INVOKABLE void editTable(int slot, bool isShowModal = true);
    // The table in the slot switched on or off, sent as an edit.
    Q_INVOKABLE void changeStatusTable(int slot);
    Q_INVOKABLE void setActiveTable(bool on);
    Q_INVOKABLE void plusQuantity();
    Q_INVOKABLE void minusQuantity();
    Q_INVOKABLE void handleDelete(int slot);
    QCoro::Task<> deleteTable(Table table);
    Q_INVOKABLE void startDeleteTable(int slot);
    Q_INVOKABLE void showModalOption(int slot);
    Q_INVOKABLE void navigateToDetail(int slot);
    Q_INVOKABLE void startGetAvailableTable(qint64 floorCode = 1);

    // State.
    int slotCount = 20;
    int rowCount = 4;
    int slotsPerRow = 0;
    const QStringList columnLetters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                    QStringLiteral("E")};
    QList<Floor> floors;
    Floor selectedFloor;
    QList<Table> loadedTables;
    QList<int> occupiedSlots;
    QString editingId;
    QString nameField;
    QString seatField = QStringLiteral("0");
    bool isActiveTable = true;
    bool isLoading = false;
    bool isSubmitting = false;
    bool isDeleting = false;
    TableManagementRepositoy repository;

signals:
    void tableManagementListChanged(); // "TableManagementList"

private:
    void recomputeSlotsPerRow() { slotsPerRow = rowCount > 0 ? slotCount / rowCount : 0; }
    void redraw() { emit tableManagementListChanged(); }
    // The free flag an edit carries: the edited table's own; a new table is free.
    bool m_editingAvailable = true;
    // The edited table's place and code, kept by an edit.
    std::optional<Table> m_editing;
    // The last add that failed without the server's refusal, looked up before it is sent again.
    std::optional<TableForm> m_lostAdd;

    QVariantList floorsVariant() const;
    QVariantList tablesVariant() const;
    QVariantList occupiedSlotsVariant() const;
};
