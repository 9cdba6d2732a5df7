import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The promotion catalogue of the desktop order screen's right-hand column: the active promotions,
// each opening its detail, and "Lihat Semua" (also F10) for the dialog of all of them.
Item {
    id: catalog
    objectName: "promoCatalog"
    readonly property var engine: PromoPanels.engine()
    // The matched promotions as rows: a line added to the order keeps the rows' delegates.
    readonly property var promos: engine.matchedRows
    readonly property bool showRows: !engine.isLoading && promos.count > 0

    function seeAllPromo() {
        engine.seeAllPromoDetached()
    }

    implicitWidth: 360
    implicitHeight: column.implicitHeight
    Component.onCompleted: engine.getActiveDiscountsDetached()
    Component.onDestruction: engine.disposeAnimation()

    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_F10]
        onShortcut: catalog.seeAllPromo()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        // The header band: the title at the left, "F10 Lihat Semua" at the right; in a column
        // too narrow for both on one line (a 1280 px desktop window) the link goes under the title.
        Rectangle {
            id: header
            objectName: "promoCatalogHeader"
            readonly property bool stacked: titleRow.implicitWidth + 8 + seeAll.implicitWidth > width - 24
            Layout.fillWidth: true
            Layout.preferredHeight: stacked ? titleRow.implicitHeight + seeAll.implicitHeight + 20 : 44
            color: Theme.canvas
            Row {
                id: titleRow
                objectName: "promoCatalogTitle"
                x: 12
                y: header.stacked ? 8 : (header.height - height) / 2
                spacing: 8
                PromoBookIcon { id: book; anchors.verticalCenter: parent.verticalCenter }
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Katalog Promo"
                    weight: Font.Bold
                    color: Theme.darkText
                    wrapMode: Text.NoWrap
                }
            }
            Row {
                id: seeAll
                objectName: "promoCatalogSeeAll"
                x: header.stacked ? titleRow.x + book.width + titleRow.spacing : header.width - 12 - width
                y: header.stacked ? titleRow.y + titleRow.height + 4 : (header.height - height) / 2
                CustomText { text: "F10 "; color: Theme.secondaryText; weight: Font.Bold; size: 13; wrapMode: Text.NoWrap }
                CustomText { text: "Lihat Semua"; color: Theme.accent; weight: Font.Bold; size: 13; wrapMode: Text.NoWrap }
                TapHandler { onTapped: catalog.seeAllPromo() }
            }
        }

        Repeater {
            objectName: "promoCatalogRows"
            model: catalog.showRows ? catalog.promos : null
            Item {
                required property var modelData
                required property int index
                objectName: "promoCatalogRow" + index
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    CustomText {
                        Layout.fillWidth: true
                        text: modelData.name
                        color: Theme.darkText
                        maxLines: 1
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    Icon { name: "arrow_right"; size: 18; color: Theme.subtle }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                TapHandler { onTapped: catalog.engine.selectPromo(modelData.id, modelData.type) }
            }
        }
    }
}
