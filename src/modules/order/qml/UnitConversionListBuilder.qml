import QtQuick
import NeltoPos.Ui

// The unit list of the product menu: one row per unit conversion with the unit's initials badge
// and name; the row of the unit the menu's unit field shows carries a check mark. A tap hands the
// conversion to `choose`.
Item {
    id: builder
    objectName: "unitConversionListBuilder"
    property var choices: []
    // The unit name the menu's unit field shows now.
    property string currentUnit: ""
    property var choose: null
    readonly property alias scroller: list.scroller

    ContainerList {
        id: list
        objectName: "unitList"
        anchors.fill: parent
        showSearch: false
        showFilter: false
        slidable: false
        pagingEnabled: false
        ignoreOffline: true
        itemCount: builder.choices.length
        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var conversion: builder.choices[index] || ({})
                readonly property string unitName: (conversion.unit && conversion.unit.name) || ""
                objectName: "unitRow " + unitName
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: tap.pressed ? Theme.canvas : "white"
                Rectangle {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40; radius: 20
                    color: KitRules.avatarColor(row.unitName)
                    CustomText {
                        anchors.centerIn: parent
                        text: KitRules.avatarText(row.unitName)
                        color: "white"
                        weight: Font.Bold
                        size: 14
                    }
                }
                CustomText {
                    objectName: "unitName"
                    x: 76
                    width: parent.width - 76 - 64
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.unitName
                    maxLines: 1
                    elide: Text.ElideRight
                    color: Theme.darkText
                    size: 16
                }
                Rectangle {
                    objectName: "unitChosen"
                    visible: row.unitName !== "" && row.unitName === builder.currentUnit
                    width: 26; height: 26; radius: 13
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.success
                    Icon { anchors.centerIn: parent; name: "check"; color: "white"; size: 18; strokeWidth: 2.5 }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: if (typeof builder.choose === "function") builder.choose(row.conversion)
                }
            }
        }
    }
}
