import QtQuick
import NeltoPos.Ui

// "Hai, " and the user's first name, and the welcome line, on the dark header band.
Column {
    id: root
    property var controller: Controllers.get("DashboardsController")
    spacing: 4
    CustomText {
        objectName: "greeting"
        width: root.width
        text: root.controller ? root.controller.greeting(root.controller.userName) : text
        color: "white"
        size: 22
        weight: Font.Bold
        maxLines: 1
        elide: Text.ElideRight
    }
    CustomText {
        width: root.width
        text: "Selamat datang di NeltoVEMO"
        color: "white"
        opacity: 0.85
        size: 14
        maxLines: 1
        elide: Text.ElideRight
    }
}
