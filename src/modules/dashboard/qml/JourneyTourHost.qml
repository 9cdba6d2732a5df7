pragma Singleton
import QtQuick

// Where the journey card finds the tour host of the screen it is on (null while there is none).
QtObject {
    property var tour: null
}
