.pragma library

// The sample order every receipt preview shows, and the dash positions of its separators.

// Four sample items; a cell of several lines is one text joined by line breaks.
function sampleItems() {
    return [
        { name: "Mango Yogurt", modifiers: "More Fruits\nLess Ice\nPudding", quantity: "3", total: "93.000",
          modifierPrices: "11.000\n0\n10.000" },
        { name: "Lychee Yogurt", modifiers: "More cream", quantity: "1", total: "22.000", modifierPrices: "10.000" },
        { name: "Milk Tea", modifiers: "Special Cup\nLess Ice", quantity: "2", total: "44.000",
          modifierPrices: "16.000\n0" },
        { name: "Fresh Milk", modifiers: "Extra Toy\nMore Ice\nMore Sugar", quantity: "2", total: "90.000",
          modifierPrices: "24.000\n2.000\n4.000" }
    ]
}

// The item table of a host page: the name column is 220 wide, the amount column as wide as the
// host gives (85 on the edit page, 60 on the new-outlet form); the quantity column takes the rest.
function createTable(amountWidth) {
    return {
        nameWidth: 220,
        amountWidth: amountWidth,
        rows: sampleItems().map(item => ({
            name: item.name, modifiers: item.modifiers, quantity: item.quantity + "x",
            total: item.total, modifierPrices: item.modifierPrices }))
    }
}

// Where the dashes of a separator of this width start: every 12, from 0, while the start is inside.
function dashStarts(width) {
    const starts = []
    if (!isFinite(width))
        return starts
    for (let x = 0; x < width; x += 12)
        starts.push(x)
    return starts
}

// The preview's inputs: switches, format, company, phone and logo from the outlet controller, the
// typed texts from the page's holder (item table and form type are the host's).
function stateOf(c, texts) {
    const phone = c.phoneNumber
    return {
        switches: {
            logo: !!c.outletLogoSwitch, isCompanyName: !!c.companyNameSwitch, isOutletName: !!c.outletNameSwitch,
            isOutletAddress: !!c.outletAddressSwitch, isOutletCity: !!c.citySwitch, isOutletEmail: !!c.emailSwitch,
            isOutletPhone: !!c.phoneSwitch, isOutletFacebook: !!c.facebookSwitch,
            isOutletInstagram: !!c.instagramSwitch, isOutletTwitter: !!c.twitterSwitch,
            isOutletYoutube: !!c.youtubeSwitch, isOutletNote: !!c.footnoteSwitch
        },
        isSimple: !!c.isSimpleReceipt,
        isComplete: !!c.isCompleteReceipt,
        companyName: c.companyName || "",
        phoneText: phone && phone.number ? (phone.international || ((phone.dialCode || "") + phone.number)) : "",
        logoSource: c.logoFile || "",
        addFields: { name: texts.nameController || "", address: texts.addressController || "",
                     city: texts.cityController || "", email: texts.emailController || "" },
        editFields: { name: texts.settingNameController || "", address: texts.settingAddressController || "",
                      city: texts.settingCityController || "", email: texts.settingEmailController || "" },
        note: texts.noteController || "",
        facebook: texts.facebookController || "",
        instagram: texts.instagramController || "",
        twitter: texts.twitterController || "",
        youtube: texts.youtubeController || ""
    }
}
