#include "modules/order/controllers/orderfeedmodel.h"

OrderFeedModel::OrderFeedModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int OrderFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariantMap OrderFeedModel::entryAt(int i) const
{
    if (i < 0 || i >= m_entries.size())
        return {};
    QVariant &map = m_maps[i];
    if (!map.isValid())
        map = m_entries.at(i).toJson().toVariantMap();
    return map.toMap();
}

QVariant OrderFeedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    if (role == EntryRole)
        return entryAt(index.row());
    if (role == NameRole)
        return m_entries.at(index.row()).name.value_or(QString());
    if (role == RecordRole)
        return QVariant::fromValue(m_entries.at(index.row()));
    return {};
}

QHash<int, QByteArray> OrderFeedModel::roleNames() const
{
    return {{EntryRole, "entry"}, {NameRole, "name"}, {RecordRole, "record"}};
}

void OrderFeedModel::sync(const QList<Product> &feed, bool appendedOnly)
{
    // The same list, untouched since the last sync: a cart redraw.
    if (feed.constData() == m_entries.constData() && feed.size() == m_entries.size())
        return;
    const qsizetype before = m_entries.size();
    const bool startOver = before == 0 || feed.isEmpty() || feed.first().id != m_entries.first().id;
    if (startOver) {
        beginResetModel();
        m_entries = feed;
        m_maps = QList<QVariant>(feed.size());
        endResetModel();
    } else {
        const qsizetype kept = std::min(before, feed.size());
        if (feed.size() < before) {
            beginRemoveRows({}, int(kept), int(before - 1));
            m_entries.resize(kept);
            m_maps.resize(kept);
            endRemoveRows();
        }
        if (!appendedOnly) {
            for (qsizetype i = 0; i < kept; ++i)
                m_maps[i] = QVariant();
        }
        if (feed.size() > before) {
            beginInsertRows({}, int(before), int(feed.size() - 1));
            m_entries = feed;
            m_maps.resize(feed.size());
            endInsertRows();
        } else {
            m_entries = feed;
        }
        if (!appendedOnly && kept > 0)
            emit dataChanged(index(0), index(int(kept - 1)));
    }
    ++m_revision;
    emit revisionChanged();
    if (m_entries.size() != before)
        emit countChanged();
}
