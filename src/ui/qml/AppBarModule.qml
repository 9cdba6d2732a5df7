import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The white bar of every module screen, 56 high: back arrow, title, optional logo, search bar,
// actions and sign-out pill.
Rectangle {
    id: bar
    property string title
    property real fontSize: Device.isTablet ? 20 : 16
    property bool centerTitle: false
    // undefined: the bar shows its own back arrow; true or false: it shows none.
    property var hideBackNav: undefined
    property Component leading: null
    property var automaticallyImplyLeading: undefined
    // Whether the page can go back (the toolkit's implied arrow needs it).
    property bool canGoBack: false
    property Component searchBar: null
    property bool showLogo: false
    property bool centerLogo: false
    property bool showButtonLogout: false
    property list<Item> actions
    property bool hasShadow: true

    signal backPressed()
    signal logoutPressed()

    readonly property bool ownBackArrow: hideBackNav === undefined && leading === null
    readonly property bool impliedBackArrow: (automaticallyImplyLeading === undefined ? true : hideBackNav === false)
                                             && canGoBack && hideBackNav === undefined && leading === null
    readonly property bool rowTitle: Device.landscape || showLogo

    implicitHeight: 56
    implicitWidth: 400
    color: "white"

    // The shadow: #F5F5F5, 10 down, blur 10, spread -8.
    Rectangle {
        visible: bar.hasShadow
        anchors.top: parent.bottom
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#F5F5F5" }
            GradientStop { position: 1; color: "#00F5F5F5" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 16
        spacing: 0

        Item {
            Layout.preferredWidth: 52
            Layout.fillHeight: true
            visible: bar.ownBackArrow || bar.leading !== null
            Loader {
                anchors.centerIn: parent
                active: bar.leading !== null && bar.hideBackNav === undefined
                sourceComponent: bar.leading
            }
            Icon {
                objectName: "appBarBack"
                anchors.centerIn: parent
                visible: bar.ownBackArrow
                name: "arrow_back"
                color: Theme.darkText
                MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: bar.backPressed() }
            }
        }
        Item { Layout.preferredWidth: 12; visible: !(bar.ownBackArrow || bar.leading !== null) }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: bar.searchBar !== null
            visible: active
            sourceComponent: bar.searchBar
        }

        RowLayout {
            visible: bar.searchBar === null
            Layout.fillWidth: true
            spacing: 0
            CustomText {
                objectName: "appBarTitle"
                // Beside a logo the title only gives way (it elides), it never pushes the row apart.
                Layout.fillWidth: true
                Layout.maximumWidth: !bar.centerLogo && !(bar.rowTitle && bar.showLogo) ? Number.POSITIVE_INFINITY : implicitWidth
                text: bar.title
                color: Theme.darkText
                weight: Font.DemiBold
                size: bar.fontSize
                maxLines: 1
                elide: Text.ElideRight
                textAlign: bar.centerTitle ? Text.AlignHCenter : Text.AlignLeft
            }
            Item { visible: bar.rowTitle && bar.centerLogo; Layout.fillWidth: true }
            Item { visible: bar.rowTitle && bar.showLogo && !bar.centerLogo; Layout.fillWidth: true }
            Logo {
                objectName: "appBarLogo"
                visible: bar.rowTitle && bar.showLogo
                Layout.rightMargin: bar.width > 600 ? 32 : 8
                Layout.preferredWidth: 131
                // Never below half its size: a long title elides first.
                Layout.minimumWidth: 131 / 2
                Layout.fillWidth: true
                Layout.maximumWidth: 131
            }
            Item { visible: bar.rowTitle && bar.centerLogo; Layout.fillWidth: true }
            Rectangle {
                objectName: "appBarLogout"
                visible: bar.rowTitle && bar.showButtonLogout
                Layout.preferredHeight: 40
                Layout.preferredWidth: logoutText.implicitWidth + 24
                radius: 20
                color: Theme.logoutBlue
                border.color: "white"
                CustomText {
                    id: logoutText
                    anchors.centerIn: parent
                    text: Tr.t("logout")
                    size: 16.8
                    color: "white"
                    wrapMode: Text.NoWrap
                }
                MouseArea { anchors.fill: parent; onClicked: bar.logoutPressed() }
            }
            Row {
                spacing: 8
                visible: bar.actions.length > 0
                children: bar.actions
            }
        }
    }
}
