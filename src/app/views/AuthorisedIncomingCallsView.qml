import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "AuthorisedIncomingCallsView"
}
