pragma Singleton
import QtQuick
import Quorvel.Core

// Sizes are authored for a 320 dpi screen; dp() maps them to logical pixels.
QtObject {
    readonly property real authoredScale: 0.5
    function dp(authored) { return authored * authoredScale }

    readonly property bool dark: SystemTheme.dark

    // Surfaces and text
    readonly property color window: dark ? "#1E2226" : "#FFFFFF"
    readonly property color surface: dark ? "#272C31" : "#F4F6F8"
    readonly property color text: dark ? "#ECF0F1" : "#2C3E50"
    readonly property color textMuted: dark ? "#AAB4BE" : "#6B7B8C"
    readonly property color divider: dark ? "#3A4148" : "#DDE3E8"

    // The action bar
    readonly property color actionBar: "#2C3E50"
    readonly property color actionBarText: "#FFFFFF"

    // Text input
    readonly property color inputFill: dark ? "#2F353B" : "#FFFFFF"
    readonly property color inputBorder: "#BDC3C7"
    readonly property color inputBorderFocused: "#7F8C8D"
    readonly property color inputPrompt: dark ? "#8A959F" : "#95A5A6"

    // Lists
    readonly property color rowNormal: dark ? "#272C31" : "#FFFFFF"
    readonly property color rowHighlight: "#C9D3DF"
    readonly property color rowHighlightText: "#2C3E50"

    // Buttons
    readonly property color buttonUp: "#34495E"
    readonly property color buttonOver: "#3F5872"
    readonly property color buttonDown: "#22313F"
    readonly property color buttonDisabled: "#95A5A6"
    readonly property color greenUp: "#27AE60"
    readonly property color greenOver: "#2ECC71"
    readonly property color greenDown: "#1E8449"
    readonly property color redUp: "#C0392B"
    readonly property color redOver: "#E74C3C"
    readonly property color redDown: "#922B21"
    readonly property color buttonText: "#FFFFFF"
    readonly property color buttonTextDisabled: "#D5DBDB"

    readonly property color accent: "#2980B9"
    readonly property color warning: "#C0392B"
    readonly property color scrim: "#80000000"

    // Sizes (logical pixels)
    readonly property real fontSize: 16
    readonly property real fontSizeSmall: 13
    readonly property real fontSizeLarge: 20
    readonly property real touch: 48
    readonly property real spacing: 12
    readonly property real margin: 16
    readonly property real inputHeight: 48
    readonly property real buttonHeight: dp(100)
    readonly property real rowHeight: dp(120)
    readonly property real dropDownRowHeight: dp(100)
    readonly property real actionBarHeight: 56
}
