#include "modules/order/screens/summaryactions.h"

SummaryActions::SummaryActions(QObject *parent)
    : QObject(parent)
{
}

void SummaryActions::isItemsExist(const QString &action)
{
    Q_UNUSED(action);
}

void SummaryActions::saveTransaction() {}

void SummaryActions::redirectIntoCartTransaction() {}

void SummaryActions::selectContact(const QVariantMap &contact)
{
    Q_UNUSED(contact);
}
