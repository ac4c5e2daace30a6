pragma Singleton
import QtQuick
import Quorvel.Core

// The one place for the app's colours and sizes, named by role. Every colour
// has a light and a dark value; the dark ones follow the system setting
// (QUORVEL_THEME=dark|light forces one).
//
// Sizes are authored for a 320 dpi screen; dp() maps them to logical pixels.
QtObject {
    readonly property real authoredScale: 0.5
    readonly property int authoredDpi: 320
    function dp(authored) { return authored * authoredScale }

    // Check box metrics by screen density, in authored units of that density.
    function checkBoxMetrics(dpi) {
        switch (dpi) {
        case 640: return { gap: 16, minimum: 128, border: 6, image: 128 }
        case 480: return { gap: 12, minimum: 96, border: 4, image: 96 }
        case 320: return { gap: 8, minimum: 64, border: 3, image: 64 }
        case 240: return { gap: 6, minimum: 48, border: 2, image: 48 }
        case 120: return { gap: 3, minimum: 24, border: 1, image: 24 }
        default: return { gap: 4, minimum: 32, border: 2, image: 32 }
        }
    }

    readonly property bool dark: SystemTheme.dark

    // Surfaces and text
    readonly property color window: dark ? "#1E2226" : "#FFFFFF"
    readonly property color surface: dark ? "#272C31" : "#F4F6F8"
    readonly property color text: dark ? "#ECF0F1" : "#2C3E50"
    readonly property color textMuted: dark ? "#AAB4BE" : "#6B7B8C"
    readonly property color divider: dark ? "#3A4148" : "#DDE3E8"
    readonly property color accent: dark ? "#3498DB" : "#2980B9"
    readonly property color link: dark ? "#6CB4E8" : "#2980B9"
    readonly property color warning: dark ? "#E74C3C" : "#C0392B"
    readonly property color scrim: dark ? "#B0000000" : "#80000000"
    readonly property color shadow: dark ? "#66000000" : "#33000000"
    readonly property color focusRing: dark ? "#6CB4E8" : "#2980B9"

    // The action bar
    readonly property color actionBar: dark ? "#14181B" : "#2C3E50"
    readonly property color actionBarText: "#FFFFFF"
    readonly property color actionBarTextMuted: dark ? "#B3BDC6" : "#D0D8E0"
    readonly property color actionBarPressed: "#33FFFFFF"
    readonly property color actionBarHovered: "#1AFFFFFF"

    // Text input. The border's two colours are the field's contract, the
    // same in both looks.
    readonly property color inputFill: dark ? "#2F353B" : "#FFFFFF"
    readonly property color inputBorder: "#BDC3C7"
    readonly property color inputBorderFocused: "#7F8C8D"
    readonly property color inputPrompt: dark ? "#8A959F" : "#95A5A6"

    // Lists. A hovered or selected row is #C9D3DF in the light look; the
    // dark look has a dark band with light text.
    readonly property color rowNormal: dark ? "#272C31" : "#FFFFFF"
    readonly property color rowHighlight: dark ? "#34495E" : "#C9D3DF"
    readonly property color rowHighlightText: dark ? "#FFFFFF" : "#2C3E50"
    readonly property color listFill: dark ? "#22272B" : "#FFFFFF"
    readonly property color listBorder: divider
    readonly property color scroller: dark ? "#8092A0" : "#A0ACB8"
    // The band behind the picked row of a wheel; the wheel's text is Theme.text.
    readonly property color pickerBand: dark ? "#3A4A5A" : "#C9D3DF"

    // Buttons
    readonly property color buttonUp: dark ? "#3D566E" : "#34495E"
    readonly property color buttonOver: dark ? "#4A6580" : "#3F5872"
    readonly property color buttonDown: dark ? "#2C3E50" : "#22313F"
    readonly property color buttonDisabled: dark ? "#4F5A63" : "#95A5A6"
    readonly property color greenUp: dark ? "#229954" : "#27AE60"
    readonly property color greenOver: dark ? "#27AE60" : "#2ECC71"
    readonly property color greenDown: dark ? "#1A7A43" : "#1E8449"
    readonly property color redUp: dark ? "#B03A2E" : "#C0392B"
    readonly property color redOver: dark ? "#CB4335" : "#E74C3C"
    readonly property color redDown: dark ? "#8B2A20" : "#922B21"
    readonly property color buttonText: "#FFFFFF"
    readonly property color buttonTextDisabled: dark ? "#AAB4BE" : "#D5DBDB"

    // Check boxes, radio buttons and the slider
    readonly property color checkBoxChrome: inputFill
    readonly property color checkBoxFrame: dark ? "#95A5A6" : "#7F8C8D"
    readonly property color checkBoxTicked: accent
    readonly property color checkBoxTick: "#FFFFFF"
    readonly property color radioChrome: dark ? "#95A5A6" : "#7F8C8D"
    readonly property color radioChromeSelected: accent
    readonly property color radioFill: inputFill
    readonly property color radioDot: accent
    readonly property color sliderTrack: divider
    readonly property color sliderTrackBorder: dark ? "#4F5A63" : "#BDC3C7"
    readonly property color sliderTrackShade: dark ? "#1A1E22" : "#E9EDF0"
    readonly property color sliderValue: accent
    readonly property color sliderThumb: accent
    readonly property color sliderThumbDown: buttonDown
    readonly property color sliderThumbRing: window
    readonly property color sliderTip: actionBar
    readonly property color sliderTipText: actionBarText

    // Callouts
    readonly property color calloutFill: dark ? "#2A3036" : "#FFFFFF"
    readonly property color calloutFrame: dark ? "#4A535B" : "#DDE3E8"
    readonly property color calloutWarningFrame: warning

    // The menu's entries
    readonly property color menuCard: window
    readonly property color menuCardPressed: accent
    readonly property color menuTile: accent
    readonly property color menuInk: "#FFFFFF"

    // The drawings: the app's mark and the picture of the device's label.
    readonly property color logoTile: "#2C3E50"
    readonly property color logoInk: "#FFFFFF"
    readonly property color logoSignalOn: "#2ECC71"
    readonly property color logoSignalOff: "#5D6D7E"
    readonly property color pictureAerial: dark ? "#7F8C8D" : "#4A5560"
    readonly property color pictureCase: dark ? "#AEB8C2" : "#D5DBE1"
    readonly property color pictureCaseEdge: dark ? "#6B7B8C" : "#8895A1"
    readonly property color pictureScrew: dark ? "#95A1AC" : "#B4BDC6"
    readonly property color pictureLamp: "#27AE60"
    readonly property color pictureInk: "#4A5560"
    readonly property color pictureLabel: dark ? "#ECF0F1" : "#FFFFFF"
    readonly property color pictureLabelEdge: "#AAB4BE"
    readonly property color pictureLabelText: "#2C3E50"
    readonly property color pictureLabelMuted: "#6B7B8C"
    readonly property color pictureRing: "#FDEDEC"
    readonly property color pictureRingEdge: "#C0392B"
    readonly property color pictureCaptionText: "#FFFFFF"

    // Sizes (logical pixels)
    // The type scale: text and titles at one size, titles bold, so the first
    // screen loads that size's two faces and the small one (each further
    // size or weight is a font match and an engine of its own when first
    // shown); the display size only where a screen needs it.
    readonly property real fontSize: 16
    readonly property real fontSizeSmall: 13
    readonly property real fontSizeLarge: fontSize
    readonly property real fontSizeDisplay: 28
    readonly property real lineHeightReading: 1.15
    readonly property real touch: 48
    readonly property real spacing: 12
    readonly property real spacingTight: 2
    readonly property real margin: 16
    readonly property real hairline: 1
    readonly property real thickBorder: 2
    readonly property real inputHeight: 48
    readonly property real inputHeightTwoLines: 60
    readonly property real buttonHeight: dp(100)
    readonly property real buttonMinimumWidth: Math.max(touch, dp(50))
    readonly property real buttonPadding: 16
    readonly property real buttonPaddingTwoLines: 8
    readonly property real rowHeight: dp(120)
    readonly property real dropDownRowHeight: dp(100)
    readonly property real dropDownRowHeightTwoLines: dp(150)
    readonly property real listMinimumWidth: dp(112)
    readonly property real actionBarHeight: 56
    readonly property real radioSize: dp(48)
    readonly property real radioDotSize: dp(24)
    readonly property real sliderMinimumWidth: dp(11)
    readonly property real sliderLength: dp(440)
    readonly property real sliderTrackWidth: dp(12)
    readonly property real sliderThumbSize: dp(56)
    readonly property real sliderThumbRingWidth: dp(4)
    readonly property real sliderTipMinimumWidth: 40
    readonly property real sliderTipMinimumHeight: 24
    readonly property real sliderTipGap: dp(12)
    // Room beside the slider for its value tip.
    readonly property real sliderTipRoom: 2 * margin + dp(16)
    readonly property real focusRingWidth: 2
    readonly property real scrollerWidth: 4
    readonly property real logoSize: 56
    readonly property real captionColumn: 84
    readonly property real narrowField: 72
    readonly property real menuCardRadius: dp(12)
    readonly property real menuTileRadius: dp(16)
    readonly property real disabledOpacity: 0.5
    // Wide windows: content keeps a reading width, centred; from the wide
    // layout width on, the registry shows its list beside the menu.
    readonly property real contentMaxWidth: 600
    readonly property real wideLayoutWidth: 900
    readonly property real sidePaneWidth: 360
}
