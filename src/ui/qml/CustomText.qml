import QtQuick
import NeltoPos.Ui

// The text of labels, titles and values: Mulish, 16.8 in landscape and 14 in portrait unless sized.
Text {
    property real size: Device.landscape ? 16.8 : 14
    property int weight: Font.Normal
    property int textAlign: Text.AlignLeft
    property int maxLines: 0
    property bool italic: false
    property bool underline: false
    property bool lineThrough: false

    color: "black"
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.italic: italic
    font.underline: underline
    font.strikeout: lineThrough
    horizontalAlignment: textAlign
    wrapMode: Text.Wrap
    maximumLineCount: maxLines > 0 ? maxLines : 2147483647
}
