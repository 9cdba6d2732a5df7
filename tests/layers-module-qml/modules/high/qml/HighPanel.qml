import QtQuick
import NeltoPos.Low

Item {}
