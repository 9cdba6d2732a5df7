import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Order

// The order-name dialog of a take-away or free-table order: one required field on the cart's
// order-name input; Save (or the done key) keeps the name. Closed without a name (none, or the
// placeholder), the input is emptied and the placeholder stays.
ModalInput {
    id: dialog
    readonly property var cart: Controllers.get("OrdersController")
    readonly property bool freeTable: cart && cart.orderType === "free_table"

    title: Tr.t(freeTable ? "free_table" : "take_away")
    labelInput: Tr.t(freeTable ? "table_name" : "order_name")
    hintText: Tr.t(freeTable ? "hint_text_table_name" : "hint_text_order_name")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Component.onCompleted: text = cart ? cart.orderNameController : ""
    onChanged: (t) => { if (cart) cart.orderNameController = t }
    onSubmit: {
        if (!dialog.validate())
            return
        cart.sendOrderType()
    }
    onClosed: {
        if (cart && (cart.orderName === "" || SummaryFormat.isPlaceholderName(cart.orderName)))
            cart.orderNameController = ""
    }
}
