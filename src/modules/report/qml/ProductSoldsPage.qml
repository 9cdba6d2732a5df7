import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The frame the sales and best-selling reports share: app bar (with showAppBar), the body
// (offline, loading, empty or the report area), the share button, the period bar and sheet. The
// report area is one scrolling list: `header` above the rows of `ctl.rows`, each a `rowDelegate`
// (required properties from the model's roles). Pull down to refresh; past 90 % the next page.
Item {
    id: page
    property var ctl: null
    property bool showAppBar: false
    property string title: ""
    property Component header: null
    property Component rowDelegate: null
    // The body's state: "offline", "loading", "empty" or "report".
    property string area: "report"
    property url emptyPicture
    property string emptyText: ""
    property bool showPeriodBar: true
    property bool showShare: false

    implicitWidth: 1280
    implicitHeight: 800
    clip: true

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    function share() {
        capture.active = true
        capture.item.grabToImage(function(result) {
            page.ctl.sharePicture(result.image)
            capture.active = false
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            objectName: "reportAppBar"
            visible: page.showAppBar
            Layout.fillWidth: true
            z: 1
            title: page.title
            onBackPressed: Navigator.close()
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Column {
                objectName: "offlineState"
                visible: page.area === "offline"
                anchors.centerIn: parent
                width: Math.min(420, parent.width - 40)
                spacing: 8
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120; height: 96
                    source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/ic_no_connection.png"
                    fillMode: Image.PreserveAspectFit
                }
                CustomText { width: parent.width; text: Tr.t("no_connection"); weight: Font.Bold; size: 16; textAlign: Text.AlignHCenter; color: Theme.darkText }
                CustomText { width: parent.width; text: Tr.t("no_connection_desc"); size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
                Item { width: 1; height: 8 }
                ButtonCustom {
                    objectName: "tryAgainButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t("try_again")
                    isLoading: page.ctl ? page.ctl.isLoading : false
                    onClicked: page.ctl.backToToday()
                }
            }

            Spinner {
                objectName: "reportLoading"
                visible: page.area === "loading"
                anchors.centerIn: parent
                width: 36; height: 36; lineWidth: 3
            }

            Column {
                objectName: "emptyState"
                visible: page.area === "empty"
                anchors.centerIn: parent
                width: Math.min(420, parent.width - 40)
                spacing: 16
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120; height: 96
                    source: page.emptyPicture
                    fillMode: Image.PreserveAspectFit
                }
                CustomText { width: parent.width; text: page.emptyText; size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
            }

            ListView {
                id: list
                objectName: "reportRows"
                visible: page.area === "report"
                anchors.fill: parent
                model: visible && page.ctl ? page.ctl.rows : null
                header: page.header
                delegate: page.rowDelegate
                boundsBehavior: Flickable.DragAndOvershootBounds
                bottomMargin: 90
                property real lastY: 0
                readonly property real maxExtent: Math.max(0, contentHeight + bottomMargin - height)
                onContentYChanged: {
                    const pixels = contentY - originY
                    Controllers.scrollState().listScrolled(contentY >= lastY, pixels < 0 || pixels > maxExtent,
                                                           maxExtent - pixels > 0)
                    lastY = contentY
                    if (page.ctl)
                        page.ctl.scrolled(pixels, maxExtent)
                }
                // Rows that do not fill the view ask for more after the frame, as a scroll to the end would.
                function fill() {
                    if (visible && maxExtent <= 0 && page.ctl)
                        page.ctl.scrolled(0, maxExtent)
                }
                onMaxExtentChanged: Qt.callLater(fill)
                onCountChanged: Qt.callLater(fill)
                onVisibleChanged: Qt.callLater(fill)
                onDragEnded: if (contentY - originY < -80) page.ctl.refreshPeriod()
                footer: Item {
                    width: list.width
                    height: page.ctl && page.ctl.isLoadingMore ? 60 : 0
                    Spinner { objectName: "loadMoreSpinner"; anchors.centerIn: parent; visible: parent.height > 0 }
                }
            }

            // The report area as a picture: the header and every held row on white, built only
            // while a share captures it.
            Loader {
                id: capture
                active: false
                x: body.width + 20
                width: Math.max(360, body.width)
                sourceComponent: Rectangle {
                    color: "white"
                    width: capture.width
                    height: captured.implicitHeight
                    Column {
                        id: captured
                        width: parent.width
                        Loader { width: parent.width; sourceComponent: page.header }
                        Repeater { model: page.ctl ? page.ctl.rows : null; delegate: page.rowDelegate }
                    }
                }
            }

            Rectangle {
                objectName: "shareButton"
                visible: page.showShare && page.area === "report"
                width: 56; height: 56; radius: 28
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                color: Theme.accent
                ToolTip.visible: shareArea.containsMouse
                ToolTip.text: "Share"
                Icon { anchors.centerIn: parent; name: "share"; color: "white"; size: 24 }
                MouseArea { id: shareArea; anchors.fill: parent; hoverEnabled: true; onClicked: page.share() }
            }
        }

        PeriodBar {
            objectName: "reportPeriodBar"
            visible: page.showPeriodBar
            Layout.fillWidth: true
            period: page.ctl
            onOpenSheet: sheet.open()
            onBefore: page.ctl.stepBefore()
            onNext: page.ctl.stepNext()
        }
    }

    PeriodSheet {
        id: sheet
        // Set from script: a property named like a handler cannot be bound in the object.
        Component.onCompleted: sheet["onOpening"] = function() { page.ctl.sheetOpened() }
        onChoose: (type, name) => { sheet.close(); page.ctl.chooseFromSheet(type, name) }
    }
}
