import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The phone layout of the user information page: the app bar, the page's body and, once the
// record is loaded online, "cancel" and "save" side by side.
Item {
    id: layout
    objectName: "userInformationPhone"
    default property alias body: holder.data
    property bool showButtons: false
    property bool saving: false
    signal save()
    signal cancel()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            Layout.fillWidth: true
            title: Tr.t("user_information")
            onBackPressed: layout.cancel()
        }
        Item {
            id: holder
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        BottomButton {
            objectName: "phoneButtons"
            Layout.fillWidth: true
            visible: layout.showButtons
            isLoading: layout.saving
            hasCancelAction: true
            onCancel: layout.cancel()
            onSave: layout.save()
        }
    }
}
