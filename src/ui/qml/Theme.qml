pragma Singleton
import QtQuick

// The house palette and font: the one place screens take colours and the family from.
QtObject {
    readonly property color accent: "#2D98DA"
    readonly property color primary: "#2D98DA"
    readonly property color darkText: "#394D6F"
    readonly property color secondaryText: "#5D6D89"
    readonly property color lightGrey: "#EDEEF1"
    readonly property color pressBase: "#C9CED7"
    readonly property color danger: "#EB3B5A"
    readonly property color success: "#20BF6B"
    readonly property color warning: "#F7B731"
    readonly property color muted: "#A5AEBD"
    readonly property color subtle: "#818DA3"
    readonly property color canvas: "#F5F7F8"
    readonly property color hint: "#A5AEBD"
    readonly property color error: "#EB3B5A"
    readonly property color divider: "#EDEEF1"
    readonly property color card: "#FFFFFF"
    readonly property color pillBlue: Qt.rgba(0x53 / 255, 0xAA / 255, 0xE0 / 255, 0.10)
    readonly property color logoutBlue: "#2479AE"

    readonly property string fontFamily: "Mulish"

    // The font files of the family, loaded once the theme is first used.
    readonly property list<FontLoader> fonts: [
        FontLoader { source: "fonts/mulish-latin-400-normal.woff" },
        FontLoader { source: "fonts/mulish-latin-500-normal.woff" },
        FontLoader { source: "fonts/mulish-latin-600-normal.woff" },
        FontLoader { source: "fonts/mulish-latin-700-normal.woff" },
        FontLoader { source: "fonts/mulish-latin-800-normal.woff" }
    ]
}
