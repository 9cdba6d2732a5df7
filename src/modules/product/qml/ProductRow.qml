import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import "productrows.js" as Rows

// One entry of the list view. The desktop row adds the catalogue code and the unit chips, and
// drops its badges and options in the picker; the phone and tablet row always has them.
Rectangle {
    id: row
    // The ProductsListBuilder that holds the row: its controller and actions.
    property var list: null
    property int rowIndex: 0
    // What the row shows of the entry (the list may give a light copy of it).
    property var entry: ({})
    property bool desktop: false
    // The whole entry, for the actions.
    function wholeEntry() {
        const whole = list && typeof list.entryAt === "function" ? list.entryAt(rowIndex) : null
        return whole ? whole : entry
    }
    // The row is kept to show another entry: a pending tap, the open menu and the scrolled unit
    // chips were the shown entry's.
    function settle() {
        pendingTap.stop()
        if (optionsButton.menu)
            optionsButton.menu.close()
        unitStrip.contentX = 0
    }

    readonly property var ctl: list ? list.ctl : null
    // Moves on every list change: the price follows the company's money format as well as the entry.
    readonly property int listRevision: list && list.revision !== undefined ? list.revision : 0
    readonly property string name: Rows.displayName(entry)
    readonly property bool soldOut: Rows.isSoldOut(entry)
    readonly property var firstItem: Rows.firstItem(entry)
    readonly property bool keyboardNavigation: ctl ? ctl.isKeyboardNavigation : false
    readonly property bool highlighted: keyboardNavigation && ctl.highlightIndex === rowIndex
    readonly property bool deleting: ctl ? (ctl.deletingId !== "" && ctl.deletingId === entry.id) : false
    readonly property var unitChoices: desktop ? Rows.unitChoices(entry) : []
    readonly property bool showTrailing: !desktop || !(list && list.isFromStartSelling)
    readonly property bool multiPrice: ctl ? ctl.isMultiPrice(entry) : false

    objectName: "productRow " + name
    implicitHeight: Math.max(72, body.implicitHeight + 20)
    color: keyboardNavigation ? (highlighted ? "#EBF5FB" : "white") : (hover.hovered || !soldOut ? "white" : "#F5F7F8")

    // A pop-up menu entry with its icon.
    component IconItem: MenuItem {
        id: option
        property string iconName
        contentItem: Row {
            spacing: 10
            Icon { name: option.iconName; size: 18; color: Theme.darkText; anchors.verticalCenter: parent.verticalCenter }
            CustomText { text: option.text; size: 14; color: Theme.darkText; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    HoverHandler { id: hover }
    // Under the options so their presses stay theirs.
    Item {
        anchors.fill: parent
        // A second tap within the double-click time opens the entry instead of the tap's action.
        TapHandler {
            onTapped: {
                if (pendingTap.running) {
                    pendingTap.stop()
                    row.list.openDetail(row.wholeEntry())
                } else {
                    pendingTap.start()
                }
            }
        }
        Timer {
            id: pendingTap
            interval: Qt.styleHints.mouseDoubleClickInterval
            onTriggered: row.list.tapRow(row.wholeEntry(), row.desktop)
        }
    }

    ProductAvatar {
        id: avatar
        x: 16
        y: 16
        name: row.name
        hasImage: row.ctl ? row.ctl.imageCondition(row.entry) : false
        source: hasImage ? row.ctl.imageSource(row.entry) : ""
    }

    Column {
        id: body
        anchors.left: avatar.right
        anchors.leftMargin: 16
        anchors.right: trailing.left
        anchors.rightMargin: 8
        y: 10
        spacing: 2

        Row {
            width: parent.width
            spacing: 6
            Icon {
                objectName: "packageMark"
                visible: row.entry.is_package === true
                name: "box"
                size: 16
                color: "#FA8231"
                anchors.verticalCenter: parent.verticalCenter
            }
            CustomText {
                objectName: "rowName"
                width: parent.width - (row.entry.is_package === true ? 22 : 0)
                text: row.name
                size: 14
                weight: Font.ExtraBold
                maxLines: 1
                elide: Text.ElideRight
                color: row.soldOut ? "#5D6D89" : Theme.primary
            }
        }
        Row {
            width: parent.width
            spacing: 4
            MultiPriceIcon {
                objectName: "multiPriceMark"
                visible: row.multiPrice
                width: 16
                height: 16
            }
            CustomText {
                objectName: "rowPrice"
                width: parent.width - (row.multiPrice ? 20 : 0)
                text: row.ctl && row.listRevision >= 0 ? row.ctl.getRangePrice(row.entry) : ""
                size: 13
                color: "#5D6D89"
                maxLines: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: 0
            CustomText {
                objectName: "rowStock"
                text: Rows.stockText(row.entry)
                size: 13
                color: Rows.stockColor(row.entry)
            }
            CustomText {
                objectName: "rowCode"
                visible: row.desktop
                text: " • " + Rows.catalogCode(row.entry)
                size: 13
                color: "#A5AEBD"
            }
        }
        // Units to sell the entry in; a chip is a choice in that unit.
        Flickable {
            id: unitStrip
            objectName: "unitStrip"
            visible: row.unitChoices.length > 1
            width: parent.width
            height: visible ? 50 : 0
            contentWidth: chips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            Row {
                id: chips
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: row.unitChoices
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "unitChip " + (modelData.unit.name || "")
                        width: chipText.implicitWidth + 24
                        height: 32
                        radius: 4
                        color: "white"
                        border.width: 1
                        border.color: "#EDEEF1"
                        CustomText {
                            id: chipText
                            anchors.centerIn: parent
                            text: parent.modelData.unit.name || ""
                            size: 13
                            color: Theme.darkText
                        }
                        MouseArea {
                            anchors.fill: parent
                            // The choice as the whole entry holds it (the row may show a light copy).
                            onClicked: {
                                const whole = row.wholeEntry()
                                const choice = Rows.unitChoices(whole)[parent.index]
                                row.list.chooseWithUnit(whole, choice !== undefined ? choice : parent.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        id: trailing
        objectName: "rowTrailing"
        visible: row.showTrailing
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? implicitWidth : 0
        spacing: 0
        ProductBadge {
            objectName: "soldOutBadge"
            visible: row.soldOut
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("sold_out")
            textColor: "#EB3B5A"
            color: "#FDEDF0"
        }
        Item { visible: row.soldOut; width: 12; height: 1 }
        ProductBadge {
            objectName: "activeBadge"
            visible: row.firstItem !== null
            anchors.verticalCenter: parent.verticalCenter
            text: Rows.activeBadge(row.entry)
            textColor: row.firstItem && row.firstItem.is_active ? "#20BF6B" : "#EB3B5A"
            color: row.firstItem && row.firstItem.is_active ? "#EAF9F1" : "#FDEDF0"
        }
        Item {
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            Spinner {
                objectName: "deleteSpinner"
                visible: row.deleting
                anchors.centerIn: parent
                width: 24
                height: 24
            }
            // Phones: the three dots open or close the row's swipe pane.
            Item {
                objectName: "threeDots"
                visible: !row.deleting && Device.isPhone
                anchors.fill: parent
                Icon { anchors.centerIn: parent; name: "more_vert"; rotation: 90; size: 20; color: "#A5AEBD" }
                MouseArea { anchors.fill: parent; onClicked: row.list.toggleSlide(row.entry, row) }
            }
            // Tablets and desktop systems: a pop-up menu.
            Item {
                id: optionsButton
                objectName: "optionsMenuButton"
                visible: !row.deleting && !Device.isPhone
                anchors.fill: parent
                // Built at the first press: a menu in every row would make each row slow to build.
                property Menu menu: null
                Icon { anchors.centerIn: parent; name: "more_vert"; size: 20; color: "#A5AEBD" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (!optionsButton.menu)
                            optionsButton.menu = menuComponent.createObject(optionsButton)
                        optionsButton.menu.popup(optionsButton.width - optionsButton.menu.width, optionsButton.height)
                    }
                }
            }
            Component {
                id: menuComponent
                Menu {
                    objectName: "rowMenu"
                    parent: optionsButton
                    IconItem {
                        objectName: "menuEdit"
                        text: "Edit"
                        iconName: "edit"
                        onTriggered: row.list.menuEdit(row.wholeEntry())
                    }
                    IconItem {
                        objectName: "menuDelete"
                        text: "Delete"
                        iconName: "delete"
                        onTriggered: row.list.menuDelete(row.wholeEntry())
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#EDEEF1"
    }
}
