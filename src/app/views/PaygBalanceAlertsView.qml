import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "PaygBalanceAlertsView"
}
