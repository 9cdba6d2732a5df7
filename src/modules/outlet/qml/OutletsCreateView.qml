import QtQuick
import NeltoPos.Ui
import "receipt.js" as Receipt

// "/outlets_create": the new-outlet form. The outlet controller holds the typed texts (kept over
// a cancel, forgotten by the back action), the phone, switches and format, and creates the outlet.
OutletCreateForm {
    id: page
    objectName: "outletsCreatePage"
    readonly property var c: Controllers.get("OutletsController")
    readonly property var texts: c.createTexts

    loading: !!c.isLoadingDetail
    name: texts.nameController || ""
    address: texts.addressController || ""
    note: texts.noteController || ""
    city: texts.cityController || ""
    email: texts.emailController || ""
    phone: c.phoneNumber || null
    seeMore: !!c.isSeeMore
    receipt: Receipt.stateOf(c, texts)

    onEdited: (field, text) => c.setCreateText(field, text)
    onPhoneEdited: phone => c.changePhoneNumber(phone)
    onSeeMoreToggled: c.handleSeeMore()
    onCancel: Navigator.close()
    onBack: c.clearTextEditingController()
    onSave: values => c.addOutletData(values)

    Component.onCompleted: c.simplePrinter()
}
