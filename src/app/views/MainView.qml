import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "MainView"
    backVisible: false
    rebuildWhenUncovered: true
}
