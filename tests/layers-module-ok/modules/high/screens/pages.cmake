# The pages (QML NeltoPos.High), made partly of low's.
qt_add_qml_module(pos_high
    URI NeltoPos.High
    VERSION 1.0
    QML_FILES qml/HighPage.qml)
target_link_libraries(pos_high PUBLIC
    Qt6::Quick # (for the pages)
    pos_low_screens pos_low_screensplugin)
