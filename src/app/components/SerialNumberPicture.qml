pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

// Where the serial number is found: the controller's enclosure with its
// rating label, the S/N line ringed. Drawn to the width it is given.
// The label's texts are what the device itself has printed on it: never
// translated, only the caption is.
Item {
    id: root

    readonly property real u: width / 300
    // Height over width, for layouts that size the picture by its width.
    readonly property real aspect: implicitHeight / implicitWidth

    implicitWidth: 300
    implicitHeight: 230
    height: width * 230 / 300

    // Enclosure with its aerial and status lamp.
    Rectangle {
        id: aerial
        x: 238 * root.u; y: 4 * root.u
        width: 10 * root.u; height: 40 * root.u
        radius: 4 * root.u
        color: Theme.pictureAerial
    }
    Rectangle {
        id: box
        x: 14 * root.u; y: 30 * root.u
        width: 250 * root.u; height: 190 * root.u
        radius: 14 * root.u
        color: Theme.pictureCase
        border.color: Theme.pictureCaseEdge
        border.width: Math.max(1, 2 * root.u)

        Rectangle {
            x: 18 * root.u; y: 14 * root.u
            width: 10 * root.u; height: 10 * root.u; radius: width / 2
            color: Theme.pictureLamp
        }
        Text {
            x: 34 * root.u; y: 10 * root.u
            text: "GSM"
            color: Theme.pictureInk
            font.pixelSize: 13 * root.u
            font.bold: true
        }
        // Screw heads in the corners.
        Repeater {
            model: [[10, 166], [226, 166], [226, 10]]
            Rectangle {
                required property var modelData
                x: modelData[0] * root.u; y: modelData[1] * root.u
                width: 12 * root.u; height: 12 * root.u; radius: width / 2
                color: Theme.pictureScrew
                border.color: Theme.pictureCaseEdge
                border.width: 1
            }
        }

        // The label stuck on the front.
        Rectangle {
            id: label
            x: 24 * root.u; y: 40 * root.u
            width: 200 * root.u; height: 124 * root.u
            radius: 4 * root.u
            color: Theme.pictureLabel
            border.color: Theme.pictureLabelEdge
            border.width: 1

            Column {
                x: 10 * root.u; y: 8 * root.u
                spacing: 3 * root.u
                Text {
                    text: "GSM DOOR / GATE CONTROLLER"
                    color: Theme.pictureLabelText
                    font.pixelSize: 9.5 * root.u
                    font.bold: true
                }
                Text {
                    text: "12-24 V AC/DC   3 RELAYS"
                    color: Theme.pictureLabelMuted
                    font.pixelSize: 8.5 * root.u
                }
                // A bar code, as such labels carry.
                Row {
                    spacing: 1.6 * root.u
                    Repeater {
                        model: [2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 1, 3, 2, 1, 2, 1, 3, 1, 1, 2, 1, 3, 2, 1]
                        Rectangle {
                            required property real modelData
                            width: modelData * 1.4 * root.u
                            height: 26 * root.u
                            color: Theme.pictureLabelText
                        }
                    }
                }
            }

            Rectangle {
                id: serialRing
                x: 6 * root.u; y: 80 * root.u
                width: 128 * root.u; height: 34 * root.u
                radius: height / 2
                color: Theme.pictureRing
                border.color: Theme.pictureRingEdge
                border.width: Math.max(2, 3 * root.u)
                Text {
                    anchors.centerIn: parent
                    text: "S/N 820123"
                    color: Theme.pictureLabelText
                    font.pixelSize: 15 * root.u
                    font.bold: true
                    font.family: "monospace"
                }
            }
        }
    }

    // Pointer from the caption to the ringed line.
    Rectangle {
        x: 172 * root.u; y: 165.5 * root.u
        width: 26 * root.u; height: Math.max(2, 3 * root.u)
        color: Theme.pictureRingEdge
    }
    Rectangle {
        x: 196 * root.u; y: 152 * root.u
        width: 100 * root.u; height: 30 * root.u
        radius: 6 * root.u
        color: Theme.pictureRingEdge
        Text {
            anchors.centerIn: parent
            text: qsTr("Serial number")
            color: Theme.pictureCaptionText
            font.pixelSize: 12 * root.u
            font.bold: true
        }
    }
}
