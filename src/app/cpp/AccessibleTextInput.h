#pragma once

// Screen readers see Qt Quick's TextInput and TextEdit as plain text on
// Qt 6.4: no editable text. This installs an accessibility factory that
// gives each an editable text interface. Its name is the item's own
// accessibleName property where it has one (Qt clears the Accessible name of
// a password field), else its Accessible name; description and password flag
// come from its Accessible properties.
namespace AccessibleTextInput {
void install();
}
