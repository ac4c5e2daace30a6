/*
 * Holds the app's help pages as rich text and looks them up by topic key. Paragraphs that several
 * pages share are constants; buildTopics() joins them with each page's own text and files the
 * results in one hash, which topics() builds at the first lookup and then keeps. title() and
 * body() read that hash and give an empty text for an unknown key. Limits and defaults are written
 * out in the wording, so no constant keeps them in step with the code that applies them.
 */
#include "HelpTexts.h"

#include <QHash>

namespace {

// Pieces that several screens share.
const char *const kSending =
    "<p><b>Sending.</b> The app never sends a message by itself. When you press the send "
    "button it opens your phone's messaging app with the command already written and "
    "addressed to the device; you press <i>Send</i> there. The app saves what it composed "
    "at that same moment, so if you discard the message, this phone shows a setting the "
    "device never received.</p>";

// Joined only into the three alert pages, where the user writes a message of their own. As an
// example of the count, 159 plain characters and one euro sign make 161, one too many for a single
// message. The figures 160 and 70 come from the same 140 bytes of an SMS, filled with 7-bit or
// with 16-bit characters. The doubled backslash is one backslash on the page.
const char *const kAlphabet =
    "<p><b>Message length.</b> Under the message the app counts what the text takes as an "
    "SMS: 160 characters of the SMS alphabet make one message, and some signs (such as "
    "<i>\u20ac [ ] { } ^ ~ \\ |</i>) count twice. One letter or symbol outside that alphabet "
    "(an emoji, or letters such as <i>\u0141</i>) sends the whole text in another form that "
    "fits only 70 characters a message; the app marks such characters, and the device may "
    "not read them.</p>";

// Rich text shows a run of spaces as one, so a double space typed here would not be visible; it
// has to be described in words. Pages about screens that only change data on the phone, such as
// EditDevice and RenameRelays, leave this piece out.
const char *const kSpaces =
    "<p><b>Leave the text as it is.</b> Every command starts with the device's serial "
    "number, and some carry two spaces in a row (for example after <i>periods</i>) or end "
    "with a space. That is intended. If your keyboard offers to correct, capitalise or "
    "tidy the message in the messaging app, refuse: a command that has been \"fixed\" is "
    "ignored by the device.</p>";

// Shared by the Authorised, ChangePIN and TradeButton pages, each of which puts kProfiles right
// after it. It sends the reader to the screen by its menu label, Rename Relays, so a new label
// there has to be changed here too.
const char *const kRelayActions =
    "<p><b>Relay actions</b>, for each of the three relays:</p>"
    "<ul><li><b>No action</b>: the relay is left alone.</li>"
    "<li><b>Pulse</b>: the relay switches on for its pulse time, then off again (the usual "
    "choice for a gate or door release).</li>"
    "<li><b>Latch</b>: the relay switches on and stays on.</li>"
    "<li><b>Unlatch</b>: the relay switches off.</li>"
    "<li><b>Toggle</b>: the relay changes to the opposite of what it is now.</li></ul>"
    "<p>The relay names shown here are the ones you gave on <i>Rename Relays</i>.</p>";

// Also used without kRelayActions, on the CallButton page, so it must make sense without any
// mention of relays. It speaks of "this setting" for the same reason: the page around it decides
// whether that is a caller, a code or a button.
const char *const kProfiles =
    "<p><b>Time profiles 1, 2, 3.</b> Tick a profile to limit this setting to the times of "
    "that profile (set them up on <i>Time Profiles</i>). Tick none and it applies at any "
    "time.</p>";

// Common to the three alert pages. The limit covers the whole command: if the serial number and
// command words take 40 characters, 120 are left for everything else. Each page that uses this
// piece adds kAlphabet further down, which explains when the limit falls to 70.
const char *const kAlertForm =
    "<p><b>Recipients.</b> Up to three numbers, texted in turn. The first number is "
    "required; the second must be filled before the third. The names beside them are "
    "kept on this phone only and are never sent. The book button fills a number and name "
    "from your contacts.</p>"
    "<p><b>Daily quota.</b> The most alerts of this kind that the device sends in one day. "
    "Leave it empty for no quota.</p>"
    "<p><b>160 characters.</b> The whole command, serial number and command words "
    "included, must fit one text message. If it does not, the app tells you how many "
    "characters to remove.</p>";

// For the two alerts that run by date, RecurringAlerts and PaygBalanceAlerts. By these rules
// months 0 and days 7 repeats weekly, while months 2 and days 5 repeats every two months and the 5
// stays on the phone. The paragraph on the hour 24 is repeated word for word in the TimeProfiles
// page, so change both together.
const char *const kSchedule =
    "<p><b>When.</b> With months and days both 0 (or empty) the alert is sent once, at the "
    "start date and time. Otherwise it repeats every so many months (at most 24) or, with "
    "months 0, every so many days, the next one at the start date and time. When months "
    "are given, the days are kept on this phone but not sent.</p>"
    "<p>Times are sent in 24-hour form, and the hour after midnight is written 24: "
    "00:30 appears as 24:30 in the message. That is what the device expects.</p>";

// A plain aggregate, so that buildTopics() can write each page as a braced pair of title and body.
struct Topic
{
    // Points at a string literal, which lives as long as the program, so nobody has to free it.
    // title() decodes it on each call.
    const char *title;
    // Decoded once, when the hash is built, because it is put together from several parts.
    QString body;
};

// Appends the parts with nothing between them, so each part has to close its own tags and bring
// its own spaces. Neighbouring literals without a comma are merged by the compiler into one part;
// a comma is needed only around the shared constants, which are pointers and cannot be merged that
// way.
QString join(std::initializer_list<const char *> parts)
{
    QString text;
    // The parts must be UTF-8 bytes: the euro sign in kAlphabet, for example, has to arrive as the
    // three bytes E2 82 AC. The literals therefore depend on a UTF-8 execution character set.
    for (const char *part : parts)
        text += QString::fromUtf8(part);
    return text;
}

// Builds the whole table in one go. The order of the inserts has no effect on lookups, but a key
// used twice would silently keep only the later page. Keys are compared exactly, including case:
// ChangePIN is found, ChangePin is not.
QHash<QString, Topic> buildTopics()
{
    QHash<QString, Topic> t;

    // Uses no shared piece, because by its own text adding a device sends nothing. The standard
    // names Relay 1 to Relay 3 are mentioned again in the RenameRelays page, so the two texts have
    // to agree.
    t.insert(QStringLiteral("AddDevice"), {"Adding a device", join({
        "<p>Tell the app about a door or gate controller once; after that you pick it from "
        "the list.</p>"
        "<p><b>Name</b>: your own label, such as <i>Front gate</i> or <i>Unit 4 door</i>. It "
        "is kept on this phone only and never sent.</p>"
        "<p><b>Serial Number</b>: printed on the label of the device (tap the <b>?</b> "
        "beside the field for a picture). Every command begins with it, and the device "
        "ignores a message whose serial number does not match, without any reply. Type it "
        "exactly, with no extra spaces: spaces are kept as typed.</p>"
        "<p><b>Phone Number</b>: the number of the SIM card <i>inside the device</i>, not "
        "your own. Every command is texted to it. Use the full international form (for "
        "example +44...) if you will configure the device from abroad.</p>"
        "<p>Adding a device sends nothing. The device is saved on this phone with the "
        "relay names Relay 1, Relay 2 and Relay 3, becomes the current device, and the "
        "feature menu opens.</p>"})});

    // Shows the usual order for a page about a command: the page's own choices, the shared form
    // pieces, the remarks that apply to this screen only, and kSending and kSpaces at the end. The
    // limit of 100 numbers is plain text.
    t.insert(QStringLiteral("Authorised"), {"Authorised callers", join({
        "<p>Decide which phone numbers the device accepts and what it does when one of "
        "them calls. Choose what to send:</p>"
        "<ul><li><b>Authorise only</b>: the number is allowed to call.</li>"
        "<li><b>Reject call and trigger relays</b>: the device rejects the call, so the "
        "caller is not charged, and carries out the relay actions.</li>"
        "<li><b>Answer</b>: the device answers after the delay you give, in seconds, or "
        "carries out the relay actions.</li>"
        "<li><b>Delete</b>: the number is removed from the device.</li></ul>"
        "<p><b>Number</b>: the caller's number as the device sees it; the book button "
        "takes it from your contacts. <b>Name</b> is kept on this phone only.</p>",
        kRelayActions, kProfiles,
        "<p>Each add first deletes the number on the device and then adds it again, so "
        "sending a number that is already there replaces its old setting. This phone keeps "
        "up to 100 numbers for the answer choice.</p>",
        kSending, kSpaces})});

    // Takes kSpaces but not kSending. Its own last paragraph already warns that a message the user
    // did not send still appears in the list.
    t.insert(QStringLiteral("AuthorisedList"), {"Authorised callers list", join({
        "<p>The numbers you have authorised on this device, with what each one does.</p>"
        "<ul><li>Tap a number to open it: change its choice, relays or time profiles and "
        "send again, or choose <b>Delete</b> to remove it from the device.</li>"
        "<li>Press the add button to authorise a new number.</li>"
        "<li>Back from a number returns to this list; back from the list returns to the "
        "menu.</li></ul>"
        "<p>The list is this phone's record of what it composed. It does not read the "
        "device: numbers added from another phone are not shown, and a message you did "
        "not send still appears here.</p>", kSpaces})});

    // ChangeTelephoneViewModel::helpTopic() returns this key, so the two must be renamed together.
    // The rules told here are the ones that class applies: three slots, no third number without a
    // second in validate(), and a set command that carries the button's name in setCommandText().
    t.insert(QStringLiteral("CallButton"), {"Call buttons", join({
        "<p>Each of the ten call buttons on the panel dials up to three numbers in turn "
        "until someone answers.</p>"
        "<p><b>Button</b>: pick the button to set. Its stored numbers appear in the form. "
        "<b>Change...</b> lets you give the buttons the names printed on the panel, a "
        "number and an optional letter such as <i>7B</i>. The names are kept on this phone "
        "only, but a button is set by its name, so make them match the panel.</p>"
        "<p><b>For each number</b>: the number to dial (the book button takes it from your "
        "contacts), a name for your own reference (never sent), the rings to wait before "
        "moving on to the next number (at least 1), and the time profiles in which that "
        "number is dialled.</p>"
        "<p>Fill the numbers from the top: a third number needs a second. <b>Delete</b> "
        "clears the button on the device.</p>",
        kProfiles, kSending, kSpaces})});

    // The three bullets follow ChangePinsViewModel::CommandChoice: Add, ChangeCode and Delete. A
    // new choice there needs a bullet here. The limit of 100 codes is typed out and does not
    // follow kMaxCodes.
    t.insert(QStringLiteral("ChangePIN"), {"PIN codes", join({
        "<p>The codes that the device's keypad accepts, and what each code does.</p>"
        "<ul><li><b>Add</b>: the code, the relay actions it carries out and the time "
        "profiles in which it works.</li>"
        "<li><b>Change code</b>: replace the code in <i>PIN</i> with the one in <i>New "
        "code</i>; the relay actions stay as they were.</li>"
        "<li><b>Delete</b>: the code no longer opens anything.</li></ul>",
        kRelayActions, kProfiles,
        "<p>The time profiles of a code are sent to the device but not kept on this phone: "
        "when you open a code later, the boxes show what you last ticked, not what the "
        "device holds. This phone keeps up to 100 codes.</p>",
        kSending, kSpaces})});

    // Leaves out kSending for the same reason as AddDevice: saving the form changes only the
    // phone. The advice on the serial number repeats the rule given there, that the device ignores
    // commands with a serial number that does not match.
    t.insert(QStringLiteral("EditDevice"), {"Modifying a device", join({
        "<p>Correct the name, serial number or SIM phone number of the device you selected.</p>"
        "<p>The serial number is hidden like a password, so that it is not read over your "
        "shoulder; retype it in full if it was wrong. It must match the label on the device, "
        "or every command will be ignored.</p>"
        "<p><b>MODIFY</b> saves the new details on this phone only; nothing is sent to the "
        "device. The list then shows the new details with nothing selected: select the "
        "device again to work with them. The settings you stored for the device stay with "
        "it.</p>"
        "<p>Back leaves the form without saving.</p>"})});

    // The bold labels are for the reader and need not match the topic keys or titles. System
    // Settings, for instance, is explained under the key Settings with the title "Relay pulse
    // times".
    t.insert(QStringLiteral("MainMenu"), {"Feature menu", join({
        "<p>Everything you can set on the current device, whose name and number are shown "
        "at the top. Each entry opens one screen:</p>"
        "<ul><li><b>Call Buttons</b>: the numbers each panel button dials.</li>"
        "<li><b>PIN Codes</b>: keypad codes and their relays.</li>"
        "<li><b>Authorised Calls</b>: the numbers allowed to call the device.</li>"
        "<li><b>Time Profiles</b>: the three time windows the other settings refer to.</li>"
        "<li><b>Trade Button</b>: entry for trades at set times.</li>"
        "<li><b>Aux Triggered Alerts</b>: texts sent when an input changes.</li>"
        "<li><b>Recurring Alerts</b>: a reminder text, once or at intervals.</li>"
        "<li><b>PAYG Balance Alerts</b>: checks of the SIM card's credit.</li>"
        "<li><b>System Settings</b>: relay pulse times.</li>"
        "<li><b>Rename Relays</b>: the relay names shown in this app.</li></ul>"
        "<p>Set up <i>Time Profiles</i> first if other settings should apply only at certain "
        "times. Back returns to the device list.</p>", kSpaces})});

    // The counterpart of AuthorisedList for codes, with the same warning that the list is only the
    // phone's own record. It joins no shared piece.
    t.insert(QStringLiteral("PINList"), {"PIN codes list", join({
        "<p>The keypad codes you have set on this device, each with its relay actions.</p>"
        "<ul><li>Tap a code to open it: change its relay actions and send it again, change "
        "it into another code, or delete it.</li>"
        "<li>Press the add button for a new code.</li></ul>"
        "<p>The list is this phone's record of what it composed; codes set from another "
        "phone are not shown.</p>"})});

    // Of the five fields that DeviceListModel offers, the text promises three for each row: name,
    // phone number and serial number.
    t.insert(QStringLiteral("SelectDevice"), {"Your devices", join({
        "<p>All the devices you have added on this phone. Each row shows the name, the SIM "
        "phone number and the serial number.</p>"
        "<ul><li><b>Tap a device</b> to make it the current device; its name and number "
        "appear below the list.</li>"
        "<li><b>CONTINUE</b> opens the feature menu for it.</li>"
        "<li>The <b>pencil</b> opens its details for correction.</li>"
        "<li>The <b>bin</b> removes it from this phone after you confirm.</li>"
        "<li><b>ADD DEVICE</b> adds another one.</li></ul>"
        "<p>Removing a device only removes it from this list. The device itself keeps "
        "every setting it has received, and nothing is sent to it.</p>"})});

    // The title differs from the label Rename Relays, by which kRelayActions and the MainMenu page
    // refer to this screen. The names stay on the phone, so neither kSending nor kSpaces is
    // joined.
    t.insert(QStringLiteral("RenameRelays"), {"Relay names", join({
        "<p>Give the device's three relays names that say what they do, such as "
        "<i>Gate</i>, <i>Door</i> or <i>Lights</i>. The names appear wherever the app "
        "offers a relay.</p>"
        "<p>All three fields must be filled before the names are saved. A field left as "
        "<i>Relay 2</i> keeps the standard name.</p>"
        "<p>The names are kept on this phone only: nothing is sent to the device. They show "
        "on other screens the next time you open them.</p>"})});

    // kProfiles is left out because it sends the reader to this very screen. The times paragraph
    // is a copy of the one in kSchedule, which cannot be joined here since it also explains months
    // and days of repetition.
    t.insert(QStringLiteral("TimeProfiles"), {"Time profiles", join({
        "<p>A time profile is a window of time. Authorised callers, call buttons and the "
        "trade button can be limited to profiles 1, 2 or 3.</p>"
        "<p>Pick the profile, then tick each limit you want and set it:</p>"
        "<ul><li><b>Start time</b> and <b>end time</b> of each day;</li>"
        "<li><b>Start date</b> and <b>end date</b>;</li>"
        "<li>the <b>days of the week</b>.</li></ul>"
        "<p>Limits that are not ticked are not sent, and the profile applies without "
        "them. Picking a profile shows what you last set for it.</p>"
        "<p>Times are sent in 24-hour form, and the hour after midnight is written 24: "
        "00:30 appears as 24:30 in the message. That is what the device expects.</p>"
        "<p><b>Delete</b> removes the profile from the device.</p>",
        kSending, kSpaces})});

    // The paragraph on spaces comes before kSpaces and makes its general rule concrete: a trailing
    // space on both commands and a double space inside the set command.
    t.insert(QStringLiteral("TradeButton"), {"Trade button", join({
        "<p>The trade button lets trades and deliveries in without a code, usually only at "
        "set times.</p>"
        "<p><b>Set</b>: choose what each relay does when the trade button is pressed and "
        "the time profiles in which the button works. <b>Delete</b> switches the trade "
        "button off.</p>",
        kRelayActions, kProfiles,
        "<p>These commands end with a space, and a set command has two spaces after the "
        "word <i>trade</i>. Send them as they are.</p>",
        kSending, kSpaces})});

    // The only alert page without kSchedule, since an input sets this alert off and not a date.
    // The Delete paragraph follows kAlertForm because it differs between the pages: here it
    // concerns one input, on the other two the whole alert.
    t.insert(QStringLiteral("AuxTriggeredAlerts"), {"Aux triggered alerts", join({
        "<p>The device texts up to three numbers when one of its auxiliary inputs changes, "
        "for example when a door contact opens.</p>"
        "<p><b>Input</b>: Aux 1 or Aux 2; devices with serial numbers from 820000 also "
        "have Aux 3 and Aux 4. Picking an input shows its stored alert.</p>"
        "<p><b>Trigger</b>: whether the alert goes when normally open contacts close, or "
        "when normally closed contacts open.</p>"
        "<p><b>Delay</b>: how long the input must stay changed before the alert goes, at "
        "least one second (hours, minutes, seconds).</p>"
        "<p><b>Message</b>: the text the recipients receive.</p>",
        kAlertForm,
        "<p><b>Delete</b> switches off the alert of the chosen input only.</p>",
        kSending, kAlphabet, kSpaces})});

    // kSchedule comes before kAlertForm, so the page explains when the alert goes before it
    // explains to whom. kAlphabet is needed because the message is free text.
    t.insert(QStringLiteral("RecurringAlerts"), {"Recurring alerts", join({
        "<p>A reminder that the device texts to up to three numbers, once or at regular "
        "intervals: a service due date, a test message, a key-holder check.</p>",
        kSchedule, kAlertForm,
        "<p><b>Message</b>: the text the recipients receive. <b>Delete</b> switches the "
        "recurring alert off.</p>",
        kSending, kAlphabet, kSpaces})});

    // Two ranges are described: the field takes 1 to 240 seconds, but the slider ends at 20, so a
    // pulse of 45 seconds has to be typed.
    t.insert(QStringLiteral("Settings"), {"Relay pulse times", join({
        "<p>How long a relay stays on when it is pulsed, from 1 to 240 seconds.</p>"
        "<p>Pick the relay by its name, then set the time with the slider or type it. The "
        "slider goes up to 20 seconds; type a longer time into the field.</p>"
        "<p>The pulse time is sent to the device, and this phone remembers the last time "
        "sent for each relay; a relay never set from this phone shows the standard 3 "
        "seconds.</p>",
        kSending, kSpaces})});

    // Says separately that the name of the balance number stays on the phone, because the similar
    // sentence in kAlertForm speaks only of the recipients' names. That paragraph therefore has to
    // stay although it looks repeated.
    t.insert(QStringLiteral("PaygBalanceAlerts"), {"PAYG balance alerts", join({
        "<p>A pay-as-you-go SIM card in the device stops working when its credit runs out. "
        "This alert makes the device ask the network for its balance and text the answer "
        "to up to three numbers, so you know when to top up.</p>"
        "<p><b>Network</b>: pick the network of the device's SIM card to fill in its "
        "balance command and, where the network needs one, the number it is texted to. "
        "Choose <b>Custom</b> and type them if your network is not listed or has changed "
        "them. Codes that begin with * or # are dialled, so no number is sent with them.</p>"
        "<p>The name of the balance number is kept on this phone only.</p>",
        kSchedule, kAlertForm,
        "<p><b>Delete</b> switches the balance alert off.</p>",
        kSending, kAlphabet, kSpaces})});

    // From here on most pages pass each paragraph as a part of its own. The result is the same as
    // with one merged literal, because join() adds nothing between parts.
    t.insert(QStringLiteral("Export"), {"Exporting devices", join({
        "<p>Saves every device on this phone, or only the selected one, with everything stored "
        "for it (relay names, authorised numbers, PIN codes, call buttons, time profiles and "
        "alerts) to one file. Import the file on another phone to hand the devices over, or "
        "keep it as a backup.</p>",
        "<p><b>Passphrase.</b> The file holds door codes, so it is encrypted with a passphrase "
        "of at least 8 characters, typed twice. Without the passphrase nobody can read the "
        "file, you included: it cannot be recovered.</p>",
        "<p><b>Without encryption.</b> Only for a file you keep under your own control: anyone "
        "who gets a copy can read the codes and numbers.</p>"})});
    // Ends by saying that nothing is sent, so kSending and kSpaces do not apply. The three ways to
    // treat a device already on the phone are told apart by what happens to its existing rows.
    t.insert(QStringLiteral("Import"), {"Importing devices", join({
        "<p>Reads a file made with <i>Export</i>, shows the devices it holds and how many rows "
        "each brings, and stores them only when you press <i>Import</i>: all of it, or nothing "
        "when anything in the file is wrong.</p>",
        "<p><b>A device already on this phone</b> (same serial number) is replaced by the "
        "file's settings, merged (the file's rows are added and win where they overlap), or "
        "added as a second device.</p>",
        "<p>Importing changes only this phone. Nothing is sent to the devices.</p>"})});
    // The escape is the middle dot, two bytes in UTF-8, which join() decodes. The last paragraph
    // makes the same distinction as kSending, between handing a command over and sending it, so
    // the two should stay consistent.
    t.insert(QStringLiteral("History"), {"Command history", join({
        "<p>Every command this phone handed to the messaging app for the selected device, "
        "newest first, with the time, the number it was addressed to and the exact text. "
        "A dot (\u00B7) marks each space.</p>",
        "<p><b>Not confirmed</b> marks a command that was handed over but not saved on this "
        "phone, for instance because the app was closed at that moment. Check on the device "
        "whether it arrived.</p>",
        "<p><b>Find.</b> Type a word of the command (for example <i>pin</i> or <i>alert 5</i>) "
        "or tap a screen's name to see only its commands.</p>",
        "<p><b>Tap an entry</b> to copy its text or to hand it to the messaging app again.</p>",
        "<p>The history shows what was handed over, not what was sent: the app never learns "
        "whether you pressed <i>Send</i>.</p>"})});
    // kSending would contradict this page: it says that the app saves what it composes as a
    // setting, while here nothing changes on the phone. Only kSpaces is joined. The order of the
    // commands is part of the explanation, since profiles have to be on the device before other
    // commands name them.
    t.insert(QStringLiteral("Replacement"), {"Setting up a replacement", join({
        "<p>When a device is swapped for a new one, every setting must be sent to it again. "
        "This screen lists, from what this phone has saved for the selected device, every "
        "command that gives the new device the same settings: relay pulse times and time "
        "profiles first (other commands name the profiles), then authorised numbers, PIN "
        "codes, call buttons, the trade button and the alerts.</p>",
        "<p><b>New serial number.</b> The new device has its own serial number. Type it before "
        "the first command and every command starts with it. Afterwards change the serial "
        "number of the device on this phone as well.</p>",
        "<p><b>One at a time.</b> <i>Send</i> opens your messaging app with the next command; "
        "send it there, then come back for the next. <i>Skip</i> passes one over, "
        "<i>Stop</i> leaves. Next time the list goes on after the last command handed over; "
        "<i>Start over</i> begins again from the first.</p>",
        "<p>Nothing is changed on this phone: each command appears in the command history.</p>",
        kSpaces})});
    return t;
}

// title() and body() compare an iterator from one call with the end from another, which works only
// because each call returns the same hash.
const QHash<QString, Topic> &topics()
{
    // Built at the first call and once only, even if several threads arrive together, as the
    // language guarantees for a local static. Later lookups pay nothing for the joining.
    static const QHash<QString, Topic> t = buildTopics();
    return t;
}

} // namespace

namespace HelpTexts {

// An unknown key gives a null QString and no warning, so a mistyped topic shows up only as an
// empty heading.
QString title(const QString &topic)
{
    const auto it = topics().constFind(topic);
    return it == topics().constEnd() ? QString() : QString::fromUtf8(it->title);
}

QString body(const QString &topic)
{
    const auto it = topics().constFind(topic);
    // The end test must come before it is dereferenced. The copy returned shares its characters
    // with the stored page, so even a long body is cheap to hand out.
    return it == topics().constEnd() ? QString() : it->body;
}

} // namespace HelpTexts
