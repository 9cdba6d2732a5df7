import QtQuick
import NeltoPos.Ui

// The daily sales of the chosen period: one column per entry of `entries` ({"date", "total_amount"}).
Item {
    id: root
    property var entries: []
    // A tap on a column shows its value (tablet and phone layouts).
    property bool tooltip: false
}
