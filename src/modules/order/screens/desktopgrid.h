#pragma once
// The desktop grid cart's screen side: the shown columns of the cart's rows for a TableView, and
// what a cell edit, a tap on a row's symbol or unit, and a code typed into the PLU cell do.

#include "records/product/product.h"

#include <QAbstractTableModel>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BarcodeScan;
class CartGridModel;
class OrdersController;

// The cart's grid rows as a table of the shown columns; the rows themselves stay the cart's.
class DesktopGridTable : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *rows READ rowsObject WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList fields READ fields CONSTANT)
public:
    enum Role { ValueRole = Qt::UserRole + 1, FieldRole, IsBlankRole, SymbolRole };
    // The shown columns, in grid order, and their relative widths.
    static const QStringList shownFields;
    static const QList<double> widths;

    explicit DesktopGridTable(QObject *parent = nullptr);
    QObject *rowsObject() const;
    void setRows(QObject *rows);
    QStringList fields() const { return shownFields; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int columnOf(const QString &field) const { return shownFields.indexOf(field); }
    Q_INVOKABLE QString fieldAt(int column) const { return shownFields.value(column); }
    // The column's share of the whole width.
    Q_INVOKABLE double widthShare(int column) const;

signals:
    void rowsChanged();

private:
    QPointer<CartGridModel> m_rows;
};

// The grid's edits, handed to the cart's desktop operations; rows are found by position.
class DesktopGridActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The role's price rights (the screen's gates set them): seeing the price, and changing it.
    Q_PROPERTY(bool priceListGranted MEMBER m_priceList NOTIFY rightsChanged)
    Q_PROPERTY(bool priceEditGranted MEMBER m_priceEdit NOTIFY rightsChanged)
public:
    explicit DesktopGridActions(QObject *parent = nullptr);

    // The grid's start: device settings, version, cash management, the cashier's figures.
    Q_INVOKABLE void start();
    // The grid is built: the cart and the promotions start empty, the cursor in the PLU cell.
    Q_INVOKABLE void loadGrid();
    // The grid goes: the product search text is emptied.
    Q_INVOKABLE void leave();

    // A row's total from its cells: qty x price less the discount in the row's mode.
    static double rowTotal(double quantity, double price, const QString &symbol, double discount);

    // The price cell by the rights: "hidden" (no list right), "readonly" (no edit right), "editable".
    Q_INVOKABLE QString priceCellState() const;
    // Whether the cell may be edited; a refused price warns "dont_have_permission".
    Q_INVOKABLE bool mayEdit(const QString &field, int row) const;
    // The text an editor starts with: numbers plain, with the point as decimal mark.
    Q_INVOKABLE QString editText(const QString &field, int row) const;
    // An editor's text committed: a changed value goes to cellChanged (numbers as numbers).
    Q_INVOKABLE void commit(const QString &field, int row, const QString &text);
    // A changed cell's value handed to the cart.
    Q_INVOKABLE void cellChanged(const QString &field, int row, const QVariant &oldValue, const QVariant &newValue);
    // A typed number: "." or "," as the decimal mark, blanks ignored; none when unreadable.
    static std::optional<double> typedNumber(const QString &text);

    // A tap on the row's discount symbol: the other mode, the discount back to 0.
    Q_INVOKABLE void symbolTapped(int row);
    // The unit chooser's options for the entry: its first item's own unit, then the conversions into it.
    static QList<UnitConversions> unitOptions(const Product &entry);
    // A tap on the row's unit: the chooser's properties for the row's product ("product", "list",
    // "row"), the row marked as being changed until the chooser closes; {} on the entry row.
    Q_INVOKABLE QVariantMap unitTapped(int row);
    // A unit chosen for the row: the line takes it and its price for that unit.
    QCoro::Task<> chooseUnit(int row, UnitConversions conversion);
    Q_INVOKABLE void startChooseUnit(int row, const QVariantMap &conversion);

    // A code typed into the PLU cell; inputFlag: only entries of exactly that code.
    QCoro::Task<> scanBarcode(QString code, bool inputFlag);
    // Barcode mode read when the grid is built; when on, a camera scan.
    Q_INVOKABLE void checkBarcodeCondition();
    // A whole code from the keyboard-type scanner, reported before its Enter reaches the PLU cell:
    // kept as the cart's barcode buffer so that this scan's own PLU commit does not look it up again.
    Q_INVOKABLE void scannerCode(const QString &code);
    BarcodeScan *barcodeScan() const { return m_scan; }
    // The row's catalogue entry by its PLU (the entry's own code); none on the entry row.
    std::optional<Product> entryOfRow(int row) const;

    static inline const QString unitChooserPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalUnitProduct.qml");
    Q_INVOKABLE QString unitChooser() const { return unitChooserPage; }
    static const QString productMenuPage;

signals:
    void rightsChanged();
    // A price edit waits for an administrator ("authenticated_price" on).
    void priceCheckRequested(int row, const QVariant &oldValue, const QVariant &newValue);

private:
    OrdersController *cart() const;
    CartGridModel *rows() const;
    bool m_priceList = false;
    bool m_priceEdit = false;
    BarcodeScan *m_scan = nullptr;
};
