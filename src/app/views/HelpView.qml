import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "HelpView"
}
