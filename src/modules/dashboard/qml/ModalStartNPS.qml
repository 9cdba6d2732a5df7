import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The survey's invitation: "Isi Sekarang" goes on to the rating sheet.
SurveySheet {
    id: sheet
    objectName: "modalStartNPS"
    wideCardWidth: 507
    showClose: false

    Column {
        x: 24
        width: parent.width - 48
        topPadding: 32
        bottomPadding: 24
        spacing: 12
        CustomText {
            width: parent.width
            text: "Ayo isi form kuisioner untuk membantu pengembangan VEMO"
            size: 24
            weight: Font.Bold
            color: "#394D6F"
        }
        CustomText {
            width: parent.width
            text: "Bagaimana pengalaman Anda selama menggunakan VEMO?"
            size: 14
            weight: Font.DemiBold
            color: "#5D6D89"
        }
        CustomText {
            width: parent.width
            text: "Ayo isi kuisioner sehingga kami bisa melakukan pengembangan yang lebih baik."
            size: 14
            weight: Font.DemiBold
            color: "#5D6D89"
        }
        Item { width: 1; height: 8 }
        ButtonCustom {
            objectName: "surveyStart"
            width: parent.width
            height: 52
            leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
            text: "Isi Sekarang"
            fontSize: 17
            backgroundColor: "#2D98DA"
            textColor: "white"
            onClicked: {
                const c = sheet.dashboards()
                sheet.leave()
                if (c)
                    c.handleModalRateNPS()
            }
        }
    }
}
