import QtQuick
import Quorvel

// The green flat button whose label may take two lines.
FlatGreenButtonSkin {
    maximumLines: 2
}
