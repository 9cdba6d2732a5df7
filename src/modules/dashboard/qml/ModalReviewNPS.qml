import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The written review and the send. "Kembali" returns to the rating (the choice stays); "Kirim
// Jawaban" needs a rating. On a screen wider than high the content stands to the right and the
// buttons side by side; otherwise it is centred and the buttons stacked.
SurveySheet {
    id: sheet
    objectName: "modalReviewNPS"
    wideCardWidth: 704
    readonly property bool sending: controller ? controller.isSendingReview : false

    Connections {
        target: sheet.controller
        ignoreUnknownSignals: true
        function onCloseSurveySheet() { sheet.leave() }
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48
        topPadding: 40
        bottomPadding: 24
        spacing: 20
        CustomText {
            width: parent.width
            textFormat: Text.StyledText
            text: "Apa <font color=\"#2D98DA\">aspek yang dapat ditingkatkan </font>dari Aplikasi NeltoVEMO atau masalah yang pernah Anda hadapi saat menggunakannya?"
            size: 24
            weight: Font.Medium
            color: "#394D6F"
            textAlign: sheet.wide ? Text.AlignRight : Text.AlignHCenter
        }
        InputFieldCustom {
            id: field
            objectName: "surveyReview"
            width: parent.width
            leftPadding: 0
            rightPadding: 0
            hintText: "Jawaban anda dapat membantu kami dalam meningkatkan Nelto VEMO ..."
            expands: true
            height: 142
            maxHeight: 142
            maxLength: 500
            capitalizeWords: true
            Component.onCompleted: text = sheet.controller ? sheet.controller.review : ""
            onChanged: (t) => { const c = sheet.dashboards(); if (c) c.onChangeReview(t) }
        }
        GridLayout {
            objectName: "surveyButtons"
            anchors.right: sheet.wide ? parent.right : undefined
            anchors.horizontalCenter: sheet.wide ? undefined : parent.horizontalCenter
            columns: sheet.wide ? 2 : 1
            rowSpacing: 12
            columnSpacing: 12
            ButtonCustom {
                objectName: "surveyBack"
                Layout.preferredWidth: 140
                Layout.fillWidth: false
                Layout.preferredHeight: 52
                leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                borderRadius: 4
                outlined: true
                borderColor: "#2D98DA"
                textColor: "#2D98DA"
                text: "Kembali"
                fontSize: 16
                isLoading: sheet.sending
                onClicked: {
                    const c = sheet.dashboards()
                    sheet.leave()
                    if (c)
                        c.handleModalRateNPS()
                }
            }
            ButtonCustom {
                objectName: "surveySend"
                Layout.preferredWidth: 140
                Layout.fillWidth: false
                Layout.preferredHeight: 52
                leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                borderRadius: 4
                backgroundColor: "#2D98DA"
                textColor: "white"
                text: "Kirim Jawaban"
                fontSize: 16
                enabled: sheet.controller ? sheet.controller.canSendReview : false
                isLoading: sheet.sending
                onClicked: { const c = sheet.dashboards(); if (c) c.postNPS() }
            }
        }
    }
}
