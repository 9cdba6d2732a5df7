import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The country picker over the bundled list: searched by name as typed, marked by code; a tap
// hands the country to the host.
Item {
    id: root
    objectName: "countriesListBuilder"
    // The code of the country marked as chosen; empty marks none.
    property string selectedId: ""
    readonly property var controller: ReferencePickers.countries()
    readonly property var rows: controller.countries

    signal pressItem(var country)

    Component.onCompleted: controller.startGet()

    ContainerList {
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("country")
        showFilter: false
        slidable: false
        pagingEnabled: false
        ignoreOffline: true
        isLoading: root.controller.isLoading
        itemCount: root.rows.length
        onSearch: (text) => root.controller.startSearch(text)
        onRefresh: root.controller.startGet()
        rowDelegate: Component {
            ReferenceRow {
                readonly property var country: root.rows[index] || ({})
                title: country.name || ""
                marked: root.selectedId !== "" && country.code === root.selectedId
                onTapped: root.pressItem(country)
            }
        }
    }
}
