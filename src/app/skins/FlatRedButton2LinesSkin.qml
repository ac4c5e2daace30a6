import QtQuick
import Quorvel

// The red flat button whose label may take two lines.
FlatRedButtonSkin {
    maximumLines: 2
}
