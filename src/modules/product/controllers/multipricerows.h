#pragma once

#include "records/contact/contact.h"
#include "records/product/product.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The working state of one multi-price sheet: the rows being edited with their field texts, the
// price method and the standard price, and the price calculation. The saved rows of the owner
// (product or package) change only when the owner takes savedRows() on Save. The sheet binds it
// directly; every change is announced by changed() (the "multi_price_form" channel).
//
// Row i of rows() belongs to entry i of classificationTexts, outletTexts, percentTexts, priceTexts
// and rowClassifications(); every add and remove changes all six at the same index.
class MultiPriceRows : public QObject
{
    Q_OBJECT
    // The standard price S as typed (money text); the sheet calls recalculate() after a change.
    Q_PROPERTY(QString standardPrice READ standardPrice WRITE setStandardPrice NOTIFY changed)
    // The method's type ("fixed_price", "markdown_from_standar_price", "discount", or a loaded other).
    Q_PROPERTY(QString priceMethod READ priceMethod NOTIFY changed)
    // The method's shown name; empty for a loaded type that is not offered.
    Q_PROPERTY(QString priceMethodName READ priceMethodName NOTIFY changed)
    // A percent column is shown and row prices follow from it (any method but "fixed_price").
    Q_PROPERTY(bool isPercentShown READ isPercentShown NOTIFY changed)
    Q_PROPERTY(QStringList classificationTexts READ classificationTexts NOTIFY changed)
    Q_PROPERTY(QStringList outletTexts READ outletTexts NOTIFY changed)
    Q_PROPERTY(QStringList percentTexts READ percentTexts NOTIFY changed)
    Q_PROPERTY(QStringList priceTexts READ priceTexts NOTIFY changed)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    // A validate() failed: the sheet shows errorText() under each empty required field.
    Q_PROPERTY(bool showErrors READ showErrors NOTIFY changed)
    // The three offered methods as [{name, type}], in their order.
    Q_PROPERTY(QVariantList priceMethods READ priceMethodList CONSTANT)

public:
    explicit MultiPriceRows(QObject *parent = nullptr);

    // The offered methods as [{name, type}].
    static QVariantList priceMethods();
    // The shown name of a method type; empty when it is not one of the offered three.
    static QString methodName(const QString &type);
    // Smallest and largest of the values as "#,##0.#" texts joined by " - " ("0 - 0" for none).
    static QString rangeText(QList<double> values);
    // A typed amount read through commaToDot; an empty text is 0.
    static double readAmount(const QString &text);

    // --- what the sheet calls ---
    Q_INVOKABLE void addRow();
    // Removes entry i of all six lists; a stored row (with an id) is remembered in removedRows().
    Q_INVOKABLE void removeRow(int i);
    // kind "persen": the row's percentage, then that row recalculated; kind "selling_price": the
    // row's price text, its amount read from it, type "" and rate 0.
    Q_INVOKABLE void changeRow(const QString &kind, const QString &text, int i);
    // Sets the method by type and recalculates every row.
    Q_INVOKABLE void choosePriceMethod(const QString &type);
    // A customer classification (its JSON map) for row i.
    Q_INVOKABLE void chooseClassification(int i, const QVariantMap &classification);
    // An outlet (its JSON map) for row i.
    Q_INVOKABLE void chooseOutlet(int i, const QVariantMap &outlet);
    // Every row's price from S and its percentage (the "changeList" calculation).
    Q_INVOKABLE void recalculate();
    // One row's price from S and its percentage.
    Q_INVOKABLE void recalculateRow(int i);
    // True when every required field has a value; otherwise showErrors becomes true. The
    // standard price and the method count only when the sheet shows them (not on a desktop).
    Q_INVOKABLE bool validate(bool standardFieldsShown = true);
    // The message under a field while showErrors is on and the field is empty, else "". field:
    // "standard_price", "price_method", "classification", "outlet", "persen", "selling_price".
    Q_INVOKABLE QString errorText(const QString &field, int i = -1) const;
    // Empties the rows and their texts, the standard price and the errors; the method back to
    // "fixed_price" (its shown name stays, as the sheet's field keeps its text).
    Q_INVOKABLE void clear();

    // --- what the owner calls ---
    // Fills the sheet before it opens. Without saved rows: S takes priceText when it is not
    // empty, the method's name is shown, and rows left from an earlier opening stay. With saved
    // rows: the rows are rebuilt from copies of them, S takes priceText and the method is the
    // first row's type. A saved row without an outlet id shows emptyOutletText; with
    // outletPlaceholder its working row holds an outlet {id "", name emptyOutletText}, else none.
    void load(const QList<SellingPrice> &saved, const QString &priceText, const QString &emptyOutletText,
              bool outletPlaceholder);
    // The rows to store: each row's id, classification and outlet, price {the method, its rate
    // and amount}, currency {id}, quantity 1 to 999999999 and unit {id unitId, is_base true}.
    QList<SellingPrice> savedRows(const QString &unitId, const QString &currencyId) const;
    // The working rows, in display order.
    const QList<SellingPrice> &rows() const { return m_rows; }
    const QList<ContactClassification> &rowClassifications() const { return m_rowClassifications; }
    // Stored rows removed since the last load or clear.
    const QList<SellingPrice> &removedRows() const { return m_removedRows; }
    double standardPriceValue() const { return readAmount(m_standardPrice); }

    QString standardPrice() const { return m_standardPrice; }
    void setStandardPrice(const QString &text);
    QString priceMethod() const { return m_priceMethod; }
    QString priceMethodName() const { return m_priceMethodName; }
    bool isPercentShown() const { return m_priceMethod != QLatin1String("fixed_price"); }
    QStringList classificationTexts() const { return m_classificationTexts; }
    QStringList outletTexts() const { return m_outletTexts; }
    QStringList percentTexts() const { return m_percentTexts; }
    QStringList priceTexts() const { return m_priceTexts; }
    int rowCount() const { return int(m_rows.size()); }
    bool showErrors() const { return m_showErrors; }
    QVariantList priceMethodList() const { return priceMethods(); }

signals:
    void changed();

private:
    bool inRange(int i) const { return i >= 0 && i < m_rows.size(); }
    void applyPercent(int i);

    QString m_standardPrice;
    QString m_priceMethod = QStringLiteral("fixed_price");
    QString m_priceMethodName;
    QStringList m_classificationTexts;
    QStringList m_outletTexts;
    QStringList m_percentTexts;
    QStringList m_priceTexts;
    QList<ContactClassification> m_rowClassifications;
    QList<SellingPrice> m_rows;
    QList<SellingPrice> m_removedRows;
    bool m_showErrors = false;
};
