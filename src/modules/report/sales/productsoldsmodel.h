#pragma once

#include "records/report/productsolds.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the products-sold pages a report holds. A further page is appended as inserted
// rows, so a view keeps the rows it has drawn and builds only the new ones.
class ProductSoldsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        RankRole = Qt::UserRole + 1,
        NameRole,
        CategoryRole,
        // The sales report's quantity: "#,##0.#" in US English, a blank and the unit's name.
        QuantityTextRole,
        // The best-selling report's quantity, as the number came (3, 2.5).
        SoldTextRole,
        // The sales amount in the company's money format.
        AmountTextRole,
    };

    explicit ProductSoldsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    void reset(const QList<ProductSoldsItem> &items);
    void append(const QList<ProductSoldsItem> &items);
    void clear() { reset({}); }

    static QString nameText(const ProductSoldsItem &item);
    static QString quantityText(double quantity);
    static QString plainNumber(double value);

signals:
    void countChanged();

private:
    QList<ProductSoldsItem> m_items;
};
