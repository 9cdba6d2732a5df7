import QtQuick

// The product logo, 131 by 32 as drawn; a narrow bar gives it less width and it keeps its proportions.
Image {
    source: Qt.resolvedUrl("assets/Nelto-Vemo.png")
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
