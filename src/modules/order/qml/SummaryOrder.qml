import QtQuick
import NeltoPos.Ui

// Placeholder until the panel lands.
Item {
    objectName: "SummaryOrderPlaceholder"
    property bool showHeader: false
    property var customerAction: null
}
