import QtQuick
import Quorvel

// The pictograms of the feature menu, drawn from rectangles on a 32-unit
// grid so they stay crisp at any density. `ink` draws, `paper` cuts holes.
Item {
    id: root

    property string kind: ""
    property color ink: Theme.menuInk
    property color paper: Theme.accent
    readonly property real u: width / 32

    implicitWidth: 32
    implicitHeight: 32

    // Call buttons: a call panel with two rows of three buttons.
    Rectangle {
        visible: root.kind === "callButtons"
        x: 6 * root.u; y: 1 * root.u
        width: 20 * root.u; height: 30 * root.u
        radius: 3 * root.u
        color: "transparent"
        border.color: root.ink
        border.width: 2.5 * root.u
        Rectangle {
            x: 4 * root.u; y: 4 * root.u
            width: 12 * root.u; height: 6 * root.u
            radius: 1 * root.u
            color: root.ink
        }
        Grid {
            x: 4 * root.u; y: 13 * root.u
            columns: 2
            spacing: 4 * root.u
            Repeater {
                model: 4
                Rectangle { width: 4 * root.u; height: 4 * root.u; radius: width / 2; color: root.ink }
            }
        }
    }

    // PIN codes: a keypad.
    Grid {
        visible: root.kind === "pins"
        x: 5 * root.u; y: 1 * root.u
        columns: 3
        spacing: 2.5 * root.u
        Repeater {
            model: 12
            Rectangle {
                width: 5.7 * root.u; height: 5.7 * root.u
                radius: 1.2 * root.u
                color: root.ink
                opacity: index === 9 || index === 11 ? 0.55 : 1
            }
        }
    }

    // Authorised calls: a phone with a tick on its screen.
    Rectangle {
        visible: root.kind === "authorised"
        x: 8 * root.u; y: 1 * root.u
        width: 16 * root.u; height: 30 * root.u
        radius: 3 * root.u
        color: root.ink
        Rectangle {
            x: 2 * root.u; y: 4 * root.u
            width: 12 * root.u; height: 20 * root.u
            color: root.paper
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26 * root.u
            width: 3 * root.u; height: 3 * root.u; radius: width / 2
            color: root.paper
        }
        // The tick.
        Rectangle {
            x: 3.6 * root.u; y: 14 * root.u
            width: 5 * root.u; height: 2.4 * root.u
            rotation: 45
            transformOrigin: Item.Left
            color: root.ink
            antialiasing: true
        }
        Rectangle {
            x: 6.3 * root.u; y: 17.2 * root.u
            width: 8 * root.u; height: 2.4 * root.u
            rotation: -55
            transformOrigin: Item.Left
            color: root.ink
            antialiasing: true
        }
    }

    // Time profiles: a clock.
    Rectangle {
        visible: root.kind === "profiles"
        x: 2 * root.u; y: 2 * root.u
        width: 28 * root.u; height: 28 * root.u
        radius: width / 2
        color: "transparent"
        border.color: root.ink
        border.width: 3 * root.u
        Rectangle {
            x: 12.75 * root.u; y: 6 * root.u
            width: 2.5 * root.u; height: 8.5 * root.u
            radius: 1 * root.u
            color: root.ink
        }
        Rectangle {
            x: 13 * root.u; y: 12.75 * root.u
            width: 8 * root.u; height: 2.5 * root.u
            radius: 1 * root.u
            color: root.ink
        }
    }

    // Trade button: a round push button marked T.
    Rectangle {
        visible: root.kind === "trade"
        x: 2 * root.u; y: 2 * root.u
        width: 28 * root.u; height: 28 * root.u
        radius: width / 2
        color: "transparent"
        border.color: root.ink
        border.width: 2.5 * root.u
        Rectangle {
            anchors.centerIn: parent
            width: 19 * root.u; height: 19 * root.u
            radius: width / 2
            color: root.ink
            Text {
                anchors.centerIn: parent
                text: "T"
                color: root.paper
                font.pixelSize: 14 * root.u
                font.bold: true
            }
        }
    }

    // Aux triggered alerts: a bell.
    Item {
        visible: root.kind === "auxAlerts"
        anchors.fill: parent
        Rectangle {
            x: 14 * root.u; y: 1 * root.u
            width: 4 * root.u; height: 5 * root.u; radius: 2 * root.u
            color: root.ink
        }
        Rectangle {
            x: 7 * root.u; y: 4 * root.u
            width: 18 * root.u; height: 22 * root.u
            radius: 9 * root.u
            color: root.ink
        }
        Rectangle {
            x: 3 * root.u; y: 19 * root.u
            width: 26 * root.u; height: 5 * root.u
            radius: 2.5 * root.u
            color: root.ink
        }
        Rectangle {
            x: 12.5 * root.u; y: 25 * root.u
            width: 7 * root.u; height: 6 * root.u
            radius: 3.5 * root.u
            color: root.ink
        }
    }

    // Recurring alerts: a calendar page.
    Rectangle {
        visible: root.kind === "recurring"
        x: 2 * root.u; y: 4 * root.u
        width: 28 * root.u; height: 26 * root.u
        radius: 3 * root.u
        color: root.ink
        Rectangle {
            x: 2.5 * root.u; y: 8 * root.u
            width: 23 * root.u; height: 15.5 * root.u
            color: root.paper
            Grid {
                x: 2 * root.u; y: 2 * root.u
                columns: 4
                spacing: 2 * root.u
                Repeater {
                    model: 8
                    Rectangle {
                        width: 3.5 * root.u; height: 3.5 * root.u
                        color: root.ink
                        opacity: index === 6 ? 1 : 0.6
                    }
                }
            }
        }
        Repeater {
            model: [7, 19]
            Rectangle {
                x: modelData * root.u; y: -3 * root.u
                width: 2.5 * root.u; height: 7 * root.u; radius: 1.2 * root.u
                color: root.ink
                border.color: root.paper
                border.width: 0.8 * root.u
            }
        }
    }

    // PAYG balance alerts: a SIM card with its chip.
    Rectangle {
        visible: root.kind === "payg"
        x: 5 * root.u; y: 1 * root.u
        width: 22 * root.u; height: 30 * root.u
        radius: 2 * root.u
        color: root.ink
        clip: true
        Rectangle {
            x: 22 * root.u - width / 2; y: -width / 2
            width: 11 * root.u; height: 11 * root.u
            rotation: 45
            color: root.paper
            antialiasing: true
        }
        Rectangle {
            x: 4.5 * root.u; y: 12 * root.u
            width: 13 * root.u; height: 13 * root.u
            radius: 2 * root.u
            color: root.paper
            Rectangle { x: 0; y: 4 * root.u; width: parent.width; height: 1.3 * root.u; color: root.ink }
            Rectangle { x: 0; y: 7.7 * root.u; width: parent.width; height: 1.3 * root.u; color: root.ink }
            Rectangle { x: 5.85 * root.u; y: 0; width: 1.3 * root.u; height: parent.height; color: root.ink }
        }
    }

    // System settings: a cog.
    Item {
        visible: root.kind === "settings"
        anchors.fill: parent
        Repeater {
            model: [0, 45, 90, 135]
            Rectangle {
                anchors.centerIn: parent
                width: 6 * root.u; height: 30 * root.u
                radius: 1.5 * root.u
                rotation: modelData
                color: root.ink
                antialiasing: true
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 22 * root.u; height: 22 * root.u
            radius: width / 2
            color: root.ink
        }
        Rectangle {
            anchors.centerIn: parent
            width: 9 * root.u; height: 9 * root.u
            radius: width / 2
            color: root.paper
        }
    }

    // Rename relays: a name tag.
    Rectangle {
        visible: root.kind === "relays"
        x: 1 * root.u; y: 7 * root.u
        width: 30 * root.u; height: 18 * root.u
        radius: 3 * root.u
        color: root.ink
        Rectangle {
            x: 3 * root.u; y: 7 * root.u
            width: 4 * root.u; height: 4 * root.u; radius: width / 2
            color: root.paper
        }
        Text {
            x: 9 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: "Aa"
            color: root.paper
            font.pixelSize: 11 * root.u
            font.bold: true
        }
        Rectangle {
            x: 26.5 * root.u; y: 4 * root.u
            width: 1.6 * root.u; height: 10 * root.u
            color: root.paper
        }
    }
}
