import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// The list of one kind's promotions: ten at a time, a row's detail, its edit and delete actions,
// and the add button.
Item {
    id: root
    objectName: "promoDiscountListViews"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PromoScreens.controller()
    // Copied from the route's argument when the screen is built.
    property string type: ""
    property string title: ""
    // The host's tour step, closed before the form opens.
    property var tourOverlay: null
    readonly property alias addButton: addButton
    readonly property alias body: body

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (argument) {
            type = argument.type || ""
            title = argument.title || ""
        }
        // The form screen finds the same form controller.
        PromoScreens.formController()
        ctl.startGetAPI(type)
    }

    function closeTour() {
        if (tourOverlay && tourOverlay.opened)
            tourOverlay.close()
    }
    function create() {
        closeTour()
        ctl.startCreate(type, title)
    }
    function edit(promo) {
        closeTour()
        ctl.startEdit(promo.id, type, title)
    }
    function remove(promo) {
        ctl.handleDelete(promo, type)
    }

    AppBarModule {
        id: bar
        width: parent.width
        title: root.title
        onBackPressed: Navigator.close()
    }

    ContainerList {
        id: body
        objectName: "promoList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        showSearch: false
        slidable: false
        itemCount: root.ctl.promoCount
        isLoading: root.ctl.isLoading
        onRefresh: root.ctl.startGetAPI(root.type)
        onLoadMore: root.ctl.startLoadMore(root.type)
        rowDelegate: Component {
            PromoDiscountRow {
                promo: root.ctl.promos[index] || ({})
                onOpened: root.ctl.openDetail(promo.id, root.type, root.title)
                onEditTapped: root.edit(promo)
                onDeleteTapped: root.remove(promo)
            }
        }
    }

    Rectangle {
        id: addButton
        objectName: "promoAddButton"
        width: 56
        height: 56
        radius: 28
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        color: Theme.accent
        Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 28; strokeWidth: 2.5 }
        MouseArea { anchors.fill: parent; onClicked: root.create() }
    }
}
