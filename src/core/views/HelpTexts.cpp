#include "HelpTexts.h"

#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace {

// A help text is a run of paragraphs and list items, each translated on its own when shown;
// consecutive items make one list.
enum class Kind { Para, Item };

struct Piece
{
    Kind kind;
    const char *text;
};

using Pieces = std::vector<Piece>;

// How sending works.
const Pieces kSending = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Sending.</b> The app never sends a message by "
        "itself. When you press the send button it opens your phone's messaging app with the "
        "command already written and addressed to the device; you press <i>Send</i> there. The "
        "app saves what it composed at that same moment, so if you discard the message, this "
        "phone shows a setting the device never received.")},
};

// The SMS alphabet.
const Pieces kAlphabet = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Message length.</b> Under the message the app "
        "counts what the text takes as an SMS: 160 characters of the SMS alphabet make one "
        "message, and some signs (such as <i>\u20ac [ ] { } ^ ~ \\ |</i>) count twice. One letter "
        "or symbol outside that alphabet (an emoji, or letters such as <i>\u0141</i>) sends the "
        "whole text in another form that fits only 70 characters a message; the app marks such "
        "characters, and the device may not read them.")},
};

// Leave the command text as it is.
const Pieces kSpaces = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Leave the text as it is.</b> Every command "
        "starts with the device's serial number, and some carry two spaces in a row (for example "
        "after <i>periods</i>) or end with a space. That is intended. If your keyboard offers to "
        "correct, capitalise or tidy the message in the messaging app, refuse: a command that has "
        "been \"fixed\" is ignored by the device.")},
};

// The relay actions.
const Pieces kRelayActions = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Relay actions</b>, for each of the three "
        "relays:")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>No action</b>: the relay is left alone.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Pulse</b>: the relay switches on for its "
        "pulse time, then off again (the usual choice for a gate or door release).")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Latch</b>: the relay switches on and stays "
        "on.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Unlatch</b>: the relay switches off.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Toggle</b>: the relay changes to the opposite "
        "of what it is now.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The relay names shown here are the ones you gave "
        "on <i>Rename Relays</i>.")},
};

// The time-profile boxes.
const Pieces kProfiles = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Time profiles 1, 2, 3.</b> Tick a profile to "
        "limit this setting to the times of that profile (set them up on <i>Time Profiles</i>). "
        "Tick none and it applies at any time.")},
};

// The alert form.
const Pieces kAlertForm = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Recipients.</b> Up to three numbers, texted "
        "in turn. The first number is required; the second must be filled before the third. The "
        "names beside them are kept on this phone only and are never sent. The book button fills "
        "a number and name from your contacts.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Daily quota.</b> The most alerts of this kind "
        "that the device sends in one day. Leave it empty for no quota.")},
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>160 characters.</b> The whole command, serial "
        "number and command words included, must fit one text message. If it does not, the app "
        "tells you how many characters to remove.")},
};

// Times after midnight.
const Pieces kTwentyFourHour = {
    //: Help, shared by several topics: keep tags, command words, command examples.
    {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Times are sent in 24-hour form, and the hour "
        "after midnight is written 24: 00:30 appears as 24:30 in the message. That is what the "
        "device expects.")},
};

// The paragraph on when an alert is sent, then the one on times after midnight.
const Pieces kSchedule = [] {
    Pieces p = {
        //: Help, shared by several topics: keep tags, command words, command examples.
        {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>When.</b> With months and days both 0 (or "
            "empty) the alert is sent once, at the start date and time. Otherwise it repeats "
            "every so many months (at most 24) or, with months 0, every so many days, the next "
            "one at the start date and time. When months are given, the days are kept on this "
            "phone but not sent.")},
    };
    p.insert(p.end(), kTwentyFourHour.begin(), kTwentyFourHour.end());
    return p;
}();

struct Topic
{
    const char *title;
    Pieces pieces;
};

