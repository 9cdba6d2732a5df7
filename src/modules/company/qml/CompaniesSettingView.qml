import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/setting_company_name": the opened company's picture, name, address, city and postal code, and
// its online store's alias. The companies controller holds every value and runs the load and the
// save; the page binds to it and forwards taps.
Item {
    id: page
    objectName: "companiesSettingView"

    readonly property var c: Controllers.get("CompaniesController")
    readonly property bool loading: c.isLoadingSetting
    // The picked picture when there is one, else the current one; none shows the store icon.
    readonly property string imageCompany: c.pickedImage !== "" ? c.pickedImage : c.currentImage
    readonly property bool conditionImage: (c.isChangeImage && c.isDeleteImage)
                                           || (!c.isChangeImage && c.currentImage === "" && c.pickedImage === "")

    Component.onCompleted: c.loadProfile()

    function fileUrl(path) {
        return path.startsWith("/") ? "file://" + path : path
    }
    function openPickImageSheet() {
        panelHost.openPanel("pickImage", 300)
    }
    // The system back: an open panel closes first; otherwise the page is left unsaved.
    function back() {
        if (!panelHost.handleBack())
            c.leaveProfile()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    component FieldLabel: CustomText {
        x: 30
        width: parent.width - 60
        color: Theme.darkText
        size: 14
        weight: Font.Bold
    }

    ContainerPanel {
        id: panelHost
        anchors.fill: parent
        panelState: Controllers.get("PanelGlobalController")
        panels: [
            WidgetPanels {
                panelKey: "pickImage"
                title: Tr.t("select_image")
                view: Component {
                    ModalPickImage {
                        showDelete: true
                        onPicked: (path) => { page.c.setCompanyImage(path); panelHost.close() }
                        onDeleteRequested: { page.c.deleteCompanyImage(); panelHost.close() }
                        onCancelled: panelHost.close()
                    }
                }
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                Layout.fillWidth: true
                title: Tr.t("company_profile")
                onBackPressed: page.back()
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Spinner {
                    objectName: "profileLoading"
                    anchors.centerIn: parent
                    visible: page.loading
                }

                UnfocusWidget {
                    objectName: "profileForm"
                    anchors.fill: parent
                    visible: !page.loading && page.c.online

                    ContainerWidgetScroll {
                        anchors.fill: parent
                        padding: 24

                        Column {
                            width: parent.width
                            spacing: 8
                            topPadding: 16

                            Item {
                                objectName: "profilePicture"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 120
                                height: 120
                                Rectangle {
                                    id: circle
                                    anchors.centerIn: parent
                                    width: 100
                                    height: 100
                                    radius: 50
                                    color: Qt.lighter(Theme.primary, 1.75)
                                    StoreIcon {
                                        objectName: "storeIcon"
                                        anchors.centerIn: parent
                                        visible: page.conditionImage
                                        size: 48
                                        color: Theme.primary
                                    }
                                    Image {
                                        id: picture
                                        objectName: "companyImage"
                                        anchors.fill: parent
                                        visible: !page.conditionImage
                                        source: page.conditionImage || page.imageCompany === "" ? "" : page.fileUrl(page.imageCompany)
                                        fillMode: Image.PreserveAspectCrop
                                        cache: false
                                        smooth: true
                                    }
                                    // The square picture's corners hidden in the page's white.
                                    Canvas {
                                        anchors.fill: parent
                                        visible: picture.visible
                                        onPaint: {
                                            const ctx = getContext("2d")
                                            ctx.reset()
                                            ctx.fillStyle = "white"
                                            ctx.beginPath()
                                            ctx.rect(0, 0, width, height)
                                            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI, true)
                                            ctx.fill()
                                        }
                                    }
                                }
                                Rectangle {
                                    objectName: "cameraButton"
                                    x: circle.x + circle.width - width + 4
                                    y: circle.y + circle.height - height + 4
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.primary
                                    border.color: "white"
                                    border.width: 2
                                    Icon { anchors.centerIn: parent; name: "camera"; size: 18; color: "white" }
                                    MouseArea { anchors.fill: parent; onClicked: page.openPickImageSheet() }
                                }
                            }

                            FieldLabel { text: Tr.t("company_name") }
                            InputFieldCustom {
                                id: nameField
                                objectName: "nameField"
                                width: parent.width
                                capitalizeWords: true
                                onChanged: (t) => page.c.nameField = t
                            }
                            FieldLabel { text: "Domain Order Online" }
                            InputFieldCustom {
                                id: aliasField
                                objectName: "slugAliasField"
                                width: parent.width
                                onChanged: (t) => page.c.slugAliasField = t
                            }
                            FieldLabel { text: Tr.t("address") }
                            InputFieldCustom {
                                id: addressField
                                objectName: "addressField"
                                width: parent.width
                                onChanged: (t) => page.c.addressField = t
                            }
                            FieldLabel { text: Tr.t("city") }
                            InputFieldCustom {
                                id: cityField
                                objectName: "cityField"
                                width: parent.width
                                onChanged: (t) => page.c.cityField = t
                            }
                            FieldLabel { text: Tr.t("postal_code") }
                            InputFieldCustom {
                                id: postalCodeField
                                objectName: "postalCodeField"
                                width: parent.width
                                onChanged: (t) => page.c.postalCodeField = t
                            }
                        }
                    }
                }

                Column {
                    objectName: "profileOffline"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 40, 420)
                    spacing: 8
                    visible: !page.loading && !page.c.online
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 120
                        height: 96
                        source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/ic_no_connection.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                    Item { width: 1; height: 16 }
                    CustomText {
                        width: parent.width
                        text: Tr.t("no_connection")
                        weight: Font.Bold
                        size: 16
                        textAlign: Text.AlignHCenter
                        color: Theme.darkText
                    }
                    CustomText {
                        width: parent.width
                        text: Tr.t("no_connection_desc")
                        size: 14
                        textAlign: Text.AlignHCenter
                        color: Theme.secondaryText
                    }
                    Item { width: 1; height: 8 }
                    ButtonCustom {
                        objectName: "tryAgainButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        minWidth: 160
                        text: Tr.t("try_again")
                        isLoading: page.loading
                        onClicked: page.c.reloadProfile()
                    }
                }
            }

            BottomButton {
                objectName: "profileBottomBar"
                Layout.fillWidth: true
                visible: !page.loading
                isLoading: page.c.profileSaving
                // Nothing to save from the offline view, which shows no form.
                saveEnabled: page.c.profileLoaded && page.c.online
                hasCancelAction: true
                onCancel: page.c.cancelProfile()
                onSave: page.c.saveProfile()
            }
        }
    }

    Binding { target: nameField; property: "text"; value: page.c.nameField }
    Binding { target: aliasField; property: "text"; value: page.c.slugAliasField }
    Binding { target: addressField; property: "text"; value: page.c.addressField }
    Binding { target: cityField; property: "text"; value: page.c.cityField }
    Binding { target: postalCodeField; property: "text"; value: page.c.postalCodeField }

    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }
}
