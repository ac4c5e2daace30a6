import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "RecurringAlertsView"
}
