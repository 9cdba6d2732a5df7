import QtQuick
import NeltoPos.Ui

// The rating: five tiles from very hard to very easy in one row that scrolls sideways; "next"
// opens the review sheet, with or without a choice (the review sheet sends only with one).
SurveySheet {
    id: sheet
    objectName: "modalRateNPS"
    wideCardWidth: 704

    Column {
        x: 24
        width: parent.width - 48
        topPadding: 40
        bottomPadding: 24
        spacing: 20
        CustomText {
            width: parent.width
            textFormat: Text.StyledText
            text: "Bagaimana pengalaman anda dalam <font color=\"#2D98DA\">menggunakan VEMO?</font>"
            size: 24
            weight: Font.Medium
            color: "#394D6F"
        }
        ListView {
            id: tiles
            objectName: "surveyRates"
            width: parent.width
            height: 130
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            model: sheet.controller ? sheet.controller.rateOptions : []
            delegate: Item {
                required property var modelData
                width: 105 + 24
                height: 130
                Rectangle {
                    objectName: "surveyRate_" + modelData.id
                    readonly property bool selected: !!sheet.controller && sheet.controller.selectedRate === modelData.id
                    x: 12
                    width: 105
                    height: 130
                    radius: 5
                    color: selected ? "#EBF5FB" : "white"
                    border.color: "#EEF2F5"
                    border.width: 1
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 8
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 52
                            height: 52
                            source: Qt.resolvedUrl(modelData.emoji)
                            fillMode: Image.PreserveAspectFit
                        }
                        CustomText {
                            width: parent.width
                            text: modelData.description
                            size: 12
                            weight: Font.DemiBold
                            color: "#394D6F"
                            textAlign: Text.AlignHCenter
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            const c = sheet.dashboards()
                            if (c)
                                c.selectedRate = modelData.id
                        }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 52
            ButtonCustom {
                objectName: "surveyNext"
                anchors.right: parent.right
                width: 140
                height: 52
                leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                text: Tr.t("next")
                fontSize: 16
                backgroundColor: "#2D98DA"
                textColor: "white"
                onClicked: {
                    const c = sheet.dashboards()
                    sheet.leave()
                    if (c)
                        c.handleModalReviewNPS()
                }
            }
        }
    }
}
