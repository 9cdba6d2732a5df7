/*
 * Includes its own header and one of the low module's, and names a QML page from each module.
 */
#include "modules/high/high.h"
#include "modules/low/x.h"
const char *lowPage = "qrc:/qt/qml/NeltoPos/Low/LowPage.qml";
const char *ownPage = "qrc:/qt/qml/NeltoPos/High/HighPage.qml";
