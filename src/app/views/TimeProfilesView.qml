import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "TimeProfilesView"
}
