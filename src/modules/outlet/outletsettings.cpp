#include "modules/outlet/outletsettings.h"

#include "records/settings/transactionsetting.h"
#include "store/dbprovider.h"

void inputDataOtherFieldOutletIntoSettingTransaction(const Outlet &outlet)
{
    for (const OtherFields &field : outlet.otherFields) {
        TransactionSetting s;
        s.key = field.key;
        s.value = field.value.value_or(QString());
        DBProvider::db().settingTransactionSave(s);
    }
}
