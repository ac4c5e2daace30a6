import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "ChangeTelephoneView"
}
