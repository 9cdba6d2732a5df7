# The product menu: the phone page, the side sheet, the unit and tax sheets.
# Its C++ side: the typed fields' one wait, the menu's actions, and the product picker's live dialogs.
target_sources(pos_order_screens PRIVATE screens/menuinputs.h screens/menuinputs.cpp
    screens/productmenuactions.h screens/productmenuactions.cpp
    screens/productmenulivedialogs.h screens/productmenulivedialogs.cpp)
pos_order_qml(ShowMenuProductPortrait.qml ShowMenuProductLandscape.qml UnitConversionListBuilder.qml
    MenuUnitSheet.qml MenuProductSummary.qml MenuStepper.qml MenuStepButton.qml MenuVariants.qml
    MenuAddons.qml MenuOptions.qml)
