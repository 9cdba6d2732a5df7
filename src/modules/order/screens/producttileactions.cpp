#include "modules/order/screens/producttileactions.h"

ProductTileActions::ProductTileActions(QObject *parent)
    : QObject(parent)
{
}

QString ProductTileActions::priceText(const QVariantMap &entry) const
{
    Q_UNUSED(entry);
    return {};
}

bool ProductTileActions::isMultiPrice(const QVariantMap &entry) const
{
    Q_UNUSED(entry);
    return false;
}

bool ProductTileActions::hasPicture(const QVariantMap &entry) const
{
    Q_UNUSED(entry);
    return false;
}

QString ProductTileActions::pictureUrl(const QVariantMap &entry) const
{
    Q_UNUSED(entry);
    return {};
}

bool ProductTileActions::isHighlighted(const QVariantMap &entry) const
{
    Q_UNUSED(entry);
    return false;
}

void ProductTileActions::select(const QVariantMap &entry, const QString &layout)
{
    Q_UNUSED(entry);
    Q_UNUSED(layout);
}

void ProductTileActions::plus(const QVariantMap &entry)
{
    Q_UNUSED(entry);
}

void ProductTileActions::minus(const QVariantMap &entry)
{
    Q_UNUSED(entry);
}
