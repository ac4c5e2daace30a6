import QtQuick
import Quorvel

// The flat button in green: the app's go-ahead actions.
FlatButtonSkin {
    chromeColor: Theme.greenUp
    overColor: Theme.greenOver
    downColor: Theme.greenDown
}
