import QtQuick
import NeltoPos.Ui
import NeltoPos.High

HighPanel {}
