import QtQml

// The texts typed into an outlet form, held by the page that shows it: the form reports each edit
// by the field's name and the receipt preview reads them back.
QtObject {
    property string nameController: ""
    property string addressController: ""
    property string noteController: ""
    property string cityController: ""
    property string emailController: ""
    property string settingNameController: ""
    property string settingAddressController: ""
    property string settingCityController: ""
    property string settingEmailController: ""
    property string facebookController: ""
    property string instagramController: ""
    property string twitterController: ""
    property string youtubeController: ""
}
