/*
 * Shows the order lines as a list model whose last row is a blank one for the next entry.
 * setLines() is the main way in: it compares the new lines with the rows shown and sends the
 * smallest change it can, so views keep their delegates and the cursor keeps its line. setCell()
 * changes a single shown cell until the next setLines() rebuilds that row. A row without a line
 * number is the blank row, and lookups and edits rely on that.
 */
#include "modules/order/controllers/cartgridmodel.h"

#include <algorithm>
#include <cmath>

// The position in this list fixes the role: "qty" at index 4 is FirstCellRole + 4. Reordering the
// keys shifts the roles in data() and roleNames() together.
const QStringList CartGridModel::cellKeys{QStringLiteral("id"),    QStringLiteral("no"),
                                          QStringLiteral("plu"),   QStringLiteral("product_name"),
                                          QStringLiteral("qty"),   QStringLiteral("unit"),
                                          QStringLiteral("price"), QStringLiteral("discount_symbol"),
                                          QStringLiteral("discount"), QStringLiteral("total")};

CartGridModel::CartGridModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The blank row exists from the start, so the model is never empty.
    m_rows.append(Row{blankRow(), std::nullopt});
}

QVariantMap CartGridModel::blankRow()
{
    QVariantMap row;
    for (const QString &key : cellKeys)
        row.insert(key, QString());
    // Number cells are reset from empty text to an invalid QVariant, so no value can be told from
    // zero.
    for (const char *empty : {"qty", "price", "discount", "total"})
        row.insert(QString::fromLatin1(empty), QVariant());
    return row;
}

double CartGridModel::discountValue(double quantity, double price, const QString &symbol, double discount)
{
    // A percentage is taken of the whole line and rounded down: 3 × 333 at 10 % is 99.9, so 99 is
    // taken off and the total is 900. An amount is returned as it is, once per line and not per
    // unit.
    if (symbol == u"%")
        return std::floor(quantity * price * discount / 100.0);
    return discount;
}

QVariantMap CartGridModel::rowOf(const OrderItems &line, int index, const QString &currencySymbol)
{
    const bool isAmount = line.discount.type == u"amount";
    const QString symbol = isAmount ? currencySymbol : QStringLiteral("%");
    const double discount = isAmount ? line.discount.amount : line.discount.rate;
    // A line without a price counts as 0, and one without a product still gets a row with default
    // product values.
    const double price = line.unitPrice.value_or(0);
    const ProductItems product = line.product.value_or(ProductItems{});
    return QVariantMap{{QStringLiteral("id"), product.id},
                       {QStringLiteral("no"), QString::number(index + 1)},
                       {QStringLiteral("plu"), product.catalog.code.value_or(QString())},
                       {QStringLiteral("product_name"), product.name},
                       {QStringLiteral("qty"), line.quantity},
                       {QStringLiteral("unit"), line.unit ? line.unit->name : QString()},
                       {QStringLiteral("price"), price},
                       {QStringLiteral("discount_symbol"), symbol},
                       {QStringLiteral("discount"), discount},
                       {QStringLiteral("total"), line.quantity * price - discountValue(line.quantity, price, symbol, discount)}};
}

// Collects the inputs that rowOf() reads from a line, so two equal sources mean equal cells under
// the same currency symbol. A new input of rowOf() must be added here too, or its changes would
// not show. The index is included because the "no" cell depends on it.
CartGridModel::Source CartGridModel::sourceOf(const OrderItems &line, int index)
{
    Source s;
    if (line.product) {
        s.id = line.product->id;
        s.plu = line.product->catalog.code.value_or(QString());
        s.name = line.product->name;
    }
    s.unit = line.unit ? line.unit->name : QString();
    s.discountType = line.discount.type;
    s.quantity = line.quantity;
    s.price = line.unitPrice.value_or(0);
    s.discountAmount = line.discount.amount;
    s.discountRate = line.discount.rate;
    s.index = index;
    return s;
}

