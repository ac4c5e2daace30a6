#pragma once

// Screen readers see Qt Quick's TextInput and TextEdit as plain text on
// Qt 6.4: no editable text. This installs an accessibility factory that
// gives each an editable text interface; its name,
// description and password flag come from the item's Accessible properties.
namespace AccessibleTextInput {
void install();
}
