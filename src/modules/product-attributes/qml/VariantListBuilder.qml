import QtQuick
import NeltoPos.Ui

// The variant types: a search 500 ms after the last keystroke, further pages at the end, one row
// per type with its options, and edit and delete actions for the roles that hold their rights
// (opened by a swipe or the row's three-dot button). Loaded alone (the master-data detail) it
// reads the registered VariantController.
Item {
    id: root
    objectName: "variantList"
    property var controller: Controllers.get("VariantController")
    readonly property var ctl: controller
    readonly property alias containerList: list
    readonly property string editKey: "data_stores.products.variants.edit"
    readonly property string deleteKey: "data_stores.products.variants.delete"
    readonly property string deleteDialogPage: "qrc:/qt/qml/NeltoPos/ProductAttributes/VariantDeleteDialog.qml"
    // Moves on every "variant_list", so rows read their type again.
    property int revision: 0

    implicitWidth: 1280
    implicitHeight: 800

    Connections {
        target: root.ctl
        function onVariantListChanged() { root.revision++ }
    }

    AccessGate { id: editGate; aclKey: root.editKey }
    AccessGate { id: deleteGate; aclKey: root.deleteKey }

    Debounce {
        id: searchWait
        interval: 500
        onTriggered: (text) => root.ctl.startSearch(text)
    }

    Component.onCompleted: ctl.startGet()
    Component.onDestruction: searchWait.cancel()

    function typeAt(index) { return revision >= 0 && ctl ? ctl.typeAt(index) : ({}) }
    // "Small, Medium, Large." : each option followed by "," and the last by ".".
    function optionLine(type) {
        const names = (type.options || []).map(o => o.name || "")
        return names.length > 0 ? names.join(", ") + "." : ""
    }

    // The row's swipe pane, from its three-dot button: opens it while no row is recorded as open,
    // otherwise closes it and clears the record.
    function toggleActions(item, type) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (ctl.openSlideId === "") {
            slider.swipe.open()
            ctl.setOpenSlideId(type.id || "")
        } else {
            slider.swipe.close()
            ctl.setOpenSlideId("")
        }
    }

    function askDelete(index) {
        Navigator.goDialog(deleteDialogPage, { controller: ctl, type: ctl.typeAt(index) })
    }

    ContainerList {
        id: list
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("variant")
        showFilter: false
        separatedList: true
        isLoading: !!root.ctl && root.ctl.isLoading
        isLoadingMore: !!root.ctl && root.ctl.isLoadMore
        itemCount: root.revision >= 0 && root.ctl ? root.ctl.typeCount : 0
        hasEdit: editGate.granted
        hasDelete: deleteGate.granted
        onSearch: (text) => searchWait.run(text)
        onLoadMore: root.ctl.startLoadMore()
        onRefresh: root.ctl.startGet()
        onEditTapped: (index) => root.ctl.startEdit(index)
        onDeleteTapped: (index) => root.askDelete(index)

        rowDelegate: Component {
            Item {
                id: row
                readonly property var type: root.typeAt(index)
                objectName: "variantRow " + (type.name || "")
                width: parent ? parent.width : 0
                implicitHeight: Math.max(72, texts.implicitHeight + 28)
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: more.visible ? more.left : parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        objectName: "variantName"
                        width: parent.width
                        text: row.type.name || ""
                        color: Theme.darkText
                        size: 16
                        weight: Font.Bold
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        objectName: "variantOptions"
                        width: parent.width
                        text: root.optionLine(row.type)
                        color: Theme.secondaryText
                        size: 14
                    }
                }
                Item {
                    id: more
                    objectName: "moreButton"
                    visible: editGate.granted || deleteGate.granted
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; strokeWidth: 3.5; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: root.toggleActions(more, row.type) }
                }
            }
        }
    }
}
