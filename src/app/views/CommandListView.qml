import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "CommandListView"
}
