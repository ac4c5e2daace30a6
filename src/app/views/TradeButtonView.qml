import QtQuick
import Quorvel

PlaceholderScreen {
    objectName: "TradeButtonView"
}
