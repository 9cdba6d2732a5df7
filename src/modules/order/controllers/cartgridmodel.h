#pragma once

#include "records/order/orderitems.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The rows of the desktop grid cart: one row per cart line, in cart order, then the one blank
// input row. Rows are made from the lines, so a row always belongs to the line of its number;
// the grid's cursor (current row and cell) follows its line when rows come and go.
class CartGridModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentChanged)
    Q_PROPERTY(QString currentCell READ currentCell NOTIFY currentChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // The ten cells of a row, in grid order.
    static const QStringList cellKeys;
    enum Role { LineNumberRole = Qt::UserRole + 1, IsBlankRole, FirstCellRole };

    explicit CartGridModel(QObject *parent = nullptr);

    // The blank input row: empty texts, and no value in "qty", "price", "discount" and "total".
    static QVariantMap blankRow();
    // The row of a line at grid position index; the mode is the currency symbol for an amount
    // discount, else "%".
    static QVariantMap rowOf(const OrderItems &line, int index, const QString &currencySymbol);
    // A row's discount value: floor(qty x price x discount / 100) in "%" mode, else the discount.
    static double discountValue(double quantity, double price, const QString &symbol, double discount);

    // Rebuilds the rows from the lines (one per line, in their order) followed by the blank row.
    void setLines(const QList<OrderItems> &lines, const QString &currencySymbol);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row's cells ({} past the end).
    Q_INVOKABLE QVariantMap row(int index) const;
    // The line number of a product row; none for the blank row or past the end.
    std::optional<qint64> lineNumberAt(int index) const;
    // The row of the line with that number, -1 when it has none.
    int rowOfLine(qint64 lineNumber) const;
    int productRowCount() const { return int(m_rows.size()) - 1; }
    // Shows a value in a product row's cell until the rows are made again from the lines.
    void setCell(int row, const QString &key, const QVariant &value);

    int currentRow() const { return m_currentRow; }
    QString currentCell() const { return m_currentCell; }
    // Puts the cursor on a cell; a row out of range leaves no current row.
    Q_INVOKABLE void setCurrent(int row, const QString &cell);
    Q_INVOKABLE void clearCurrent() { setCurrent(-1, QString()); }
    // Asks the grid to take the keyboard focus.
    void keepFocus() { emit focusRequested(); }

signals:
    void currentChanged();
    void countChanged();
    void focusRequested();

private:
    // What a line's row is made from: a row whose source is unchanged is not made again.
    struct Source
    {
        QString id, plu, name, unit, discountType;
        double quantity = 0, price = 0, discountAmount = 0, discountRate = 0;
        int index = 0;
        bool operator==(const Source &) const = default;
    };
    struct Row
    {
        QVariantMap cells;
        std::optional<qint64> lineNumber; // none: the blank row
        std::optional<Source> source;
        // A cell shown by setCell: the row is made again at the next setLines.
        bool edited = false;
    };
    static Source sourceOf(const OrderItems &line, int index);
    QList<Row> m_rows;
    QString m_symbol;
    int m_currentRow = -1;
    QString m_currentCell;
};
