import QtQuick
import NeltoPos.Ui

// A strip of category chips, 50 high. The portrait bar leads with its own "all" chip before the
// first page of categories; the desktop bar shows the list headed by the all-categories entry.
// Add-on categories get no chip.
Item {
    id: bar
    property var controller: null
    property var categoriesController: null
    property bool desktop: false
    readonly property alias flick: strip

    readonly property var chips: {
        const cats = categoriesController ? (desktop ? categoriesController.categoriesWithAll : categoriesController.categories) : []
        const out = desktop ? [] : [{ id: "", name: Tr.t("all"), isAllChip: true }]
        for (let i = 0; i < cats.length; ++i) {
            if (cats[i].is_add_on === true)
                continue
            // The all-categories entry is named in the language shown now, not the one of its read.
            out.push(cats[i].id ? cats[i] : Object.assign({}, cats[i], { name: Tr.t("all") + " " + Tr.t("category") }))
        }
        return out
    }

    implicitHeight: 50
    // The categories are read when the bar is first shown.
    property bool loaded: false
    function loadOnce() {
        if (!loaded && visible && categoriesController) {
            loaded = true
            categoriesController.get()
        }
    }
    Component.onCompleted: loadOnce()
    onVisibleChanged: loadOnce()

    Spinner {
        objectName: "categoryLoading"
        anchors.centerIn: parent
        width: 24
        height: 24
        visible: bar.categoriesController ? bar.categoriesController.isLoading : false
    }
    Flickable {
        id: strip
        objectName: desktop ? "desktopCategoryBar" : "portraitCategoryBar"
        anchors.fill: parent
        visible: !(bar.categoriesController && bar.categoriesController.isLoading)
        contentWidth: chipRow.implicitWidth + 32
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chipRow
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Repeater {
                model: bar.chips
                Rectangle {
                    required property var modelData
                    readonly property bool selected: (modelData.id || "") === (bar.controller ? bar.controller.selectedCategoryId : "")
                    objectName: "categoryChip " + (modelData.name || "")
                    width: label.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: selected ? "#C5E2F4" : "white"
                    border.width: 1
                    border.color: selected ? "#C5E2F4" : "#EDEEF1"
                    CustomText {
                        id: label
                        anchors.centerIn: parent
                        text: parent.modelData.name || ""
                        size: 14
                        weight: Font.Bold
                        color: parent.selected ? "#2D98DA" : "#A5AEBD"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: bar.controller.selectProductCategory(parent.modelData.isAllChip ? null : parent.modelData)
                    }
                }
            }
        }
    }
}
