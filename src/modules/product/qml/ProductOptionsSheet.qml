import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import "productrows.js" as Rows

// The options of a grid tile's entry: detail, edit, status, delete and favourite. Opened through
// the navigator, so a status or favourite save closes it.
Popup {
    id: sheet
    // The entry and the ProductsListBuilder that opened the sheet.
    property var entry: ({})
    property var list: null
    readonly property var ctl: list ? list.ctl : null
    readonly property bool soldOut: Rows.isSoldOut(entry)

    objectName: "productOptionsSheet"
    parent: Overlay.overlay
    modal: true
    padding: 0
    width: parent ? parent.width : 400
    x: 0
    y: parent ? parent.height - height : 0
    height: column.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    background: Rectangle {
        color: "white"
        radius: 16
        // Square bottom corners.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: "white" }
    }

    AccessGate { id: deleteGate; aclKey: "data_stores.products.catalogs.delete" }

    component Entry: Item {
        id: option
        property string label
        property color textColor: Theme.darkText
        property bool busy: false
        property string iconName: ""
        signal tapped()
        width: column.width
        height: 56
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !option.busy
            Icon {
                visible: option.iconName !== ""
                name: option.iconName
                color: option.textColor
                size: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            CustomText {
                text: option.label
                color: option.textColor
                size: 16
                weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Spinner { anchors.centerIn: parent; visible: option.busy; color: option.textColor }
        MouseArea { anchors.fill: parent; enabled: !option.busy; onClicked: option.tapped() }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
    }

    contentItem: Column {
        id: column
        topPadding: 12
        Entry {
            objectName: "optionDetail"
            label: "Detail"
            onTapped: sheet.list.openDetail(sheet.entry)
        }
        Entry {
            objectName: "optionEdit"
            label: "Edit"
            onTapped: sheet.list.editProduct(sheet.entry, true)
        }
        Entry {
            objectName: "optionStatus"
            label: Tr.t("set_as") + " " + Rows.statusLabel(sheet.entry)
            textColor: sheet.soldOut ? "#394D6F" : "#CF3474"
            busy: sheet.ctl ? sheet.ctl.isUpdatingStatus : false
            onTapped: sheet.list.setStatus(sheet.entry)
        }
        Entry {
            objectName: "optionDelete"
            label: Tr.t("delete")
            iconName: "delete"
            textColor: "#EB3B5A"
            onTapped: {
                if (deleteGate.granted)
                    sheet.list.handleDelete(sheet.entry, true)
                else
                    Snackbar.warning(Tr.t("dont_have_permission"))
            }
        }
        Entry {
            objectName: "optionFavorite"
            label: sheet.entry.is_favorite === true ? Tr.t("remove_from_favorite") : Tr.t("set_as_favorite")
            textColor: sheet.entry.is_favorite === true ? "#CF3474" : "#20BF6B"
            busy: sheet.ctl ? sheet.ctl.isUpdatingFavorite : false
            onTapped: sheet.list.setFavorite(sheet.entry)
        }
    }
}
