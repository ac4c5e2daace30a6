import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "RenameRelaysView"
}
