import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The language picker over the bundled list, without a search box; marked by language code, a
// tap hands the language to the host.
Item {
    id: root
    objectName: "languagesListBuilder"
    // The code of the language marked as chosen; empty marks none.
    property string selectedId: ""
    readonly property var controller: ReferencePickers.languages()
    readonly property var rows: controller.languages

    signal pressItem(var language)

    Component.onCompleted: controller.startGet()

    ContainerList {
        anchors.fill: parent
        showSearch: false
        showFilter: false
        slidable: false
        pagingEnabled: false
        ignoreOffline: true
        isLoading: root.controller.isLoading
        itemCount: root.rows.length
        rowDelegate: Component {
            ReferenceRow {
                readonly property var language: root.rows[index] || ({})
                title: language.name || ""
                marked: root.selectedId !== "" && language.language === root.selectedId
                onTapped: root.pressItem(language)
            }
        }
    }
}
