#pragma once
// The tablet product side's operations: search, categories, floors, paging and leaving. Each call
// goes to the shared cart and category controllers of the container.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TileProductSide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TileProductSide(QObject *parent = nullptr);

    // The chip of that id chosen, the cart's category filter set and the first page loaded again
    // (the search text stays).
    Q_INVOKABLE void setCategory(const QString &id);
    // The search text as the cart's search value, and the first page loaded again.
    Q_INVOKABLE void search(const QString &text);
    // The chips of the category bar: all, favourites while the last first page held one, then
    // every loaded category but the add-on ones. Each {"id", "name"} ("name" empty for the
    // translated ones, "key" their translation key).
    Q_INVOKABLE static QVariantList categoryChips(const QVariantList &categories, bool hasFavorite);
    // The two floor calls a floor dropdown choice such as "2. Second floor - 4 Table" makes: the
    // label without its leading number first, then the number; each {"key", "value"}.
    Q_INVOKABLE static QVariantList floorCalls(const QString &value);
    Q_INVOKABLE void chooseFloor(const QString &value);
    // The label of a floor split at " - ": the bold part (with " - ") and the light rest.
    Q_INVOKABLE static QVariantList floorLabelParts(const QString &label);
    // Past 90 % of the extent, with more to load and no page on its way.
    Q_INVOKABLE static bool shouldLoadMore(double pixels, double maxExtent, int loaded, int total, bool loadingMore);
    // The scroll positions of the product area and the category bar: the next page when due.
    // The product page is read once the scroll's own frame is out, not inside it.
    Q_INVOKABLE void productsScrolled(double pixels, double maxExtent);
    Q_INVOKABLE void categoriesScrolled(double pixels, double maxExtent);
    // The side leaves the screen: search value, category filter and chosen category back to empty.
    Q_INVOKABLE void leave();

private:
    bool m_pagePending = false;
};

// A list of entries (the cart's feed) in rows of `columns`, each row holding its entries'
// "record" values: the tablet grid lays its tiles out a row at a time in a list view, which
// reuses a row that scrolls out for the next one coming in (a grid view builds every tile anew).
class TileRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
public:
    enum Role { RecordsRole = Qt::UserRole + 1 };

    explicit TileRows(QObject *parent = nullptr);

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void columnsChanged();

private:
    int rowsFor(int entries) const { return m_columns > 0 ? (entries + m_columns - 1) / m_columns : 0; }
    void restart();
    // The source's count changed from m_entries to now; the rows from the one holding `first` on
    // are told changed.
    void followCount(int first);
    void changed(int firstEntry, int lastEntry);

    QPointer<QAbstractItemModel> m_source;
    int m_recordRole = -1;
    int m_columns = 4;
    // The source's count as these rows last told it.
    int m_entries = 0;
};
