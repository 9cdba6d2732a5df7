// Names a page under the High QML path from the low module, without including anything.
const char *page = "qrc:/qt/qml/NeltoPos/High/HighPage.qml";
