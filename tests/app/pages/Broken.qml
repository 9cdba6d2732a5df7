import QtQuick

Item {
    thisPropertyDoesNotExist: 1
}
