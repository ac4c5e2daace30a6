import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "ChangePinsView"
}
