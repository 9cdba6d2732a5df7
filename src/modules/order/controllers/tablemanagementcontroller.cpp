#include "modules/order/controllers/tablemanagementcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

const QUrl TableManagementController::createSheetPage(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalCreateTable.qml"));
const QUrl TableManagementController::optionSheetPage(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalOption.qml"));
const QUrl TableManagementController::deleteDialogPage(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/TableDeleteDialog.qml"));
const QString TableManagementController::detailRoute = QStringLiteral("/table_management_detail");

namespace {
Floor firstArea()
{
    Floor f;
    f.code = 1;
    f.name = Lang::t(QStringLiteral("first_area"));
    return f;
}

// A whole number typed into the seat field; none for anything else.
std::optional<qint64> seatsOf(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// What the cashier reads of a failure the server did not explain itself.
void warnFailure(std::exception_ptr failure)
{
    const QString text = failureText(failure);
    Notifier::instance()->warning(text.isEmpty() ? Lang::t(QStringLiteral("something_wrong")) : text);
}
} // namespace

TableManagementController::TableManagementController(QObject *parent)
    : QObject(parent)
    , floors{firstArea()}
{
}

TableManagementController *TableManagementController::to()
{
    return Container::instance().findOrPut<TableManagementController>();
}

int TableManagementController::slotOf(qint64 top, qint64 left, int perRow)
{
    return int((top - 1) * perRow + (left - 1));
}

int TableManagementController::rowOfSlot(int slot, int perRow)
{
    return perRow > 0 ? slot / perRow + 1 : 1;
}

int TableManagementController::columnOfSlot(int slot, int perRow)
{
    if (perRow <= 0)
        return 1;
    const int rest = slot % perRow;
    return (rest < 0 ? rest + perRow : rest) + 1;
}

QString TableManagementController::positionCode(qint64 floorCode, int row, int column) const
{
    const QString letter = column >= 1 && column <= columnLetters.size() ? columnLetters.at(column - 1) : QString();
    return QStringLiteral("F%1:%2-%3").arg(floorCode).arg(letter).arg(row);
}

QString TableManagementController::slotLabel(int slot)
{
    recomputeSlotsPerRow();
    return positionCode(selectedFloor.code, rowOfSlot(slot, slotsPerRow), columnOfSlot(slot, slotsPerRow));
}

QCoro::Task<Tables> TableManagementController::getAvailableTable(qint64 floorCode)
{
    QPointer<TableManagementController> self(this);
    recomputeSlotsPerRow();
    isLoading = true;
    redraw();
    Tables page;
    std::exception_ptr failure;
    try {
        page = co_await repository.get(floorCode);
        if (!self)
            co_return page;
        if (page.count <= 0) {
            loadedTables.clear();
            occupiedSlots.clear();
        } else {
            loopingTableIndex(page.results);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return page;
    isLoading = false;
    redraw();
    if (failure)
        std::rethrow_exception(failure);
    co_return page;
}

void TableManagementController::loopingTableIndex(const QList<Table> &loaded)
{
    loadedTables.clear();
    occupiedSlots.clear();
    for (Table table : loaded) {
        const int slot = slotOf(table.top, table.left, slotsPerRow);
        occupiedSlots.append(slot);
        table.indexPosition = slot;
        loadedTables.append(table);
        Floor met;
        met.code = table.floor.code;
        met.name = table.floor.name;
        floors.append(met);
    }
    qCDebug(lcApp) << "floor plan:" << occupiedSlots.size() << "slots," << loadedTables.size() << "tables";
    // The first floor of each code stays ("first_area" for code 1), in code order.
    QList<Floor> kept;
    for (const Floor &f : std::as_const(floors)) {
        if (std::none_of(kept.cbegin(), kept.cend(), [&f](const Floor &k) { return k.code == f.code; }))
            kept.append(f);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Floor &a, const Floor &b) { return a.code < b.code; });
    floors = kept;
    isLoading = false;
    redraw();
}

std::optional<Table> TableManagementController::tableInSlot(int slot) const
{
    for (const Table &t : loadedTables) {
        if (t.indexPosition == slot)
            return t;
    }
    return std::nullopt;
}

QVariantMap TableManagementController::tableAt(int slot) const
{
    const std::optional<Table> t = tableInSlot(slot);
    return t ? t->toJson().toVariantMap() : QVariantMap();
}

void TableManagementController::setTable(int slot)
{
    recomputeSlotsPerRow();
    showModalCreateTable(rowOfSlot(slot, slotsPerRow), columnOfSlot(slot, slotsPerRow));
}

void TableManagementController::showModalCreateTable(int row, int column)
{
    QPointer<TableManagementController> self(this);
    runDetached([](QPointer<TableManagementController> self, int row, int column) -> QCoro::Task<> {
        QVariantMap place;
        place.insert(QStringLiteral("row"), row);
        place.insert(QStringLiteral("column"), column);
        co_await Navigator::instance().showDialog(createSheetPage, place);
        // Closed in any way: the next sheet starts empty.
        if (self)
            self->resetTableForm();
    }(self, row, column), QStringLiteral("table sheet"));
}

void TableManagementController::resetTableForm()
{
    editingId.clear();
    nameField.clear();
    seatField = QStringLiteral("0");
    isActiveTable = true;
    m_editing.reset();
    redraw();
}

QCoro::Task<bool> TableManagementController::createTableRequest(int row, int column, bool isClose)
{
    QPointer<TableManagementController> self(this);
    const std::optional<qint64> seats = seatsOf(seatField);
    // Seats that are no whole number send nothing; the sheet keeps its input.
    if (!seats)
        co_return false;
    isSubmitting = true;
    redraw();

    Floor floor;
    const auto found = std::find_if(floors.cbegin(), floors.cend(), [this](const Floor &f) { return f.code == selectedFloor.code; });
    if (found != floors.cend())
        floor = *found;
    TableForm form;
    form.name = nameField;
    form.seatCount = *seats;
    form.floor = floor;
    form.isActive = isActiveTable;
    if (m_editing) {
        // An edit keeps the table's own place, code and free flag.
        form.top = m_editing->top;
        form.left = m_editing->left;
        form.code = m_editing->code;
        form.isAvailable = m_editing->isAvailable;
    } else {
        form.top = row;
        form.left = column;
        form.code = positionCode(floor.code, row, column);
        form.isAvailable = true;
    }
    selectedFloor.code = floor.code;

    const bool adding = editingId.isEmpty();
    bool stored = false;
    std::exception_ptr failure;
    try {
        // An add whose answer was lost may have been stored: a table of that name on the floor
        // is that add, and is not made a second time.
        if (adding && m_lostAdd && m_lostAdd->name == form.name && m_lostAdd->floor.code == form.floor.code) {
            const Tables standing = co_await repository.get(form.floor.code);
            stored = std::any_of(standing.results.cbegin(), standing.results.cend(), [&form](const Table &t) {
                return t.name == form.name && t.floor.code == form.floor.code;
            });
        }
        if (!stored) {
            if (adding)
                co_await repository.addTable(form);
            else
                co_await repository.editTable(form, editingId);
            stored = true;
        }
        if (self && adding)
            m_lostAdd.reset();
        if (self)
            co_await getAvailableTable(selectedFloor.code);
        if (self && isClose)
            Navigator::instance().close();
    } catch (const ServerError &e) {
        // Refused: nothing was stored.
        Notifier::instance()->warning(e.error().message);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
        // No answer, or one that is no table: whether the add was stored is not known.
        if (self && adding && !stored)
            m_lostAdd = form;
        warnFailure(failure);
    }
    if (!self)
        co_return stored;
    // Stored, but the plan did not reload: the sheet stays, and its next save finds this table.
    if (failure && stored && adding)
        m_lostAdd = form;
    isSubmitting = false;
    redraw();
    if (failure && !stored)
        std::rethrow_exception(failure);
    co_return stored;
}

void TableManagementController::startCreateTableRequest(int row, int column)
{
    runDetached([](QPointer<TableManagementController> self, int row, int column) -> QCoro::Task<> {
        if (self)
            co_await self->createTableRequest(row, column);
    }(QPointer<TableManagementController>(this), row, column), QStringLiteral("table save"));
}

void TableManagementController::editTable(int slot, bool isShowModal)
{
    // The option sheet the call comes from.
    Navigator::instance().close();
    const std::optional<Table> table = tableInSlot(slot);
    if (!table)
        return;
    const int row = rowOfSlot(slot, slotsPerRow);
    const int column = columnOfSlot(slot, slotsPerRow);
    editingId = table->id;
    nameField = table->name;
    seatField = QString::number(table->seatCount);
    isActiveTable = table->isActive;
    m_editing = table;
    redraw();
    if (isShowModal) {
        showModalCreateTable(row, column);
        return;
    }
    runDetached([](QPointer<TableManagementController> self, int row, int column) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->createTableRequest(row, column, false);
        if (self)
            self->resetTableForm();
    }(QPointer<TableManagementController>(this), row, column), QStringLiteral("table edit"));
}

void TableManagementController::changeStatusTable(int slot)
{
    for (Table &t : loadedTables) {
        if (t.indexPosition == slot) {
            t.isActive = !t.isActive;
            break;
        }
    }
    editTable(slot, false);
    redraw();
}

void TableManagementController::setActiveTable(bool on)
{
    isActiveTable = on;
    redraw();
}

void TableManagementController::plusQuantity()
{
    if (const std::optional<qint64> n = seatsOf(seatField)) {
        seatField = QString::number(*n + 1);
        redraw();
    }
}

void TableManagementController::minusQuantity()
{
    const std::optional<qint64> n = seatsOf(seatField);
    if (n && *n != 0) {
        seatField = QString::number(*n - 1);
        redraw();
    }
}

void TableManagementController::handleDelete(int slot)
{
    const std::optional<Table> table = tableInSlot(slot);
    if (!table)
        return;
    Navigator::instance().goDialog(deleteDialogPage, {{QStringLiteral("slot"), slot},
                                                      {QStringLiteral("tableName"), table->name}});
}

QCoro::Task<> TableManagementController::deleteTable(Table table)
{
    QPointer<TableManagementController> self(this);
    isDeleting = true;
    redraw();
    std::exception_ptr failure;
    try {
        co_await repository.deleteTable(table.id);
        if (self)
            co_await getAvailableTable(1);
        if (self)
            Navigator::instance().close();
    } catch (...) {
        failure = std::current_exception();
        warnFailure(failure);
    }
    if (!self)
        co_return;
    isDeleting = false;
    redraw();
    if (failure)
        std::rethrow_exception(failure);
}

void TableManagementController::startDeleteTable(int slot)
{
    const std::optional<Table> table = tableInSlot(slot);
    if (!table || isDeleting)
        return;
    runDetached([](QPointer<TableManagementController> self, Table table) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->deleteTable(table);
        // The option sheet under the dialog.
        if (self)
            Navigator::instance().close();
    }(QPointer<TableManagementController>(this), *table), QStringLiteral("table delete"));
}

void TableManagementController::showModalOption(int slot)
{
    if (!tableInSlot(slot))
        return;
    Navigator::instance().goDialog(optionSheetPage, {{QStringLiteral("slot"), slot}});
}

void TableManagementController::navigateToDetail(int slot)
{
    const std::optional<Table> table = tableInSlot(slot);
    if (!table)
        return;
    Navigator::instance().go(detailRoute, table->toJson().toVariantMap());
}

void TableManagementController::startGetAvailableTable(qint64 floorCode)
{
    runDetached([](QPointer<TableManagementController> self, qint64 code) -> QCoro::Task<> {
        if (!self)
            co_return;
        try {
            co_await self->getAvailableTable(code);
        } catch (...) {
            warnFailure(std::current_exception());
        }
    }(QPointer<TableManagementController>(this), floorCode), QStringLiteral("floor plan"));
}

QVariantList TableManagementController::floorsVariant() const
{
    QVariantList out;
    for (const Floor &f : floors)
        out.append(f.toJson().toVariantMap());
    return out;
}

QVariantList TableManagementController::tablesVariant() const
{
    QVariantList out;
    for (const Table &t : loadedTables)
        out.append(t.toJson().toVariantMap());
    return out;
}

QVariantList TableManagementController::occupiedSlotsVariant() const
{
    QVariantList out;
    for (int s : occupiedSlots)
        out.append(s);
    return out;
}
