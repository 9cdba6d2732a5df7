#pragma once

#include "modules/settings/repositories/transactionsettingrepository.h"
#include "records/contact/contact.h"
#include "records/outlet/outlet.h"
#include "records/settings/transactionsetting.h"
#include "records/warehouse/warehouse.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The steps of loading the current outlet, the company's transaction settings and the device's
// transaction keys that the settings pages showing them share. Each company-setting read keeps
// its preference by that setting's own rule (a missing receivable turns it off, a missing negative-stock
// setting leaves it); the caller keeps the values it shows.
namespace TransactionSettingsLoad {

inline const QString kOutlet = QStringLiteral("outlet");
inline const QString kToleranceAfter = QStringLiteral("additional_safe_time_for_reservation_in_minutes_after");
inline const QString kToleranceBefore = QStringLiteral("additional_safe_time_for_reservation_in_minutes_before");
inline const QString kNegativeStock = QStringLiteral("inventory.is_allow_negative_stock");
inline const QString kFinalDiscount = QStringLiteral("default.final_discount.type");
inline const QString kReceivable = QStringLiteral("pos.is_allow_receivable");
inline const QString kDefaultFinalDiscount = QStringLiteral("before_taxes");

// The outlet of the preference "outlet"; throws when none is stored.
Outlet storedOutlet();

// What the tax, service-charge account and rate fields show for a setting.
struct FieldTexts
{
    QString tax; // name " (" rate "%)"
    QString serviceAccount;
    QString serviceRate;
};
FieldTexts fieldTexts(const Setting &setting);
// A tax as the fields show it: name " (" rate "%)".
QString taxText(const Tax &tax);

// The outlet's other fields as key and value (a missing value as an empty text).
QList<TransactionSetting> otherFields(const Outlet &outlet);
// Writes each field into the local table, replacing the value of the same key.
void storeInTable(const QList<TransactionSetting> &fields);

// Each read holds its repository until the answer is in: the repository writes its last answer into
// itself after the call, so a page closed meanwhile must not take it along.
using Repository = std::shared_ptr<TransactionSettingRepository>;

// A reservation tolerance as the text of its value; none when the company has no value.
QCoro::Task<std::optional<QString>> readTolerance(Repository repository, QString key);
// Found: its value (false when missing), also into its preference; not found: false, the
// preference left as it is.
QCoro::Task<bool> readNegativeStock(Repository repository);
// Its value, "before_taxes" when the company has none.
QCoro::Task<QString> readFinalDiscount(Repository repository);
// Its value, false when missing or not found; into its preference in both cases.
QCoro::Task<bool> readReceivable(Repository repository);

// A stored switch: the JSON text of a truth value; anything else throws.
bool decodeTruth(const QString &text);

// The device's choices kept in the local table; a missing key gives none.
struct DeviceChoices
{
    std::optional<Warehouse> warehouse;
    std::optional<Contact> customer;
    std::optional<bool> selectCustomer;
};
DeviceChoices deviceChoices(const QList<TransactionSetting> &table);

} // namespace TransactionSettingsLoad
