import QtQuick
import Quorvel

// The floor for pushing a screen: the screens' base with nothing in it.
Screen {
    objectName: "EmptyPage"
}
