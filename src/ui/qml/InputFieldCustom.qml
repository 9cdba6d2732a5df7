import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The one text field: outlined (or underlined), filled white, 30 of space left and right, at
// most 500 characters and no counter. Picker fields: readOnly with a suffix arrow and onTapped.
// Several lines: at least minLines high, growing to maxLines and then scrolling; `expands` fills
// the height the field is given (at most maxHeight).
Item {
    id: root
    property string text
    property string hintText
    readonly property bool multiline: maxLines > 1 || minLines > 1 || expands
    readonly property Item field: multiline ? areaField : lineField
    property var validator: null           // function(text) -> error text or "" / undefined
    property string errorText: ""
    property int maxLength: 500
    property bool obscureText: false
    property bool readOnly: false
    property int textAlign: TextInput.AlignLeft
    property real fontSize: 16
    property color textColor: Theme.darkText
    property color cursorColor: Theme.primary
    property color hintColor: Theme.hint
    property real hintFontSize: 14
    property color errorColor: Theme.error
    property color fillColor: "white"
    property bool outlined: true
    property real borderRadius: 5
    property color borderColor: Theme.lightGrey
    property color errorBorderColor: Theme.error
    property real contentPadding: 16
    property bool isDense: false
    property int minLines: 1
    property int maxLines: 1
    property bool expands: false
    property int inputMethodHints: Qt.ImhNone
    property bool capitalizeWords: false
    property real maxWidth: Number.POSITIVE_INFINITY
    property real maxHeight: 85
    property real leftPadding: 30
    property real rightPadding: 30
    property real topPadding: 0
    property real bottomPadding: 0
    property Component prefixIcon: null
    property Component suffixIcon: null
    // A formatter(oldText, newText) -> the text to keep, applied to every edit.
    property var inputFormatter: null
    // A MoneyMaskedTextController that keeps the text masked (it holds the text).
    property MoneyMaskedTextController moneyController: null

    signal changed(string text)
    signal submitted(string text)
    signal editingComplete()
    signal tapped()

    // Runs the validator as a form does; returns whether the field is valid.
    function validate() {
        const e = typeof validator === "function" ? validator(text) : ""
        errorText = e ? e : ""
        return errorText === ""
    }
    function forceActiveFocus() { field.forceActiveFocus() }

    // One edit: length limit, the caller's formatter and capitals, then the change report.
    function edited(raw, editor) {
        let t = raw
        if (t.length > maxLength)
            t = t.substring(0, maxLength)
        if (typeof inputFormatter === "function")
            t = inputFormatter(text, t)
        if (capitalizeWords)
            t = t.replace(/(^|\s)([a-z])/g, (m, s, c) => s + c.toUpperCase())
        if (moneyController) {
            moneyController.edit(t)
            t = moneyController.text
            editor.text = t
            editor.cursorPosition = moneyController.cursorPosition
            if (t !== text) {
                text = t
                changed(t)
            }
            return
        }
        if (t !== raw) {
            // What stood after the caret stays after it, whatever the formatter added before it.
            const after = raw.length - editor.cursorPosition
            editor.text = t
            editor.cursorPosition = Math.max(0, Math.min(t.length, t.length - after))
        }
        if (t === text)
            return
        text = t
        changed(t)
    }
    Connections {
        target: root.moneyController
        function onTextChanged() { root.text = root.moneyController.text }
    }
    onMoneyControllerChanged: if (moneyController) text = moneyController.text
    onTextChanged: {
        if (lineField.text !== text) lineField.text = text
        if (areaField.text !== text) areaField.text = text
    }

    readonly property real errorSpace: errorLabel.visible ? errorLabel.implicitHeight + 4 : 0
    // Lines shown: minLines up to maxLines (a maxLines below minLines counts as minLines).
    readonly property int shownLines: expands ? 1 : Math.max(minLines, Math.min(areaField.lineCount, Math.max(minLines, maxLines)))
    readonly property real naturalFrameHeight: Math.max(
        multiline ? shownLines * areaField.contentHeight / Math.max(1, areaField.lineCount) + 2 * lineField.topPadding
                  : lineField.implicitHeight,
        prefixLoader.height, suffixLoader.height)
    readonly property real frameHeight: expands
        ? Math.max(naturalFrameHeight, Math.min(maxHeight, height - topPadding - bottomPadding) - errorSpace)
        : Math.min(naturalFrameHeight, maxHeight)
    readonly property real boxHeight: Math.min(maxHeight, frameHeight + errorSpace)
    implicitWidth: Math.min(maxWidth, 320) + leftPadding + rightPadding
    // An expanding field asks for one line; the height it is given decides the rest.
    implicitHeight: topPadding + bottomPadding + Math.min(maxHeight, (expands ? naturalFrameHeight : frameHeight) + errorSpace)

    Item {
        id: box
        x: root.leftPadding
        y: root.topPadding
        width: Math.min(root.maxWidth, root.width - root.leftPadding - root.rightPadding)
        height: root.boxHeight
        clip: true

        Rectangle {
            id: frame
            objectName: "inputFrame"
            width: parent.width
            height: root.frameHeight
            color: root.fillColor
            radius: root.outlined ? root.borderRadius : 0
            border.width: root.outlined ? 1 : 0
            border.color: root.errorText !== "" ? root.errorBorderColor : root.borderColor
            // Underline form: rounded top corners, a line at the bottom.
            Rectangle {
                visible: !root.outlined
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: root.errorText !== "" ? root.errorBorderColor : root.borderColor
            }
            Loader {
                id: prefixLoader
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.prefixIcon
                active: root.prefixIcon !== null
            }
            TextField {
                id: lineField
                objectName: "inputField"
                visible: !root.multiline
                enabled: visible
                x: prefixLoader.active ? prefixLoader.width + 16 : 0
                width: parent.width - x - (suffixLoader.active ? suffixLoader.width + 12 : 0)
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: prefixLoader.active ? 4 : root.contentPadding
                rightPadding: root.contentPadding
                topPadding: root.isDense ? root.contentPadding / 2 : root.contentPadding
                bottomPadding: topPadding
                background: null
                readOnly: root.readOnly
                echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
                color: root.textColor
                selectionColor: Qt.lighter(root.cursorColor, 1.4)
                font.family: Theme.fontFamily
                font.pixelSize: root.fontSize
                font.weight: Font.DemiBold
                horizontalAlignment: root.textAlign
                inputMethodHints: root.inputMethodHints
                maximumLength: root.maxLength
                placeholderText: root.hintText
                placeholderTextColor: root.hintColor
                onTextEdited: root.edited(text, lineField)
                // A picker's value too long for its field shows its beginning, not its end.
                function showStart() { if (readOnly && !activeFocus) cursorPosition = 0 }
                onTextChanged: Qt.callLater(showStart)
                onWidthChanged: Qt.callLater(showStart)
                onAccepted: { root.submitted(text); root.editingComplete() }
                TapHandler { onTapped: root.tapped() }
            }
            // Text past the shown lines scrolls inside the frame's padding, top-aligned, following
            // the cursor.
            Flickable {
                id: areaScroll
                objectName: "inputAreaScroll"
                visible: root.multiline
                enabled: visible
                x: lineField.x
                y: lineField.topPadding
                width: lineField.width
                height: parent.height - 2 * lineField.topPadding
                contentWidth: width
                contentHeight: areaField.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                function show(r) {
                    if (r.y < contentY)
                        contentY = Math.max(0, r.y)
                    else if (r.y + r.height > contentY + height)
                        contentY = r.y + r.height - height
                }
                TextArea {
                    id: areaField
                    objectName: "inputArea"
                    width: areaScroll.width
                    height: Math.max(implicitHeight, areaScroll.height)
                    leftPadding: lineField.leftPadding
                    rightPadding: root.contentPadding
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    readOnly: root.readOnly
                    color: root.textColor
                    font: lineField.font
                    horizontalAlignment: root.textAlign
                    verticalAlignment: TextEdit.AlignTop
                    wrapMode: TextEdit.Wrap
                    placeholderText: root.hintText
                    placeholderTextColor: root.hintColor
                    onTextChanged: if (activeFocus) root.edited(text, areaField)
                    onCursorRectangleChanged: if (activeFocus) areaScroll.show(cursorRectangle)
                    TapHandler { onTapped: root.tapped() }
                }
            }
            Loader {
                id: suffixLoader
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.suffixIcon
                active: root.suffixIcon !== null
            }
        }
        CustomText {
            id: errorLabel
            objectName: "inputError"
            anchors.top: frame.bottom
            anchors.topMargin: 4
            width: parent.width
            visible: root.errorText !== ""
            text: root.errorText
            color: root.errorColor
            size: 14
            lineHeight: 1
        }
    }
}
