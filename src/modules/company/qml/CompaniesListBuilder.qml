import QtQuick
import NeltoPos.Ui

// The company list: search, rows with the keyboard highlight, next pages, and the arrow and Enter
// keys. Everything it shows is the companies controller's; what the user does goes to the choice.
ContainerList {
    id: list
    objectName: "companiesList"
    required property var companies
    required property var choice
    // The window's height, for the arrow keys' scroll target.
    property real screenHeight: height

    readonly property var rows: companies && companies.companies.results ? companies.companies.results : []

    isLoading: companies ? companies.isLoading : false
    isLoadingMore: companies ? companies.isLoadingMore : false
    hintSearch: Tr.t("search") + " " + Tr.t("company")
    slidable: false
    showFilter: false
    showCreateButton: false
    itemCount: rows.length
    onSearch: text => choice.search(text)
    onLoadMore: choice.loadMoreGuarded()
    onRefresh: choice.reloadFirstPage("")

    function scrollTo(offset) {
        const flick = list.scroller
        if (!flick)
            return
        const most = Math.max(0, flick.contentHeight - flick.height)
        scrollAnimation.target = flick
        scrollAnimation.to = Math.max(0, Math.min(offset, most))
        scrollAnimation.restart()
    }

    NumberAnimation {
        id: scrollAnimation
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    rowDelegate: Rectangle {
        id: row
        readonly property int rowIndex: index
        readonly property var company: list.rows[rowIndex] || ({})
        readonly property bool highlighted: !!list.companies && list.companies.keyboardNavigation && list.companies.highlightedIndex === rowIndex
        objectName: "companyRow" + rowIndex
        width: list.width
        implicitHeight: 56
        color: highlighted ? "#EBF5FB" : "white"
        CustomText {
            objectName: "companyName"
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: parent.width - 40
            text: row.company.company ? (row.company.company.name || "") : ""
            color: Theme.primary
            size: 14
            maxLines: 1
            elide: Text.ElideRight
        }
        MouseArea {
            anchors.fill: parent
            onClicked: list.choice.chooseRow(row.rowIndex)
        }
    }

    KeyBoardShortcuts {
        objectName: "arrowDownKey"
        anchors.fill: parent
        keySet: [Qt.Key_Down]
        onShortcut: {
            list.choice.arrowDown()
            list.scrollTo(list.choice.scrollOffset(list.companies.highlightedIndex, list.screenHeight, true))
        }
    }
    KeyBoardShortcuts {
        objectName: "arrowUpKey"
        anchors.fill: parent
        keySet: [Qt.Key_Up]
        onShortcut: {
            list.choice.arrowUp()
            list.scrollTo(list.choice.scrollOffset(list.companies.highlightedIndex, list.screenHeight, false))
        }
    }
    KeyBoardShortcuts {
        objectName: "enterKey"
        anchors.fill: parent
        keySet: [Qt.Key_Return]
        onShortcut: list.choice.enter()
    }

    Component.onCompleted: if (choice) choice.showFirstPage()
}
