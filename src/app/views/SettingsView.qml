import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "SettingsView"
}
