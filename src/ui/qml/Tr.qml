pragma Singleton
import QtQuick
import NeltoPos.Ui

// Translation for bindings: Tr.t("save") is re-evaluated when the language changes.
QtObject {
    readonly property string language: LangState.language

    function t(key, args) {
        // Reading `language` here makes every binding that calls t() depend on it.
        return language.length >= 0 ? LangState.text(key, args === undefined ? [] : args) : key
    }
}
