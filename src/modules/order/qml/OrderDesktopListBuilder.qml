import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Order

// The desktop grid cart: one row per cart line and the entry row last. Enter starts and commits
// the current cell's edit, Tab moves along the row, the arrows move the cursor; a code committed
// in the PLU cell adds its product. Every edit goes to the cart's desktop operations.
Rectangle {
    id: builder
    objectName: "orderDesktopListBuilder"
    color: "white"
    radius: 8
    clip: true
    // The frame gives the grid its share of the screen.
    implicitWidth: 0
    implicitHeight: 0

    readonly property var orders: Controllers.get("OrdersController")
    readonly property var rows: orders ? orders.gridRows : null
    readonly property alias actions: gridActions
    readonly property alias supervisor: supervisor
    readonly property alias table: grid
    readonly property alias priceAlert: priceDialogs.alert
    readonly property alias priceSignIn: priceDialogs.signIn
    readonly property string priceState: gridActions.priceListGranted
                                         ? (gridActions.priceEditGranted ? "editable" : "readonly") : "hidden"
    property int editingRow: -1
    property string editingField: ""

    function focusGrid() { grid.forceActiveFocus() }
    // The order screen itself holding the keys (the page stack focuses a page as it shows it; a
    // sheet or question over it may close with nothing to hand them back to) gives them to the
    // grid, so that what the cashier types lands in the cell the cursor frame is drawn on.
    function takeScreenFocus() {
        const w = builder.Window.window
        const holder = w ? w.activeFocusItem : null
        if (!holder || !builder.visible || typeAhead.holding)
            return
        for (let p = builder.parent; p; p = p.parent) {
            if (p === holder) {
                focusGrid()
                return
            }
            if (p.objectName === "orderView")
                return
        }
    }
    Connections {
        target: builder.Window.window
        function onActiveFocusItemChanged() { builder.takeScreenFocus() }
    }

    // Starts editing the current cell; a typed character starts it with that character as its
    // text (the cashier types a code straight into the PLU cell).
    function startEdit(typed) {
        if (!rows || rows.currentRow < 0)
            return
        if (!gridActions.mayEdit(rows.currentCell, rows.currentRow))
            return
        typedStart = typed || ""
        editingRow = rows.currentRow
        editingField = rows.currentCell
    }
    // The character that started the edit, taken by the cell's editor as it opens.
    property string typedStart: ""
    function commitEdit(text) {
        const field = editingField
        const row = editingRow
        editingRow = -1
        editingField = ""
        focusGrid()
        if (row >= 0)
            gridActions.commit(field, row, text)
    }
    function cancelEdit() {
        editingRow = -1
        editingField = ""
        focusGrid()
    }
    // The unit chooser of a line row; its choice prices the row's line for that unit.
    function openUnitChooser(row) {
        const props = gridActions.unitTapped(row)
        if (!props.product)
            return
        props.chooseAction = function (conversion) {
            gridActions.startChooseUnit(row, conversion)
            Navigator.close()
        }
        Navigator.goDialog(gridActions.unitChooser(), props)
    }
    // Moves the cursor by rows and columns over the shown cells.
    function moveCursor(dRow, dColumn) {
        if (!rows)
            return
        const fields = cells.fields
        let column = Math.max(0, fields.indexOf(rows.currentCell))
        let row = Math.max(0, rows.currentRow)
        column = (column + dColumn + fields.length) % fields.length
        row = Math.min(rows.count - 1, Math.max(0, row + dRow))
        rows.setCurrent(row, fields[column])
    }

    DesktopGridActions {
        id: gridActions
        priceListGranted: priceList.granted
        priceEditGranted: priceEdit.granted
        onPriceCheckRequested: (row, oldValue, newValue) => {
            supervisor.askForPrice(row, newValue)
            builder.priceAlert.open()
        }
    }
    AccessGate { id: priceList; aclKey: "sales.invoices.price.list" }
    AccessGate { id: priceEdit; aclKey: "sales.invoices.price.edit" }
    DesktopGridTable { id: cells; rows: builder.rows }

    SupervisorCheck {
        id: supervisor
        onSignInRequested: { builder.priceAlert.close(); builder.priceSignIn.open() }
        onApproved: builder.priceSignIn.close()
        onRefused: builder.priceSignIn.close()
    }

    Connections {
        target: builder.rows
        function onFocusRequested() { builder.focusGrid() }
        // Only the entry row left (a sale stored, the cart emptied): the cursor waits in its PLU,
        // and an edit left open on a line that has gone goes with it.
        function onCountChanged() {
            if (builder.rows.count !== 1)
                return
            if (builder.editingRow >= 0)
                builder.cancelEdit()
            builder.rows.setCurrent(0, "plu")
        }
    }

    // A scanner typing like a keyboard: its whole code, reported in place of its Enter. Its
    // characters went into whatever cell the cursor was on (or an editor the grid rebuilt while
    // the code came in): that edit is dropped, so no cell keeps any of them.
    BarcodeKeyListener {
        id: scannerKeys
        item: builder
        onScanned: (code) => {
            if (builder.editingRow >= 0)
                builder.cancelEdit()
            gridActions.scannerCode(code)
        }
    }

    Component.onCompleted: {
        gridActions.checkBarcodeCondition()
        gridActions.start()
        gridActions.loadGrid()
        focusGrid()
    }
    Component.onDestruction: gridActions.leave()

    // Column titles.
    Row {
        id: header
        objectName: "gridHeader"
        width: parent.width
        height: 44
        Repeater {
            model: cells.fields
            Rectangle {
                required property int index
                required property string modelData
                width: builder.width * cells.widthShare(index)
                height: header.height
                color: Theme.canvas
                CustomText {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    size: 14
                    weight: Font.Bold
                    color: Theme.darkText
                    maxLines: 1
                    textAlign: modelData === "qty" ? Text.AlignHCenter
                             : (modelData === "price" || modelData === "discount" || modelData === "total")
                               ? Text.AlignRight : Text.AlignLeft
                    text: modelData === "plu" ? "PLU" : modelData === "qty" ? "Qty" : modelData === "total" ? "Total"
                                                                           : Tr.t(modelData)
                }
            }
        }
    }

    // Between the pay key and checkout (the codes before it still being looked up) the keys are
    // checkout's: they are held here, the pay key among them, and no shortcut or cell takes them.
    Item {
        id: typeAhead
        objectName: "gridTypeAhead"
        readonly property bool holding: builder.orders ? builder.orders.holdingTypedAhead : false
        onHoldingChanged: {
            if (holding) {
                if (builder.editingRow >= 0)
                    builder.cancelEdit()
                forceActiveFocus()
            } else if (activeFocus && builder.visible) {
                builder.focusGrid()
            }
        }
        // Whatever takes the focus meanwhile (checkout's screen, a question) takes the keys too.
        onActiveFocusChanged: {
            if (!activeFocus && holding)
                builder.orders.setHoldingTypedAheadOff()
        }
        Keys.onShortcutOverride: (event) => { event.accepted = holding }
        Keys.onPressed: (event) => {
            if (!holding)
                return
            event.accepted = true
            if (event.key === Qt.Key_F1)
                builder.orders.typeAhead("pay")
            else if (event.key === Qt.Key_Backspace)
                builder.orders.typeAhead("\b")
            else if (event.text.length === 1 && event.text >= " " && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
                builder.orders.typeAhead(event.text)
        }
    }

    // One delegate a row, its cells laid out in it: a line added or removed builds or drops its own
    // row alone, the rows around it keep their cells as they are.
    ListView {
        id: grid
        objectName: "gridTable"
        anchors.top: header.bottom
        // Whole pixels: at a fractional height a grid scrolled to its end shifts every row by a
        // fraction of a pixel when a line is added, and the whole grid is painted again.
        height: Math.floor(parent.height - header.height)
        width: parent.width
        clip: true
        focus: true
        model: builder.rows
        keyNavigationEnabled: false
        // The cursor is the rows' own: no current row of the view, which would take the focus
        // from an open cell editor.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        readonly property var host: builder
        delegate: Row {
            id: gridRow
            required property int index
            required property var model
            width: grid.width
            height: 44
            readonly property bool cursorHere: grid.host.rows !== null && grid.host.rows.currentRow === index
            readonly property bool editedHere: grid.host.editingRow === index
            Repeater {
                model: cells.fields
                GridCell {
                    required property int index
                    required property string modelData
                    builder: grid.host
                    row: gridRow.index
                    cursorRow: gridRow.cursorHere
                    editRow: gridRow.editedHere
                    column: index
                    field: modelData
                    value: gridRow.model[modelData]
                    isBlank: gridRow.model.isBlank
                    symbol: gridRow.model.discount_symbol ? gridRow.model.discount_symbol : "%"
                    width: builder.width * cells.widthShare(index)
                    height: 44
                }
            }
        }

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                builder.startEdit()
                event.accepted = true
            } else if (event.key === Qt.Key_Tab) {
                builder.moveCursor(0, 1)
                event.accepted = true
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                builder.moveCursor(event.key === Qt.Key_Up ? -1 : 1, 0)
                event.accepted = true
            } else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                builder.moveCursor(0, event.key === Qt.Key_Left ? -1 : 1)
                event.accepted = true
            } else if (event.text.length === 1 && event.text > " "
                       && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                builder.startEdit(event.text)
                event.accepted = true
            }
        }
    }

    SupervisorDialogs {
        id: priceDialogs
        check: supervisor
        messageKey: "edit_price_verification"
        // Cancelled at the request: the cell shows the line's old price again.
        onAlertClosed: if (!supervisor.signingIn) supervisor.cancel()
        // However the sign-in closes, a result still to come is dropped; without approval the old price stays.
        onSignInClosed: supervisor.cancel()
    }
}
