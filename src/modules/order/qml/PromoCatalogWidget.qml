import QtQuick
import NeltoPos.Ui

// Placeholder until the panel lands.
Item {
    objectName: "PromoCatalogWidgetPlaceholder"
    property bool showHeader: false
    property var customerAction: null
}
