import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "AuxTriggeredAlertsView"
}
