import QtQuick
import NeltoPos.Ui
import "receipt.js" as Receipt

// "/setting_outlets": the outlet of the route's argument edited through the outlet controller,
// which loads it, holds the phone, switches and format and saves them; the page holds the texts.
OutletSettingForm {
    id: page
    objectName: "outletSettingPage"
    readonly property var c: Controllers.get("OutletsController")
    readonly property var outlet: Navigator.currentArgument || ({})
    readonly property OutletFormTexts texts: OutletFormTexts {}
    property bool filled: false
    // After a failed read (its message already shown) the fields stay empty and nothing can be
    // saved over the outlet that was not read.
    property bool readFailed: false

    loading: !filled && !readFailed
    saving: !!c.isSaving
    saveEnabled: !readFailed
    name: texts.settingNameController
    address: texts.settingAddressController
    city: texts.settingCityController
    email: texts.settingEmailController
    note: texts.noteController
    facebook: texts.facebookController
    instagram: texts.instagramController
    twitter: texts.twitterController
    youtube: texts.youtubeController
    phone: c.phoneNumber || null
    seeMore: !!c.isSeeMore
    switches: {
        const s = Receipt.stateOf(c, texts).switches
        s.isProductCode = !!c.productCodeSwitch
        return s
    }
    receipt: Receipt.stateOf(c, texts)

    // Once this page's outlet is read: the logo switch from its setting, the texts from what was loaded.
    function fill() {
        const loaded = c.detailOutlet
        if (filled || c.isLoadingDetail || !loaded || loaded.id !== outlet.id)
            return
        filled = true
        const setting = loaded.setting || {}
        c.switchOutletLogo(setting.is_print_profile_image === true || setting.is_print_profile_image === "true")
        texts.settingNameController = loaded.name || ""
        texts.settingAddressController = c.outletAddress || ""
        texts.settingCityController = c.outletCity || ""
        texts.settingEmailController = c.outletEmail || ""
        texts.noteController = c.outletNote || ""
        texts.facebookController = c.outletFacebook || ""
        texts.instagramController = c.outletInstagram || ""
        texts.twitterController = c.outletTwitter || ""
        texts.youtubeController = c.outletYoutube || ""
    }

    function goBack() {
        c.clearOutletReceipt()
        c.load(10)
        autovalidate = false
        Navigator.close()
    }

    Connections {
        target: page.c
        function onOutletsDetailChanged() { page.fill() }
        function onOutletReadFailed(id) { if (!page.filled && id === page.outlet.id) page.readFailed = true }
    }

    onEdited: (field, text) => { texts[field] = text }
    onPhoneEdited: phone => c.changePhoneNumber(phone)
    onSeeMoreToggled: c.handleSeeMore()
    onSwitchToggled: (operation, on) => c[operation](on)
    onCancel: Navigator.close()
    onBack: goBack()
    onSave: values => c.updateOutletData(Object.assign({ id: outlet.id, code: (c.detailOutlet || {}).code || outlet.code }, values))

    Component.onCompleted: c.startGetOutletData(outlet)
}
