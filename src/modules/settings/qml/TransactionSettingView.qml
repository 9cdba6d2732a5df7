import QtQuick
import NeltoPos.Ui
import NeltoPos.Settings

// "/setting_transaction": the transaction settings page with its own app bar.
TransactionPageView {
    objectName: "transactionSettingView"
    showAppbar: true
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
}
