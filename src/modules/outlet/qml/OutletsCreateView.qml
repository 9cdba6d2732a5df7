import QtQuick
import NeltoPos.Ui
import "receipt.js" as Receipt

// "/outlets_create": the new-outlet form bound to the outlet controller, which holds its texts,
// switches and format, and creates the outlet.
OutletCreateForm {
    id: page
    objectName: "outletsCreatePage"
    readonly property var c: Controllers.get("OutletsController")

    loading: !!c.isLoadingDetail
    name: c.nameController || ""
    address: c.addressController || ""
    note: c.noteController || ""
    city: c.cityController || ""
    email: c.emailController || ""
    phone: c.phoneNumber || null
    seeMore: !!c.isSeeMore
    receipt: Receipt.stateOf(c)

    onEdited: (field, text) => { c[field] = text }
    onPhoneEdited: phone => c.changePhoneNumber(phone)
    onSeeMoreToggled: c.handleSeeMore()
    onCancel: Navigator.close()
    onBack: c.clearTextEditingController()
    onSave: values => c.addOutletData(values.name, values.address, values.phone, values.city, values.email,
                                       values.note, values.facebook, values.instagram, values.twitter,
                                       values.youtube, c.receiptFormat, c.outletNameSwitch,
                                       c.outletAddressSwitch, c.citySwitch, c.emailSwitch, c.phoneSwitch,
                                       c.facebookSwitch, c.instagramSwitch, c.twitterSwitch, c.youtubeSwitch,
                                       c.footnoteSwitch, c.companyNameSwitch, c.productCodeSwitch)

    Component.onCompleted: c.simplePrinter()
}
