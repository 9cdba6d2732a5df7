import QtQuick
import NeltoPos.Ui
import NeltoPos.Low

Item {}
