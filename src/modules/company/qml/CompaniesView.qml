import QtQuick
import NeltoPos.Ui

// "/companies": the companies the signed-in user may open, their search, the keyboard choice, the
// create button and the sign-out.
Rectangle {
    id: page
    objectName: "companiesView"
    color: "white"
    focus: true
    readonly property var companies: Controllers.get("CompaniesController")
    readonly property var choice: Controllers.get("CompanyChoice")
    // The route the list was opened from, taken once: dialogs over it change the navigator's.
    property string cameFrom: ""
    readonly property bool fromSplash: cameFrom === "/splash"

    Component.onCompleted: cameFrom = Navigator.previousName

    Keys.onBackPressed: event => { event.accepted = !page.choice.leaveToSignin(page.cameFrom, true) }

    AppBarModule {
        id: bar
        objectName: "companiesAppBar"
        z: 1
        width: parent.width
        title: Tr.t("choose_company")
        automaticallyImplyLeading: page.cameFrom === "/signin" ? true : undefined
        hideBackNav: page.fromSplash ? true : undefined
        showButtonLogout: page.fromSplash || Navigator.currentArgument === "fromSplash"
        onBackPressed: Navigator.close()
        onLogoutPressed: page.choice.logout()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ContainerWidget {
            anchors.fill: parent
            CompaniesListBuilder {
                id: list
                anchors.fill: parent
                companies: page.companies
                choice: page.choice
                screenHeight: page.height
            }
        }
    }

    Rectangle {
        id: createButton
        objectName: "createCompanyButton"
        width: 56
        height: 56
        radius: 28
        color: Theme.accent
        // Hidden on the demo data.
        visible: !(page.companies && page.companies.isDemo)
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: page.height - height - 24 + (list.isOnScroll ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        Icon { anchors.centerIn: parent; name: "add"; color: "white" }
        MouseArea {
            anchors.fill: parent
            onClicked: page.choice.openCreateForm()
        }
    }

    KeyBoardShortcuts {
        objectName: "escapeKey"
        anchors.fill: parent
        keySet: [Qt.Key_Escape]
        onShortcut: page.choice.leaveToSignin(page.cameFrom)
    }
}