void CartGridModel::setLines(const QList<OrderItems> &lines, const QString &currencySymbol)
{
    // The cursor stays on its line (or on the blank row); a row whose line left keeps its place.
    const std::optional<qint64> cursorLine = lineNumberAt(m_currentRow);
    const bool cursorOnBlank = m_currentRow >= 0 && m_currentRow == int(m_rows.size()) - 1;
    const int oldCount = int(m_rows.size());
    const bool symbolChanged = currencySymbol != m_symbol;
    m_symbol = currencySymbol;

    // Rows are told apart by their sources: only a row whose line changed has its cells made.
    QList<Row> rows;
    rows.reserve(lines.size() + 1);
    // rows.size() is read before the append and so is the index of the new row. A line without a
    // number gets 0, which keeps it apart from the blank row.
    for (const OrderItems &line : lines)
        rows.append(Row{{}, line.lineNumber.value_or(0), sourceOf(line, int(rows.size())), false});
    rows.append(Row{blankRow(), std::nullopt, std::nullopt, false});
    const auto made = [&](qsizetype i) -> const Row & {
        Row &r = rows[i];
        // Fills the cells on first use. The blank row has no source and already has its cells.
        if (r.source && r.cells.isEmpty())
            r.cells = rowOf(lines.at(i), int(i), currencySymbol);
        return r;
    };
    const auto differs = [&](qsizetype i, const Row &shown) {
        // An edited row counts as different even when its line did not change, so a typed value
        // gives way to the line's own.
        return symbolChanged || shown.edited || rows.at(i).source != shown.source;
    };

    // Rows keep their identity by line number where the order allows, so views keep their delegates.
    if (rows.size() == m_rows.size()) {
        bool sameLines = true;
        for (int i = 0; i < rows.size() && sameLines; ++i)
            sameLines = rows.at(i).lineNumber == m_rows.at(i).lineNumber;
        if (sameLines) {
            for (int i = 0; i < rows.size(); ++i) {
                if (differs(i, m_rows.at(i))) {
                    // The row is stored even when its cells are equal, which renews the source and
                    // clears the edited mark. Views are told only when a shown value changed.
                    // made() must run before the copy below, or empty cells would be stored.
                    const bool same = made(i).cells == m_rows.at(i).cells;
                    m_rows[i] = rows.at(i);
                    if (!same)
                        emit dataChanged(index(i), index(i));
                }
            }
            // Count and line order are unchanged, so the cursor needs no correction.
            return;
        }
    }
    // Lines that came or went in one place (a line added, one removed): only those rows are
    // inserted or removed, and the rest that changed (their numbers) are told so.
    const qsizetype shared = std::min(rows.size(), m_rows.size());
    qsizetype head = 0;
    while (head < shared && rows.at(head).lineNumber == m_rows.at(head).lineNumber)
        ++head;
    qsizetype tail = 0;
    // The limit keeps head and tail from overlapping when line numbers repeat. Going from 0, blank
    // to 0, 0, blank, the tail would otherwise reach 2 and taken would become -1.
    while (tail < shared - head
           && rows.at(rows.size() - 1 - tail).lineNumber == m_rows.at(m_rows.size() - 1 - tail).lineNumber)
        ++tail;
    const qsizetype added = rows.size() - head - tail;
    const qsizetype taken = m_rows.size() - head - tail;
    if (added == 0 || taken == 0) {
        if (taken > 0) {
            beginRemoveRows({}, int(head), int(head + taken - 1));
            m_rows.remove(head, taken);
            endRemoveRows();
        }
        if (added > 0) {
            beginInsertRows({}, int(head), int(head + added - 1));
            for (qsizetype i = head; i < head + added; ++i)
                m_rows.insert(i, made(i));
            endInsertRows();
        }
        // Both lists now have the same length and line order, so one index serves both.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (differs(i, m_rows.at(i))) {
                const bool same = made(i).cells == m_rows.at(i).cells;
                m_rows[i] = rows.at(i);
                if (!same)
                    emit dataChanged(index(int(i)), index(int(i)));
            }
        }
    } else {
        // All cells must be made before the move, because made() works on rows. This path serves
        // changes in several places, such as two swapped lines.
        for (qsizetype i = 0; i < rows.size(); ++i)
            made(i);
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    if (oldCount != m_rows.size())
        emit countChanged();

    int current = m_currentRow;
    // The blank row comes first because it may have moved. With the cursor's line gone the index
    // stays, cut to the last row if the list got shorter; -1 stays -1.
    if (cursorOnBlank)
        current = int(m_rows.size()) - 1;
    else if (cursorLine && rowOfLine(*cursorLine) >= 0)
        current = rowOfLine(*cursorLine);
    else if (current >= m_rows.size())
        current = int(m_rows.size()) - 1;
    if (current != m_currentRow) {
        m_currentRow = current;
        emit currentChanged();
    }
}

int CartGridModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CartGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    if (role == LineNumberRole)
        return r.lineNumber ? QVariant(*r.lineNumber) : QVariant();
    if (role == IsBlankRole)
        return !r.lineNumber.has_value();
    if (role == Qt::DisplayRole)
        return r.cells.value(QStringLiteral("product_name"));
    const int cell = role - FirstCellRole;
    if (cell >= 0 && cell < cellKeys.size())
        return r.cells.value(cellKeys.at(cell));
    return {};
}

QHash<int, QByteArray> CartGridModel::roleNames() const
{
    QHash<int, QByteArray> names{{LineNumberRole, "lineNumber"}, {IsBlankRole, "isBlank"}};
    for (int i = 0; i < cellKeys.size(); ++i)
        names.insert(FirstCellRole + i, cellKeys.at(i).toUtf8());
    return names;
}

QVariantMap CartGridModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).cells : QVariantMap();
}

std::optional<qint64> CartGridModel::lineNumberAt(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return std::nullopt;
    return m_rows.at(index).lineNumber;
}

int CartGridModel::rowOfLine(qint64 lineNumber) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        // The blank row has no number and never matches; with repeated numbers the first row wins.
        if (m_rows.at(i).lineNumber == lineNumber)
            return i;
    }
    return -1;
}

void CartGridModel::setCurrent(int row, const QString &cell)
{
    // A row outside the list becomes -1 and clears the cell as well, so no cell is current without
    // a row.
    const int r = row >= 0 && row < m_rows.size() ? row : -1;
    const QString c = r < 0 ? QString() : cell;
    if (r == m_currentRow && c == m_currentCell)
        return;
    m_currentRow = r;
    m_currentCell = c;
    emit currentChanged();
}

void CartGridModel::setCell(int row, const QString &key, const QVariant &value)
{
    // The blank row cannot be edited here, and an unknown key would add a cell that no role shows.
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).lineNumber || !cellKeys.contains(key))
        return;
    m_rows[row].cells.insert(key, value);
    // Only this cell changes and the total is not worked out again. The mark makes the next
    // setLines() restore the line's values: a typed 5 goes back to 3 if the line still says 3.
    m_rows[row].edited = true;
    emit dataChanged(index(row), index(row));
}
