import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// Three fixed pages before sign-in, with dots, the get-started button and the sign-in link. The
// page stays beneath what it opens, so going back shows the page that was shown.
Rectangle {
    id: root
    objectName: "onboarding"
    color: "#FFFFFF"

    signal getStarted()
    signal signIn()

    property alias currentPage: swipe.currentIndex
    readonly property int pageCount: pages.length
    readonly property bool phone: Device.isPhone
    readonly property bool landscape: Device.landscape

    // Their texts are Indonesian on purpose and never translated.
    readonly property var pages: [
        { title: "Cocok untuk berbagai jenis usaha",
          body: "NeltoVEMO membantu semua bidang usaha dengan berbagai fitur yang tersedia, kasir, stok, laporan, transaksi, semua dalam satu aplikasi.",
          picture: "onboard1", whole: true },
        { title: "Fitur lengkap untuk Bisnis Anda",
          body: "Dengan fitur yang lengkap, Anda tidak perlu khawatir lagi, semua bisa serba otomatis. Pengelolaan aman, pikiran tenang. Bisnis Cuan!",
          picture: "onboard2", whole: false },
        { title: "Keamanan data yang terjamin",
          body: "Keamanan Data pribadi dan bisnis Anda terjamin, karena NeltoVEMO sudah memiliki Sertifikasi ISO 27001 : 2013 terkait keamanan Informasi.",
          picture: "onboard3", whole: false }
    ]

    function pictureOf(index) {
        const name = pages[index].picture
        return Qt.resolvedUrl("assets/images/" + (phone ? name : name.replace("onboard", "onboard_tablet")) + ".png")
    }

    // Tapping a dot scrolls to its page.
    function showPage(index) {
        swipe.currentIndex = Math.max(0, Math.min(pageCount - 1, index))
    }

    SwipeView {
        id: swipe
        objectName: "pages"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: controls.top; bottomMargin: 16 }
        clip: true

        Component.onCompleted: {
            // Page changes take 350 ms; a swipe past either end bounces back.
            contentItem.highlightMoveDuration = 350
            contentItem.boundsBehavior = Flickable.DragAndOvershootBounds
        }

        Repeater {
            model: root.pages
            delegate: Item {
                id: page
                required property int index
                required property var modelData
                objectName: "page" + (index + 1)

                // A phone held upright gives the picture twice the room of the text.
                readonly property real textShare: (root.phone && !root.landscape) ? 1 / 3 : 1 / 2

                Rectangle {
                    id: imageArea
                    color: "#F5F7F8"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: parent.height * (1 - page.textShare)
                    Image {
                        objectName: "picture"
                        anchors.fill: parent
                        source: root.pictureOf(page.index)
                        fillMode: page.modelData.whole || root.landscape ? Image.PreserveAspectFit : Image.Stretch
                        smooth: true
                        mipmap: true
                    }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; top: imageArea.bottom; topMargin: 24
                              leftMargin: 20; rightMargin: 20 }
                    spacing: 10
                    Text {
                        width: parent.width
                        text: page.modelData.title
                        color: "#394D6F"
                        font { family: Theme.fontFamily; pixelSize: 18; weight: Font.Bold }
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        text: page.modelData.body
                        color: "#A5AEBD"
                        font { family: Theme.fontFamily; pixelSize: 14; weight: Font.DemiBold }
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        lineHeight: 1.2
                    }
                }
            }
        }
    }

    Column {
        id: controls
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24 }
        spacing: 18

        Row {
            objectName: "dots"
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: root.pageCount
                delegate: Item {
                    required property int index
                    readonly property bool current: index === swipe.currentIndex
                    objectName: "dot" + (index + 1)
                    width: (current ? 18 : 6) + 6
                    height: 16
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.current ? 18 : 6
                        height: 6
                        radius: 3
                        color: parent.current ? "#2D98DA" : "#D5EAF7"
                        Behavior on width { NumberAnimation { duration: 350; easing.type: Easing.InQuad } }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.showPage(parent.index) }
                }
            }
        }

        Rectangle {
            objectName: "getStarted"
            anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
            height: 48
            radius: 5
            color: getStartedArea.pressed ? Qt.darker("#2D98DA", 1.1) : "#2D98DA"
            Text {
                anchors.centerIn: parent
                text: Tr.t("get_started_with_vemo")
                color: "#FFFFFF"
                font { family: Theme.fontFamily; pixelSize: 16; weight: Font.Bold }
            }
            MouseArea { id: getStartedArea; anchors.fill: parent; onClicked: root.getStarted() }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                text: Tr.t("already_have_account")
                color: "#A5AEBD"
                font { family: Theme.fontFamily; pixelSize: 14; weight: Font.DemiBold }
            }
            Text {
                objectName: "signinLink"
                text: Tr.t("signin")
                color: "#2D98DA"
                font { family: Theme.fontFamily; pixelSize: 14; weight: Font.Bold }
                MouseArea { anchors.fill: parent; onClicked: root.signIn() }
            }
        }
    }
}
