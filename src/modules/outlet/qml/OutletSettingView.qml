import QtQuick
import NeltoPos.Ui
import "receipt.js" as Receipt

// "/setting_outlets": the outlet of the route's argument edited through the outlet controller,
// which loads it, holds the texts and switches and saves them.
OutletSettingForm {
    id: page
    objectName: "outletSettingPage"
    readonly property var c: Controllers.get("OutletsController")
    readonly property var outlet: Navigator.currentArgument || ({})
    property bool filled: false

    loading: !!c.isLoadingDetail
    saving: !!c.isSaving
    name: c.settingNameController || ""
    address: c.settingAddressController || ""
    city: c.settingCityController || ""
    email: c.settingEmailController || ""
    note: c.noteController || ""
    facebook: c.facebookController || ""
    instagram: c.instagramController || ""
    twitter: c.twitterController || ""
    youtube: c.youtubeController || ""
    phone: c.phoneNumber || null
    seeMore: !!c.isSeeMore
    switches: {
        const s = Receipt.stateOf(c).switches
        s.isProductCode = !!c.productCodeSwitch
        return s
    }
    receipt: Receipt.stateOf(c)

    // Once the outlet is read: the logo switch from the outlet's setting, the texts from what was loaded.
    function fill() {
        if (filled)
            return
        filled = true
        const setting = outlet.setting || {}
        c.switchOutletLogo(setting.is_print_profile_image === true || setting.is_print_profile_image === "true")
        c.settingNameController = outlet.name || ""
        c.settingAddressController = c.outletAddress || ""
        c.settingCityController = c.outletCity || ""
        c.settingEmailController = c.outletEmail || ""
        c.noteController = c.outletNote || ""
        c.facebookController = c.outletFacebook || ""
        c.instagramController = c.outletInstagram || ""
        c.twitterController = c.outletTwitter || ""
        c.youtubeController = c.outletYoutube || ""
    }

    function goBack() {
        c.outletReceipt = ""
        c.load(10)
        autovalidate = false
        Navigator.close()
    }

    Connections {
        target: page.c
        function onIsLoadingDetailChanged() { if (!page.c.isLoadingDetail) page.fill() }
    }

    onEdited: (field, text) => { c[field] = text }
    onPhoneEdited: phone => c.changePhoneNumber(phone)
    onSeeMoreToggled: c.handleSeeMore()
    onSwitchToggled: (operation, on) => c[operation](on)
    onCancel: Navigator.close()
    onBack: goBack()
    onSave: values => c.updateOutletData(outlet.id, outlet.code, values.name, values.address, values.city,
                                         values.email, values.note, values.facebook, values.instagram,
                                         values.twitter, values.youtube, values.phone, c.receiptFormat,
                                         c.outletLogoSwitch, c.outletNameSwitch, c.outletAddressSwitch,
                                         c.citySwitch, c.emailSwitch, c.phoneSwitch, c.facebookSwitch,
                                         c.instagramSwitch, c.twitterSwitch, c.youtubeSwitch, c.footnoteSwitch,
                                         c.companyNameSwitch, c.productCodeSwitch)

    Component.onCompleted: c.getOutletData(outlet)
}
