import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Desktop stand-in for the phone's SMS composer: shows the recipient and the
// exact body, with buttons to copy each and a QR code another phone can send
// it from. The text scrolls; the buttons stay in the window. View-only, it
// shows a message already handed off: closing it changes nothing.
Popup {
    id: sheet
    objectName: "composerSheet"

    property bool viewOnly: false
    property string number: ""
    property string body: ""
    // What is laid out: a long body shows its start only; copying and the
    // hand-off use the whole body.
    readonly property string shownBody: SmsAne.preview(body)
    readonly property bool cut: shownBody.length < body.length

    readonly property string title: viewOnly ? qsTr("Message handed off") : qsTr("Message to send")
    readonly property bool wide: width >= 600
    readonly property alias scroller: scroller

    function show(number, body) {
        sheet.number = number
        sheet.body = body
        scroller.contentY = 0
        open()
    }

    // Only DONE confirms the hand-off; closing the sheet any other way cancels it.
    function done() {
        SmsAne.sheetDone()
        close()
    }
    function copyNumber() {
        SmsAne.copyText(number)
        copyText.copied = false
        copyNumber.copied = true
        copiedTimer.restart()
    }
    function copyBody() {
        SmsAne.copyText(body)
        copyNumber.copied = false
        copyText.copied = true
        copiedTimer.restart()
    }
    function openInPhoneApp() {
        if (SmsAne.openInPhoneApp(number, body))
            close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    width: parent ? parent.width : 360
    height: parent ? Math.min(implicitHeight, parent.height) : implicitHeight
    y: parent ? parent.height - height : 0
    padding: Theme.margin
    topPadding: Theme.spacing

    onClosed: if (!viewOnly) SmsAne.sheetClosed()

    background: Rectangle {
        color: Theme.window
        Rectangle { width: parent.width; height: 4; color: Theme.accent }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Theme.spacing / 2
        // On the content: Qt 6.4 attaches Accessible to Items only, not to the Popup.
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title
        Accessible.description: sheet.viewOnly
            ? qsTr("The text handed to the SMS app for %1, to copy or scan. Closing this changes nothing.").arg(sheet.number)
            : qsTr("Send this text to %1, then press DONE. Closing it otherwise sends and saves nothing.").arg(sheet.number)

        Text {
            Layout.fillWidth: true
            text: sheet.title
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
            color: Theme.text
            elide: Text.ElideRight
        }
        // The whole recipient, on a line of its own: it is never cut.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Text {
                text: qsTr("To")
                font.pixelSize: Theme.fontSizeSmall
                color: Theme.textMuted
                Accessible.ignored: true
            }
            Text {
                objectName: "lblComposerNumber"
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("To %1").arg(sheet.number)
                text: sheet.number
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.text
                wrapMode: Text.WrapAnywhere
            }
        }

        Flickable {
            id: scroller
            objectName: "flkComposer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: scrolled.implicitHeight
            Layout.minimumHeight: Math.min(scrolled.implicitHeight, 3 * Theme.fontSize)
            contentWidth: width
            contentHeight: scrolled.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            readonly property bool scrolls: contentHeight > height + 1
            ScrollBar.vertical: ScrollBar { policy: scroller.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            GridLayout {
                id: scrolled
                // Room for the scroll bar whether it shows or not: no layout loop.
                width: scroller.width - Theme.spacing
                columns: sheet.wide ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.spacing / 2

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing / 2
                    Text {
                        text: qsTr("Text (· marks each space, sent as a space)")
                        Accessible.ignored: true
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.textMuted
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: bodyText.implicitHeight + Theme.spacing
                        color: Theme.surface
                        Text {
                            id: bodyText
                            objectName: "lblComposerBody"
                            anchors.fill: parent
                            anchors.margins: Theme.spacing / 2
                            // Characters outside the SMS alphabet are marked.
                            readonly property bool marked: smsLength.outsideAlphabet
                            // Screen readers get the text as sent, not the marks.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Text")
                            Accessible.description: sheet.shownBody
                            // A line may break after each marked space (a zero-width
                            // space there), inside a word only when it is longer than the line.
                            text: (marked ? SmsText.markOutside(sheet.shownBody, Theme.warning)
                                          : SmsText.withVisibleSpaces(sheet.shownBody)).replace(/\u00B7/g, "\u00B7\u200B")
                            textFormat: marked ? Text.RichText : Text.PlainText
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Theme.fontSize
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                    Text {
                        objectName: "lblComposerLength"
                        Layout.fillWidth: true
                        text: sheet.cut ? qsTr("%1 characters, only the first %2 shown: COPY TEXT and the SMS app get them all")
                                              .arg(sheet.body.length).arg(sheet.shownBody.length)
                                        : qsTr("%1 characters").arg(sheet.body.length)
                        font.pixelSize: Theme.fontSizeSmall
                        color: sheet.cut ? Theme.warning : Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                    SmsLengthLine {
                        id: smsLength
                        text: sheet.body
                    }
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
                    spacing: Theme.spacingTight
                    QrCodeItem {
                        id: qr
                        objectName: "imgComposerQr"
                        Layout.alignment: Qt.AlignHCenter
                        // Four pixels a module or more reads well off a laptop screen;
                        // beside the text it may take the sheet's height.
                        readonly property real side: Math.max(0, Math.min(
                            Math.max(modules * (sheet.wide ? 6 : 4), 240),
                            sheet.availableWidth - 2 * Theme.spacing,
                            sheet.wide && sheet.parent ? sheet.parent.height - 9 * Theme.margin : 480))
                        implicitWidth: side
                        implicitHeight: side
                        text: SmsAne.qrText(sheet.number, sheet.body)
                        visible: modules > 0
                    }
                    Text {
                        objectName: "lblComposerQrHint"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: qr.side
                        visible: qr.visible
                        text: qsTr("Scan with a phone's camera to send from it")
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: sheet.wide ? (openApp.visible ? 4 : 3) : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing / 2
            FlatButton {
                id: copyNumber
                objectName: "btnCopyNumber"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                property bool copied: false
                font.pixelSize: sheet.wide ? Theme.fontSize : Theme.fontSizeSmall
                text: copied ? qsTr("Copied") : qsTr("COPY NUMBER")
                Accessible.name: qsTr("Copy number")
                onClicked: sheet.copyNumber()
                Accessible.onPressAction: sheet.copyNumber()
            }
            FlatButton {
                id: copyText
                objectName: "btnCopyBody"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                property bool copied: false
                font.pixelSize: sheet.wide ? Theme.fontSize : Theme.fontSizeSmall
                text: copied ? qsTr("Copied") : qsTr("COPY TEXT")
                Accessible.name: qsTr("Copy text")
                onClicked: sheet.copyBody()
                Accessible.onPressAction: sheet.copyBody()
            }
            FlatButton {
                id: openApp
                objectName: "btnOpenPhoneApp"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.columnSpan: sheet.wide ? 1 : 2
                visible: SmsAne.phoneAppAvailable && !sheet.viewOnly
                tint: "green"
                text: qsTr("OPEN IN PHONE APP")
                onClicked: sheet.openInPhoneApp()
                Accessible.onPressAction: sheet.openInPhoneApp()
            }
            FlatButton {
                objectName: "btnComposerClose"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.columnSpan: sheet.wide ? 1 : 2
                text: sheet.viewOnly ? qsTr("CLOSE") : qsTr("DONE")
                onClicked: sheet.viewOnly ? sheet.close() : sheet.done()
                Accessible.onPressAction: sheet.viewOnly ? sheet.close() : sheet.done()
            }
        }
    }

    // Back closes it as Esc does: a cancel.
    Shortcut {
        sequence: "Back"
        enabled: sheet.opened
        onActivated: sheet.close()
    }

    Timer {
        id: copiedTimer
        interval: 1500
        onTriggered: { copyNumber.copied = false; copyText.copied = false }
    }
}
