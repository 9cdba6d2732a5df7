import QtQuick

// The star of the tour-end dialog, 200 by 200 as drawn.
Image {
    source: Qt.resolvedUrl("assets/images/star.png")
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