Pieces cat(std::initializer_list<Pieces> parts)
{
    Pieces all;
    for (const Pieces &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

QHash<QString, Topic> buildTopics()
{
    QHash<QString, Topic> t;

    t.insert(QStringLiteral("AddDevice"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Adding a device"),
        cat({
            Pieces{
                //: Help "Adding a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Tell the app about a door or gate "
                    "controller once; after that you pick it from the list.")},
                //: Help "Adding a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Name</b>: your own label, such as "
                    "<i>Front gate</i> or <i>Unit 4 door</i>. It is kept on this phone only and "
                    "never sent.")},
                //: Help "Adding a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Serial Number</b>: printed on the "
                    "label of the device (tap the <b>?</b> beside the field for a picture). Every "
                    "command begins with it, and the device ignores a message whose serial number "
                    "does not match, without any reply. Type it exactly, with no extra spaces: "
                    "spaces are kept as typed.")},
                //: Help "Adding a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Phone Number</b>: the number of "
                    "the SIM card <i>inside the device</i>, not your own. Every command is texted "
                    "to it. Use the full international form (for example +44...) if you will "
                    "configure the device from abroad.")},
                //: Help "Adding a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Adding a device sends nothing. The "
                    "device is saved on this phone with the relay names Relay 1, Relay 2 and "
                    "Relay 3, becomes the current device, and the feature menu opens.")},
            },
        })});

    t.insert(QStringLiteral("Authorised"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Authorised callers"),
        cat({
            Pieces{
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Decide which phone numbers the "
                    "device accepts and what it does when one of them calls. Choose what to "
                    "send:")},
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Authorise only</b>: the number is "
                    "allowed to call.")},
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Reject call and trigger "
                    "relays</b>: the device rejects the call, so the caller is not charged, and "
                    "carries out the relay actions.")},
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Answer</b>: the device answers "
                    "after the delay you give, in seconds, or carries out the relay actions.")},
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delete</b>: the number is removed "
                    "from the device.")},
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Number</b>: the caller's number "
                    "as the device sees it; the book button takes it from your contacts. "
                    "<b>Name</b> is kept on this phone only.")},
            },
            kRelayActions,
            kProfiles,
            Pieces{
                //: Help "Authorised callers": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Each add first deletes the number on "
                    "the device and then adds it again, so sending a number that is already there "
                    "replaces its old setting. This phone keeps up to 100 numbers for the answer "
                    "choice.")},
            },
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("AuthorisedList"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Authorised callers list"),
        cat({
            Pieces{
                //: Help "Authorised callers list": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The numbers you have authorised on "
                    "this device, with what each one does.")},
                //: Help "Authorised callers list": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "Tap a number to open it: change its "
                    "choice, relays or time profiles and send again, or choose <b>Delete</b> to "
                    "remove it from the device.")},
                //: Help "Authorised callers list": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "Press the add button to authorise a "
                    "new number.")},
                //: Help "Authorised callers list": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "Back from a number returns to this "
                    "list; back from the list returns to the menu.")},
                //: Help "Authorised callers list": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The list is this phone's record of "
                    "what it composed. It does not read the device: numbers added from another "
                    "phone are not shown, and a message you did not send still appears here.")},
            },
            kSpaces,
        })});

    t.insert(QStringLiteral("CallButton"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Call buttons"),
        cat({
            Pieces{
                //: Help "Call buttons": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Each of the ten call buttons on the "
                    "panel dials up to three numbers in turn until someone answers.")},
                //: Help "Call buttons": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Button</b>: pick the button to "
                    "set. Its stored numbers appear in the form. <b>Change...</b> lets you give "
                    "the buttons the names printed on the panel, a number and an optional letter "
                    "such as <i>7B</i>. The names are kept on this phone only, but a button is "
                    "set by its name, so make them match the panel.")},
                //: Help "Call buttons": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>For each number</b>: the number "
                    "to dial (the book button takes it from your contacts), a name for your own "
                    "reference (never sent), the rings to wait before moving on to the next "
                    "number (at least 1), and the time profiles in which that number is dialled.")},
                //: Help "Call buttons": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Fill the numbers from the top: a "
                    "third number needs a second. <b>Delete</b> clears the button on the device.")},
            },
            kProfiles,
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("ChangePIN"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "PIN codes"),
        cat({
            Pieces{
                //: Help "PIN codes": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The codes that the device's keypad "
                    "accepts, and what each code does.")},
                //: Help "PIN codes": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Add</b>: the code, the relay "
                    "actions it carries out and the time profiles in which it works.")},
                //: Help "PIN codes": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Change code</b>: replace the code "
                    "in <i>PIN</i> with the one in <i>New code</i>; the relay actions stay as "
                    "they were.")},
                //: Help "PIN codes": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delete</b>: the code no longer "
                    "opens anything.")},
            },
            kRelayActions,
            kProfiles,
            Pieces{
                //: Help "PIN codes": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The time profiles of a code are sent "
                    "to the device but not kept on this phone: when you open a code later, the "
                    "boxes show what you last ticked, not what the device holds. This phone keeps "
                    "up to 100 codes.")},
            },
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("EditDevice"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Modifying a device"),
        cat({
            Pieces{
                //: Help "Modifying a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Correct the name, serial number or "
                    "SIM phone number of the device you selected.")},
                //: Help "Modifying a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The serial number is hidden like a "
                    "password, so that it is not read over your shoulder; retype it in full if it "
                    "was wrong. It must match the label on the device, or every command will be "
                    "ignored.")},
                //: Help "Modifying a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>MODIFY</b> saves the new details "
                    "on this phone only; nothing is sent to the device. The list then shows the "
                    "new details with nothing selected: select the device again to work with "
                    "them. The settings you stored for the device stay with it.")},
                //: Help "Modifying a device": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Back leaves the form without "
                    "saving.")},
            },
        })});

    t.insert(QStringLiteral("MainMenu"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Feature menu"),
        cat({
            Pieces{
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Everything you can set on the "
                    "current device, whose name and number are shown at the top. Each entry opens "
                    "one screen:")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Call Buttons</b>: the numbers "
                    "each panel button dials.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>PIN Codes</b>: keypad codes and "
                    "their relays.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Authorised Calls</b>: the numbers "
                    "allowed to call the device.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Time Profiles</b>: the three time "
                    "windows the other settings refer to.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Trade Button</b>: entry for "
                    "trades at set times.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Aux Triggered Alerts</b>: texts "
                    "sent when an input changes.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Recurring Alerts</b>: a reminder "
                    "text, once or at intervals.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>PAYG Balance Alerts</b>: checks "
                    "of the SIM card's credit.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>System Settings</b>: relay pulse "
                    "times.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Rename Relays</b>: the relay "
                    "names shown in this app.")},
                //: Help "Feature menu": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Set up <i>Time Profiles</i> first if "
                    "other settings should apply only at certain times. Back returns to the "
                    "device list.")},
            },
            kSpaces,
        })});

    t.insert(QStringLiteral("PINList"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "PIN codes list"),
        cat({
            Pieces{
                //: Help "PIN codes list": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The keypad codes you have set on "
                    "this device, each with its relay actions.")},
                //: Help "PIN codes list": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "Tap a code to open it: change its "
                    "relay actions and send it again, change it into another code, or delete it.")},
                //: Help "PIN codes list": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "Press the add button for a new "
                    "code.")},
                //: Help "PIN codes list": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The list is this phone's record of "
                    "what it composed; codes set from another phone are not shown.")},
            },
        })});

    t.insert(QStringLiteral("SelectDevice"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Your devices"),
        cat({
            Pieces{
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "All the devices you have added on "
                    "this phone. Each row shows the name, the SIM phone number and the serial "
                    "number.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Tap a device</b> to make it the "
                    "current device; its name and number appear below the list.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>CONTINUE</b> opens the feature "
                    "menu for it.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "The <b>pencil</b> opens its details "
                    "for correction.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "The <b>bin</b> removes it from this "
                    "phone after you confirm.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>ADD DEVICE</b> adds another one.")},
                //: Help "Your devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Removing a device only removes it "
                    "from this list. The device itself keeps every setting it has received, and "
                    "nothing is sent to it.")},
            },
        })});

    t.insert(QStringLiteral("RenameRelays"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Relay names"),
        cat({
            Pieces{
                //: Help "Relay names": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Give the device's three relays names "
                    "that say what they do, such as <i>Gate</i>, <i>Door</i> or <i>Lights</i>. "
                    "The names appear wherever the app offers a relay.")},
                //: Help "Relay names": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "All three fields must be filled "
                    "before the names are saved. A field left as <i>Relay 2</i> keeps the "
                    "standard name.")},
                //: Help "Relay names": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The names are kept on this phone "
                    "only: nothing is sent to the device. They show on other screens the next "
                    "time you open them.")},
            },
        })});

    t.insert(QStringLiteral("TimeProfiles"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Time profiles"),
        cat({
            Pieces{
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "A time profile is a window of time. "
                    "Authorised callers, call buttons and the trade button can be limited to "
                    "profiles 1, 2 or 3.")},
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Pick the profile, then tick each "
                    "limit you want and set it:")},
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Start time</b> and <b>end "
                    "time</b> of each day;")},
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "<b>Start date</b> and <b>end "
                    "date</b>;")},
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Item, QT_TRANSLATE_NOOP("HelpTexts", "the <b>days of the week</b>.")},
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Limits that are not ticked are not "
                    "sent, and the profile applies without them. Picking a profile shows what you "
                    "last set for it.")},
            },
            kTwentyFourHour,
            Pieces{
                //: Help "Time profiles": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delete</b> removes the profile "
                    "from the device.")},
            },
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("TradeButton"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Trade button"),
        cat({
            Pieces{
                //: Help "Trade button": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The trade button lets trades and "
                    "deliveries in without a code, usually only at set times.")},
                //: Help "Trade button": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Set</b>: choose what each relay "
                    "does when the trade button is pressed and the time profiles in which the "
                    "button works. <b>Delete</b> switches the trade button off.")},
            },
            kRelayActions,
            kProfiles,
            Pieces{
                //: Help "Trade button": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "These commands end with a space, and "
                    "a set command has two spaces after the word <i>trade</i>. Send them as they "
                    "are.")},
            },
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("AuxTriggeredAlerts"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Aux triggered alerts"),
        cat({
            Pieces{
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The device texts up to three numbers "
                    "when one of its auxiliary inputs changes, for example when a door contact "
                    "opens.")},
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Input</b>: Aux 1 or Aux 2; "
                    "devices with serial numbers from 820000 also have Aux 3 and Aux 4. Picking "
                    "an input shows its stored alert.")},
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Trigger</b>: whether the alert "
                    "goes when normally open contacts close, or when normally closed contacts "
                    "open.")},
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delay</b>: how long the input "
                    "must stay changed before the alert goes, at least one second (hours, "
                    "minutes, seconds).")},
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Message</b>: the text the "
                    "recipients receive.")},
            },
            kAlertForm,
            Pieces{
                //: Help "Aux triggered alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delete</b> switches off the alert "
                    "of the chosen input only.")},
            },
            kSending,
            kAlphabet,
            kSpaces,
        })});

    t.insert(QStringLiteral("RecurringAlerts"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Recurring alerts"),
        cat({
            Pieces{
                //: Help "Recurring alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "A reminder that the device texts to "
                    "up to three numbers, once or at regular intervals: a service due date, a "
                    "test message, a key-holder check.")},
            },
            kSchedule,
            kAlertForm,
            Pieces{
                //: Help "Recurring alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Message</b>: the text the "
                    "recipients receive. <b>Delete</b> switches the recurring alert off.")},
            },
            kSending,
            kAlphabet,
            kSpaces,
        })});

    t.insert(QStringLiteral("Settings"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Relay pulse times"),
        cat({
            Pieces{
                //: Help "Relay pulse times": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "How long a relay stays on when it is "
                    "pulsed, from 1 to 240 seconds.")},
                //: Help "Relay pulse times": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Pick the relay by its name, then set "
                    "the time with the slider or type it. The slider goes up to 20 seconds; type "
                    "a longer time into the field.")},
                //: Help "Relay pulse times": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The pulse time is sent to the "
                    "device, and this phone remembers the last time sent for each relay; a relay "
                    "never set from this phone shows the standard 3 seconds.")},
                //: Help "Relay pulse times": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Send through this phone's modem.</b> "
                    "On a Linux phone the app can send the commands itself. With this on, each "
                    "command first appears in the app's own confirmation with the number and the "
                    "exact text, and nothing goes until you press <i>SEND</i> there. A delivery "
                    "report is asked for; the command history shows whether each command was "
                    "sent, delivered or failed. Off, or without a modem, commands go to the "
                    "messaging app as before, and the line under the box says why the modem "
                    "cannot be used.")},
            },
            kSending,
            kSpaces,
        })});

    t.insert(QStringLiteral("PaygBalanceAlerts"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "PAYG balance alerts"),
        cat({
            Pieces{
                //: Help "PAYG balance alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "A pay-as-you-go SIM card in the "
                    "device stops working when its credit runs out. This alert makes the device "
                    "ask the network for its balance and text the answer to up to three numbers, "
                    "so you know when to top up.")},
                //: Help "PAYG balance alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Network</b>: pick the network of "
                    "the device's SIM card to fill in its balance command and, where the network "
                    "needs one, the number it is texted to. Choose <b>Custom</b> and type them if "
                    "your network is not listed or has changed them. Codes that begin with * or # "
                    "are dialled, so no number is sent with them.")},
                //: Help "PAYG balance alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The name of the balance number is "
                    "kept on this phone only.")},
            },
            kSchedule,
            kAlertForm,
            Pieces{
                //: Help "PAYG balance alerts": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Delete</b> switches the balance "
                    "alert off.")},
            },
            kSending,
            kAlphabet,
            kSpaces,
        })});

    t.insert(QStringLiteral("Export"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Exporting devices"),
        cat({
            Pieces{
                //: Help "Exporting devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Saves every device on this phone, or "
                    "only the selected one, with everything stored for it (relay names, "
                    "authorised numbers, PIN codes, call buttons, time profiles and alerts) to "
                    "one file. Import the file on another phone to hand the devices over, or keep "
                    "it as a backup.")},
                //: Help "Exporting devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Passphrase.</b> The file holds "
                    "door codes, so it is encrypted with a passphrase of at least 8 characters, "
                    "typed twice. Without the passphrase nobody can read the file, you included: "
                    "it cannot be recovered.")},
                //: Help "Exporting devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Without encryption.</b> Only for "
                    "a file you keep under your own control: anyone who gets a copy can read the "
                    "codes and numbers.")},
            },
        })});

    t.insert(QStringLiteral("Import"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Importing devices"),
        cat({
            Pieces{
                //: Help "Importing devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Reads a file made with "
                    "<i>Export</i>, shows the devices it holds and how many rows each brings, and "
                    "stores them only when you press <i>Import</i>: all of it, or nothing when "
                    "anything in the file is wrong.")},
                //: Help "Importing devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>A device already on this "
                    "phone</b> (same serial number) is replaced by the file's settings, merged "
                    "(the file's rows are added and win where they overlap), or added as a second "
                    "device.")},
                //: Help "Importing devices": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Importing changes only this phone. "
                    "Nothing is sent to the devices.")},
            },
        })});

    t.insert(QStringLiteral("History"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Command history"),
        cat({
            Pieces{
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Every command this phone handed to "
                    "the messaging app for the selected device, newest first, with the time, the "
                    "number it was addressed to and the exact text. A dot (\u00B7) marks each "
                    "space.")},
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Not confirmed</b> marks a command "
                    "that was handed over but not saved on this phone, for instance because the "
                    "app was closed at that moment. Check on the device whether it arrived.")},
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Find.</b> Type a word of the "
                    "command (for example <i>pin</i> or <i>alert 5</i>) or tap a screen's name to "
                    "see only its commands.")},
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Tap an entry</b> to copy its text "
                    "or to hand it to the messaging app again.")},
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "The history shows what was handed "
                    "over, not what was sent: the app never learns whether you pressed "
                    "<i>Send</i>.")},
                //: Help "Command history": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Through the modem.</b> When this "
                    "phone's modem can be read, the texts a device sends back are shown, as "
                    "received, under the command they follow; texts from other numbers are not "
                    "kept. A command sent through the modem shows <i>Delivered</i> or "
                    "<i>Failed</i> with the network's reason once its report comes.")},
            },
        })});

    t.insert(QStringLiteral("Replacement"), {
        //: Title of a help topic.
        QT_TRANSLATE_NOOP("HelpTexts", "Setting up a replacement"),
        cat({
            Pieces{
                //: Help "Setting up a replacement": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "When a device is swapped for a new "
                    "one, every setting must be sent to it again. This screen lists, from what "
                    "this phone has saved for the selected device, every command that gives the "
                    "new device the same settings: relay pulse times and time profiles first "
                    "(other commands name the profiles), then authorised numbers, PIN codes, call "
                    "buttons, the trade button and the alerts.")},
                //: Help "Setting up a replacement": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>New serial number.</b> The new "
                    "device has its own serial number. Type it before the first command and every "
                    "command starts with it. Afterwards change the serial number of the device on "
                    "this phone as well.")},
                //: Help "Setting up a replacement": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>One at a time.</b> <i>Send</i> "
                    "opens your messaging app with the next command; send it there, then come "
                    "back for the next. <i>Skip</i> passes one over, <i>Stop</i> leaves. Next "
                    "time the list goes on after the last command handed over; <i>Start over</i> "
                    "begins again from the first.")},
                //: Help "Setting up a replacement": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "Nothing is changed on this phone: "
                    "each command appears in the command history.")},
                //: Help "Setting up a replacement": keep tags, command words, command examples.
                {Kind::Para, QT_TRANSLATE_NOOP("HelpTexts", "<b>Through the modem.</b> With "
                    "modem sending on (on the relay pulse times screen), <i>Send all</i> asks once "
                    "for the commands up to the first that needs attention and sends them one "
                    "after another; the first that fails stops the rest. What the device "
                    "answers is shown beside the command.")},
            },
            kSpaces,
        })});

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

QString tr(const char *text)
{
    return QCoreApplication::translate("HelpTexts", text);
}

} // namespace

namespace HelpTexts {

QString title(const QString &topic)
{
    const auto it = topics().constFind(topic);
    return it == topics().constEnd() ? QString() : tr(it->title);
}

QString body(const QString &topic)
{
    const auto it = topics().constFind(topic);
    if (it == topics().constEnd())
        return QString();
    QString html;
    bool inList = false;
    for (const Piece &piece : it->pieces) {
        const bool item = piece.kind == Kind::Item;
        if (item != inList)
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
        inList = item;
        html += (item ? QStringLiteral("<li>") : QStringLiteral("<p>")) + tr(piece.text)
            + (item ? QStringLiteral("</li>") : QStringLiteral("</p>"));
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

} // namespace HelpTexts
