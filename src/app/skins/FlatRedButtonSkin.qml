import QtQuick
import Quorvel

// The flat button in red: deleting actions.
FlatButtonSkin {
    chromeColor: Theme.redUp
    overColor: Theme.redOver
    downColor: Theme.redDown
}
