# The restaurant's floor plan: its views, the table tiles and the option, edit and delete sheets.
pos_order_qml(TableBody.qml TableManagementLandscape.qml TableManagementMobile.qml TableTile.qml ModalOption.qml
    ModalCreateTable.qml TableDeleteDialog.qml)
qt_target_qml_sources(pos_order_screens RESOURCES assets/images/table.png assets/images/table@2x.png
    assets/images/table_not_available.png assets/images/table_not_available@2x.png assets/images/add_table_icon.png
    assets/images/add_table_icon@2x.png assets/images/global_empty_state.png assets/images/global_empty_state@2x.png)
# The table view's tap on a table.
target_sources(pos_order_screens PRIVATE screens/tablechoice.h screens/tablechoice.cpp)
