import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The settings menu's company profile pane: the company's logo, name, online-order domain,
// address, city and postal code. The companies controller holds the values; a save keeps the
// page open (its route sibling "/setting_company_name" closes after saving).
Item {
    id: page
    objectName: "companyProfileView"
    // The pane shows no app bar; the page has no route of its own.
    property bool showAppbar: false
    readonly property var ctl: Controllers.get("CompanyProfileController")
    readonly property var c: Controllers.get("CompaniesController")
    readonly property bool loading: c.isLoadingSetting
    // No logo at all (or a deleted one): the store icon; else the picked logo, or the stored one.
    readonly property bool conditionImage: (c.isChangeImage && c.isDeleteImage)
                                           || (!c.isChangeImage && c.currentImage === "" && c.pickedImage === "")
    readonly property string imageCompany: c.pickedImage !== "" && c.pickedImage !== c.currentImage
                                           ? c.pickedImage : c.currentImage

    Component.onCompleted: {
        ctl.onInit()
        _setData()
    }

    function _setData() {
        ctl.loadData()
    }
    function _onSave() {
        ctl.save()
    }
    function _showPicker() {
        pickSheet.open()
    }
    function _setImageOutlet(path) {
        c.setCompanyImage(path)
        pickSheet.close()
    }
    function fileUrl(path) {
        return path.startsWith("/") ? "file://" + path : path
    }

    Rectangle { anchors.fill: parent; color: "white" }

    component FieldLabel: CustomText {
        width: parent.width
        color: Theme.darkText
        size: 14
        weight: Font.Bold
    }
    component Field: InputFieldCustom {
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        hintText: ""
        fillColor: "white"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            objectName: "appBar"
            visible: page.showAppbar
            Layout.fillWidth: true
            title: Tr.t("company_profile")
            onBackPressed: Navigator.close()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "profileLoading"
                anchors.centerIn: parent
                visible: page.loading
                color: Theme.primary
            }

            UnfocusWidget {
                objectName: "profileForm"
                anchors.fill: parent
                visible: !page.loading && page.c.online

                Flickable {
                    anchors.fill: parent
                    clip: true
                    contentWidth: width
                    contentHeight: fields.implicitHeight + 80
                    boundsBehavior: Flickable.DragAndOvershootBounds

                    Column {
                        id: fields
                        x: 24
                        y: 40
                        width: parent.width - 48
                        spacing: 8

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
                                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.2)
                                Icon {
                                    objectName: "storeIcon"
                                    anchors.centerIn: parent
                                    visible: page.conditionImage
                                    name: "store"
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
                                MouseArea { anchors.fill: parent; onClicked: page._showPicker() }
                            }
                        }

                        FieldLabel { text: Tr.t("company_name") }
                        Field {
                            id: nameField
                            objectName: "nameField"
                            capitalizeWords: true
                            maxLength: 150
                            onChanged: (t) => page.c.nameField = t
                        }
                        FieldLabel { text: "Domain Order Online" }
                        Field {
                            id: aliasField
                            objectName: "slugAliasField"
                            maxLength: 100
                            onChanged: (t) => page.c.slugAliasField = t
                        }
                        FieldLabel { text: Tr.t("address") }
                        Field {
                            id: addressField
                            objectName: "addressField"
                            maxLength: 150
                            onChanged: (t) => page.c.addressField = t
                        }
                        FieldLabel { text: Tr.t("city") }
                        Field {
                            id: cityField
                            objectName: "cityField"
                            maxLength: 60
                            onChanged: (t) => page.c.cityField = t
                        }
                        FieldLabel { text: Tr.t("postal_code") }
                        Field {
                            id: postalCodeField
                            objectName: "postalCodeField"
                            maxLength: 10
                            onChanged: (t) => page.c.postalCodeField = t
                        }
                    }
                }
            }

            OfflinePanel {
                objectName: "profileOffline"
                anchors.centerIn: parent
                visible: !page.loading && !page.c.online
                busy: page.loading
                onTryAgain: page._setData()
            }
        }

        // The bottom bar: save at its right end, only online.
        Rectangle {
            objectName: "profileBottomBar"
            Layout.fillWidth: true
            implicitHeight: 72
            visible: !page.loading && page.c.online
            color: "white"
            Rectangle { anchors.bottom: parent.top; width: parent.width; height: 6; gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "#14000000" } } }
            ButtonCustom {
                objectName: "saveButton"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 116
                minWidth: 116
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                minHeight: 48
                text: Tr.t("save")
                enabled: page.c.profileLoaded
                isLoading: page.ctl.isSaving
                onClicked: page._onSave()
            }
        }
    }

    DraggableSheet {
        id: pickSheet
        objectName: "pickImageSheet"
        title: Tr.t("select_image")
        initialSize: 0.5
        ModalPickImage {
            width: parent ? parent.width : 0
            showDelete: true
            onPicked: (path) => page._setImageOutlet(path)
            onDeleteRequested: { page.c.deleteCompanyImage(); pickSheet.close() }
            onCancelled: pickSheet.close()
        }
    }

    Binding { target: nameField; property: "text"; value: page.c.nameField }
    Binding { target: aliasField; property: "text"; value: page.c.slugAliasField }
    Binding { target: addressField; property: "text"; value: page.c.addressField }
    Binding { target: cityField; property: "text"; value: page.c.cityField }
    Binding { target: postalCodeField; property: "text"; value: page.c.postalCodeField }
}
