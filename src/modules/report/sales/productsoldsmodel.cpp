/*
 * Presents the held items to a list view, formatting text on each read instead of storing it.
 * reset swaps the whole list and append adds a page at its end, both announcing the count after
 * the rows have changed. As no text is cached, a language change only needs the views to read the
 * amounts again.
 */
#include "modules/report/sales/productsoldsmodel.h"

#include "core/gfunction/gfunction.h"
#include "core/gfunction/numberformat.h"
#include "core/lang.h"

ProductSoldsModel::ProductSoldsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The amounts are grouped for the shown language: its change writes the rows again.
    connect(Lang::instance(), &Lang::languageChanged, this, [this] {
        // An empty list has no first or last index to name as the changed range.
        if (!m_items.isEmpty())
            emit dataChanged(index(0), index(int(m_items.size()) - 1), {AmountTextRole});
    });
}

int ProductSoldsModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_items.size());
}

QString ProductSoldsModel::nameText(const ProductSoldsItem &item)
{
    const QString name = item.product.name.value_or(QString());
    // An absent name and an empty one both show as "-".
    return name.isEmpty() ? QStringLiteral("-") : name;
}

QString ProductSoldsModel::quantityText(double quantity)
{
    // At most one decimal is kept: 1234.5 becomes "1,234.5" and 3 stays "3".
    return NumberText::grouped(quantity, 0, 1, u',', u'.');
}

QString ProductSoldsModel::plainNumber(double value)
{
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". From 1e15 upwards
    // this format switches to an exponent.
    return QString::number(value, 'g', 15);
}

QVariant ProductSoldsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const ProductSoldsItem &item = m_items.at(index.row());
    switch (role) {
    case RankRole:
        // Rank is the row's position counted from 1 across pages, so after ten held rows the next
        // appended one is 11. It means something only while the items arrive sorted.
        return index.row() + 1;
    case NameRole:
        return nameText(item);
    case CategoryRole:
        return item.category.name.value_or(QString());
    case QuantityTextRole:
        return quantityText(item.quantity) + u' ' + item.unit.name.value_or(QString());
    case SoldTextRole:
        return plainNumber(item.quantity);
    case AmountTextRole:
        return GFunction::moneyText(item.salesAmount);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductSoldsModel::roleNames() const
{
    return {{RankRole, "rank"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {QuantityTextRole, "quantityText"},
            {SoldTextRole, "soldText"},
            {AmountTextRole, "amountText"}};
}

void ProductSoldsModel::reset(const QList<ProductSoldsItem> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
}

void ProductSoldsModel::append(const QList<ProductSoldsItem> &items)
{
    if (items.isEmpty())
        return;
    // The last row is inclusive: ten held and ten new give rows 10 to 19. An empty page has to
    // return earlier, or last would fall before first.
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}
