import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// A promotion card's mark and name.
RowLayout {
    property string name
    spacing: 8
    PromoBadge { size: 22; Layout.alignment: Qt.AlignVCenter }
    CustomText {
        objectName: "promoCardName"
        Layout.fillWidth: true
        text: parent.name
        weight: Font.Bold
        color: Theme.darkText
        maxLines: 2
    }
}
