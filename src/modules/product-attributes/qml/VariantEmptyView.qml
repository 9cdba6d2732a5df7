import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/variant_empty": invites the first variant type; its button opens the type form.
Item {
    id: page
    objectName: "variantEmptyPage"

    implicitWidth: 1280
    implicitHeight: 800

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("variant")
            centerTitle: true
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                anchors.centerIn: parent
                width: Math.min(420, parent.width - 40)
                spacing: 12
                VariantEmptyPicture { anchors.horizontalCenter: parent.horizontalCenter }
                CustomText {
                    objectName: "noVariantTitle"
                    width: parent.width
                    text: Tr.t("no_variant")
                    size: 20
                    weight: Font.Bold
                    color: Theme.primary
                    textAlign: Text.AlignHCenter
                }
                CustomText {
                    width: parent.width
                    text: Tr.t("add_variant_description")
                    size: 14
                    color: Theme.secondaryText
                    textAlign: Text.AlignHCenter
                }
            }
        }
        SingleBottomButton {
            objectName: "variantEmptyAdd"
            Layout.fillWidth: true
            text: Tr.t("add") + " " + Tr.t("variant")
            onPressed: Navigator.go("/variant_create")
        }
    }
}
