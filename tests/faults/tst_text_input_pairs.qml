import QtQuick
import QtTest
import Quorvel

// A length-limited field must not cut a character in two: TextInput's
// maximumLength counts UTF-16 units, so an emoji typed into the last free
// place leaves half a surrogate pair, which the store cannot keep (it reads
// back as U+FFFD) while the command carries it as typed.
Item {
    id: root
    width: 360
    height: 200

    Component {
        id: fieldComponent
        CustomTextInput { }
    }

    TestCase {
        name: "TextInputPairs"
        when: windowShown

        function halfPair(text) {
            return /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(text)
        }

        function test_lastPlaceTakesNoHalfCharacter_data() {
            return [
                { tag: "letter field, one place", maxChars: 1, before: "" },
                { tag: "relay name, last place", maxChars: 30, before: "Side gate of the back garden " },
                { tag: "number field, last place", maxChars: 5, before: "1234" },
            ]
        }

        function test_lastPlaceTakesNoHalfCharacter(data) {
            var field = createTemporaryObject(fieldComponent, root, { maxChars: data.maxChars })
            field.text = data.before
            field.forceActiveFocus()
            field.textDisplay.cursorPosition = data.before.length
            // What typing or pasting an emoji does with one place left.
            field.textDisplay.insert(data.before.length, "\uD83D\uDEAA")
            verify(!halfPair(field.text), "half a surrogate pair in " + JSON.stringify(field.text))
            compare(field.text, data.before)
        }
    }
}
