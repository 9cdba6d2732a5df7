import QtQuick
import QtCharts
import NeltoPos.Ui

// The daily sales of the chosen period: one column per entry of `entries` ({"date", "total_amount"}),
// at its day on a date axis, over a value axis from 0 in compact currency. Without entries the
// empty picture and text, and the "Create New Transaction" button when `showCreateButton`.
Item {
    id: root
    objectName: "dailySalesChart"
    property var entries: []
    // A tap on a column shows its value (tablet and phone layouts).
    property bool tooltip: false
    // The height the chart takes; 0 lets it take its natural height.
    property real chartHeight: 0
    property bool showCreateButton: false
    signal createTransaction()

    readonly property bool empty: columns.length === 0
    readonly property string symbol: KitRules.symbol

    // The columns as drawn: day (ms, UTC midnight), the day's key and its amount; a day without an
    // amount keeps its place on the axis but has no column.
    readonly property var columns: {
        const out = []
        const list = root.entries || []
        for (let i = 0; i < list.length; ++i) {
            const day = root.dayValue(list[i].date)
            if (isNaN(day))
                continue
            const amount = list[i].total_amount
            out.push({ "x": day, "date": String(list[i].date), "value": (amount === null || amount === undefined) ? null : Number(amount) })
        }
        return out
    }
    readonly property var valueTicks: root.ticksFor(root.columns)
    readonly property var valueLabels: valueTicks.map(v => root.compactCurrency(v, root.symbol))
    readonly property var dayLabels: root.dayTicks(root.columns)
    // The tapped column's value as shown, empty while none is tapped.
    property string tooltipText: ""

    readonly property real naturalHeight: empty ? emptyState.implicitHeight : 260
    implicitHeight: chartHeight > 0 ? chartHeight : naturalHeight

    readonly property real dayMs: 24 * 3600 * 1000

    function dayValue(key) {
        const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(String(key))
        return m ? Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : NaN
    }

    // Compact currency of the English locale: below a thousand the whole figure, above it K, M, B or
    // T with at most two significant digits below 100 (1.2K, 12K, 120K); a symbol ending in a letter
    // is set apart by a blank ("Rp 1.5M", "$1.5M").
    function compactCurrency(value, symbol) {
        const units = [["T", 1e12], ["B", 1e9], ["M", 1e6], ["K", 1e3]]
        const sign = value < 0 ? "-" : ""
        let v = Math.abs(value)
        let suffix = ""
        for (let i = 0; i < units.length; ++i) {
            if (v >= units[i][1] * 0.9995) {
                v = v / units[i][1]
                suffix = units[i][0]
                break
            }
        }
        let figure
        if (suffix === "")
            figure = String(Math.round(v))
        else if (v < 100)
            figure = String(Number(v.toPrecision(2)))
        else
            figure = String(Math.round(v))
        const gap = symbol !== "" && /[A-Za-z.]$/.test(symbol) ? " " : ""
        return sign + symbol + gap + figure + suffix
    }

    // Five steps of 1, 2 or 5 times a power of ten from 0 past the highest column.
    function ticksFor(list) {
        let top = 0
        for (let i = 0; i < list.length; ++i)
            if (list[i].value !== null && list[i].value > top)
                top = list[i].value
        if (top <= 0)
            top = 1000
        const rough = top / 5
        const power = Math.pow(10, Math.floor(Math.log10(rough)))
        let step = power
        for (const f of [1, 2, 5, 10]) {
            if (f * power >= rough) {
                step = f * power
                break
            }
        }
        const out = []
        for (let v = 0; v < top + step * 0.999; v += step)
            out.push(Math.round(v))
        if (out.length < 2)
            out.push(step)
        return out
    }

    // The days labelled on the date axis: every day of a short period, else an even spread of at
    // most eight, always on whole days.
    function dayTicks(list) {
        if (list.length === 0)
            return []
        const first = list[0].x
        let last = first
        for (let i = 0; i < list.length; ++i)
            last = Math.max(last, list[i].x)
        const days = Math.round((last - first) / root.dayMs)
        const every = Math.max(1, Math.ceil((days + 1) / 8))
        const out = []
        for (let d = 0; d <= days; d += every) {
            const t = first + d * root.dayMs
            const date = new Date(t)
            out.push({ "x": t, "label": Qt.locale("en_US").monthName(date.getUTCMonth(), Locale.ShortFormat) + " " + date.getUTCDate() })
        }
        return out
    }

    function rebuild() {
        root.tooltipText = ""
        if (!chartLoader.item)
            return
        chartLoader.item.fill()
    }
    onColumnsChanged: rebuild()
    onSymbolChanged: rebuild()

    Loader {
        id: chartLoader
        // A chart is made only when there is something to draw (it needs the widgets application).
        active: !root.empty
        anchors.fill: parent
        sourceComponent: chartComponent
        onLoaded: root.rebuild()
    }

    Component {
        id: chartComponent
        ChartView {
            id: chart
            objectName: "dailySalesChartView"
            antialiasing: true
            legend.visible: false
            backgroundColor: "transparent"
            backgroundRoundness: 0
            margins { left: 0; right: 0; top: 8; bottom: 0 }
            readonly property alias dayAxis: xAxis
            readonly property alias valueAxis: yAxis

            function fill() {
                // A copy of the labels: removing shortens the axis's own list.
                for (const l of Array.from(xAxis.categoriesLabels))
                    xAxis.remove(l)
                for (const l of Array.from(yAxis.categoriesLabels))
                    yAxis.remove(l)
                upper.clear()
                const cols = root.columns
                const half = root.dayMs * 0.3
                if (cols.length === 0)
                    return
                let first = cols[0].x
                let last = first
                for (const c of cols) {
                    first = Math.min(first, c.x)
                    last = Math.max(last, c.x)
                }
                // A short period still spans a week, so a single day stays a column.
                const days = Math.round((last - first) / root.dayMs) + 1
                const pad = root.dayMs * (0.6 + Math.max(0, (7 - days) / 2))
                xAxis.min = first - pad
                xAxis.max = last + pad
                // Worked out from the columns here: the derived properties may not have followed yet.
                for (const t of root.dayTicks(cols))
                    xAxis.append(t.label, t.x)
                const ticks = root.ticksFor(cols)
                yAxis.min = 0
                yAxis.max = ticks[ticks.length - 1]
                for (const v of ticks)
                    yAxis.append(root.compactCurrency(v, root.symbol), v)
                // The columns as one skyline: up, across and down again at each day.
                const sorted = cols.filter(c => c.value !== null).sort((a, b) => a.x - b.x)
                upper.append(xAxis.min, 0)
                for (const c of sorted) {
                    upper.append(c.x - half, 0)
                    upper.append(c.x - half, c.value)
                    upper.append(c.x + half, c.value)
                    upper.append(c.x + half, 0)
                }
                upper.append(xAxis.max, 0)
            }

            CategoryAxis {
                id: xAxis
                labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
                gridVisible: false
                lineVisible: true
                labelsColor: Theme.secondaryText
                labelsFont.pixelSize: 10
                labelsFont.family: Theme.fontFamily
            }
            CategoryAxis {
                id: yAxis
                labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
                lineVisible: false
                gridLineColor: Theme.lightGrey
                labelsColor: Theme.secondaryText
                labelsFont.pixelSize: 8
                labelsFont.family: Theme.fontFamily
            }
            AreaSeries {
                id: area
                axisX: xAxis
                axisY: yAxis
                color: Theme.primary
                borderWidth: 0
                upperSeries: LineSeries { id: upper }
                onClicked: (point) => {
                    if (!root.tooltip)
                        return
                    const half = root.dayMs * 0.3
                    const hit = root.columns.find(c => c.value !== null && Math.abs(point.x - c.x) <= half)
                    if (!hit) {
                        root.tooltipText = ""
                        return
                    }
                    root.tooltipText = KitRules.money(hit.value, KitRules.symbol, KitRules.digits)
                    const at = chart.mapToPosition(Qt.point(hit.x, hit.value), area)
                    tip.x = Math.max(0, Math.min(chart.width - tip.width, at.x - tip.width / 2))
                    tip.y = Math.max(0, at.y - tip.height - 6)
                }
            }
            Rectangle {
                id: tip
                objectName: "dailySalesTooltip"
                visible: root.tooltipText !== ""
                width: tipText.implicitWidth + 16
                height: tipText.implicitHeight + 8
                radius: 4
                color: Theme.darkText
                CustomText {
                    id: tipText
                    anchors.centerIn: parent
                    text: root.tooltipText
                    color: "white"
                    size: 12
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Item {
        id: emptyState
        objectName: "dailySalesEmpty"
        visible: root.empty
        anchors.fill: parent
        implicitHeight: emptyColumn.implicitHeight + (root.showCreateButton ? createButton.implicitHeight : 0) + 24
        Column {
            id: emptyColumn
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: root.chartHeight > 0 && !root.showCreateButton
                               ? Math.max(12, (parent.height - implicitHeight) / 2) : 24
            width: Math.min(parent.width - 32, 420)
            spacing: 12
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Qt.resolvedUrl("assets/images/empty_chart.png")
                width: 90
                height: 110
                fillMode: Image.PreserveAspectFit
            }
            CustomText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "You don’t have Sales data this Year, change the filter or add new transaction data."
                color: Theme.secondaryText
                size: 14
            }
        }
        ButtonCustom {
            id: createButton
            objectName: "createNewTransaction"
            visible: root.showCreateButton
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 360)
            text: "Create New Transaction"
            onClicked: root.createTransaction()
        }
    }
}
