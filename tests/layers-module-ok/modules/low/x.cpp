/*
 * Includes its own header and names a page under its own module's QML path.
 */
#include "modules/low/x.h"
const char *page = "qrc:/qt/qml/NeltoPos/Low/LowPage.qml";
