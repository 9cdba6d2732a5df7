import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// "/user_information" and the settings menu's first pane: the signed-in user's picture, name and
// phone number, saved through the user controller. Phones get their own layout with an app bar;
// the large layout has one only on its own route (showAppbar). On its route a save closes the
// page; in the settings menu's pane it stays, since leaving would close the settings screen.
Item {
    id: page
    objectName: "userInformation"
    property bool showAppbar: true
    readonly property var ctl: Controllers.get("UserInformationController")
    readonly property var user: Controllers.get("UserController")
    readonly property bool loading: user.loadingProfile
    readonly property bool ready: !loading && user.online

    // No picture at all: the placeholder; else the picked one, or the record's own.
    readonly property bool conditionImage: user.profileImage === ""
    readonly property string imageCompany: user.profileImage

    Component.onCompleted: {
        ctl.onInit()
        _setData()
    }

    function _setData() {
        ctl.loadData()
    }
    function _openPickImageSheet() {
        pickSheet.open()
    }
    function _setImageProfile(path) {
        user.setProfileImage(path)
        pickSheet.close()
    }
    function _onSave() {
        const form = bodyLoader.item ? bodyLoader.item.form : null
        ctl.save(form ? form.validate() : false, page.showAppbar)
    }
    function leave() {
        if (!user.savingProfile)
            Navigator.close()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    // The body of both layouts: loading, the form online, the offline panel.
    Component {
        id: bodyComponent
        Item {
            readonly property alias form: form
            Spinner {
                objectName: "profileLoading"
                anchors.centerIn: parent
                visible: page.loading
                color: Theme.primary
            }
            UserInformationForm {
                id: form
                anchors.fill: parent
                visible: page.ready
                ctl: page.ctl
                user: page.user
                conditionImage: page.conditionImage
                imageCompany: page.imageCompany
                onShowPicker: page._openPickImageSheet()
            }
            OfflinePanel {
                objectName: "profileOffline"
                anchors.centerIn: parent
                visible: !page.loading && !page.user.online
                busy: page.loading
                onTryAgain: page._setData()
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: Device.isPhone ? phoneLayout : largeLayout
    }

    Component {
        id: phoneLayout
        UserInformationPhone {
            showButtons: page.ready
            saving: page.user.savingProfile
            onSave: page._onSave()
            onCancel: page.leave()
            Loader { id: phoneBody; anchors.fill: parent; sourceComponent: bodyComponent; onLoaded: page.bodyLoader = phoneBody }
        }
    }

    Component {
        id: largeLayout
        ColumnLayout {
            spacing: 0
            AppBarModule {
                objectName: "appBar"
                visible: page.showAppbar
                Layout.fillWidth: true
                title: Tr.t("user_information")
                onBackPressed: page.leave()
            }
            Loader {
                id: largeBody
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: bodyComponent
                onLoaded: page.bodyLoader = largeBody
            }
            ButtonCustom {
                objectName: "saveButton"
                Layout.fillWidth: true
                visible: page.ready
                height: 56
                minHeight: 56
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                borderRadius: 0
                text: Tr.t("save")
                isLoading: page.user.savingProfile
                onClicked: page._onSave()
            }
        }
    }

    property Loader bodyLoader: null

    DraggableSheet {
        id: pickSheet
        objectName: "pickImageSheet"
        title: Tr.t("select_image")
        initialSize: 0.4
        ModalPickImage {
            width: parent ? parent.width : 0
            onPicked: (path) => page._setImageProfile(path)
            onCancelled: pickSheet.close()
        }
    }

    // In the settings menu's pane the back key belongs to the settings screen.
    Keys.onBackPressed: (event) => {
        event.accepted = page.showAppbar
        if (page.showAppbar)
            page.leave()
    }
}
