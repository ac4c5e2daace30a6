#!/usr/bin/env python3
"""Drives the app through AT-SPI only: names and roles of every control on
every screen, one command per feature screen sent with accessible actions
and text, validation alerts, and a keyboard-only walk."""
import contextlib
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

DIR = os.environ["A11Y_DIR"]
OUTBOX = os.path.join(DIR, "outbox")
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PAGE_TAB,
}
failures = []
# How long a wait that should succeed may take: generous, it only bounds a
# failure on a loaded machine (two cores, a sanitizer).
LIMIT = 30


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg, flush=True)


def wait_for(pred, timeout=LIMIT, what="condition"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            r = pred()
        except Exception:  # the tree changes under us while a screen is pushed
            r = None
        if r:
            return r
        time.sleep(0.05)
    raise TimeoutError(what)


def app_root():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.lower().startswith("quorvel"):
            return a
    return None


def showing(acc):
    try:
        # Visible, not showing: a control scrolled out of the form is still there.
        return acc.getState().contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def walk(acc, depth=0):
    """Every visible descendant, depth first; of the screens on the stack only
    the top one (the last)."""
    try:
        kids = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return
    kids = [c for c in kids if c is not None and showing(c)]
    panels = [c for c in kids if c.getRole() == pyatspi.ROLE_PANEL]
    for c in kids:
        if c.getRole() == pyatspi.ROLE_PANEL and c != panels[-1]:
            continue
        yield c, depth
        yield from walk(c, depth + 1)


def steady(read):
    """What read() gives, read again where the tree changed under it (a screen
    torn down while it was walked)."""
    return wait_for(lambda: (read(),), LIMIT, "a steady tree")[0]


def controls(root):
    return steady(lambda: [c for c, _ in walk(root) if c.getRole() in INTERACTIVE])


def dump(root):
    for c, d in walk(root):
        try:
            acts = c.queryAction()
            names = [acts.getName(i) for i in range(acts.nActions)]
        except NotImplementedError:
            names = []
        print("  " * d + "%s %r %r %s" % (c.getRoleName(), c.name, c.description, names))


def find(root, name=None, role=None, timeout=LIMIT):
    """The first showing control with that name (and role), waiting for it."""
    def look():
        for c, _ in walk(root):
            if (name is None or c.name == name) and (role is None or c.getRole() == role):
                return c
        return None
    return wait_for(look, timeout, "%s %s" % (name, role))


def act(acc, action="Press"):
    a = acc.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            a.doAction(i)
            return
    raise AssertionError("%r has no %s action" % (acc.name, action))


def reveal(root, name, role=None):
    """Finds a control, scrolling the form with its scroll bar's Increase
    where it is below the fold (Qt leaves a clipped control out)."""
    for _ in range(12):
        try:
            return find(root, name, role, timeout=0.5)
        except TimeoutError:
            bars = steady(lambda: [c for c, _ in walk(root) if c.getRole() == pyatspi.ROLE_SCROLL_BAR])
            if not bars:
                break
            for _ in range(3):
                act(bars[-1], "Increase")
            time.sleep(0.1)
    return find(root, name, role, timeout=1)


def press(root, name, role=None):
    act(reveal(root, name, role))


def set_text(root, name, text):
    field = find(root, name, pyatspi.ROLE_TEXT)
    field.queryEditableText().setTextContents(text)
    got = field.queryText().getText(0, -1)
    if field.getRole() != pyatspi.ROLE_PASSWORD_TEXT and got != text:
        fail("field %r holds %r after setting %r" % (name, got, text))


def add_device(root):
    set_text(root, "Name", "Front gate")
    set_text(root, "Serial Number", "820123")
    set_text(root, "Phone Number", "+447700900123")
    press(root, "ADD DEVICE")


def heading(root):
    h = steady(lambda: [c.name for c, _ in walk(root) if c.getRole() == pyatspi.ROLE_HEADING])
    return h[0] if h else ""


def check_names(root, where):
    """Every showing interactive control has a role and a name."""
    seen = 0
    for role, name in steady(lambda: [(c.getRoleName(), c.name.strip()) for c in controls(root)]):
        seen += 1
        if not name:
            fail("%s: a %s has no name" % (where, role))
        elif len(name) == 1 or re.fullmatch(r"[\d:/ .]+", name):
            fail("%s: a %s is named by a value or a glyph, %r" % (where, role, name))
    return seen


def open_screen(root, entry):
    """Presses a menu entry and waits for its screen's heading."""
    before = heading(root)
    press(root, entry, pyatspi.ROLE_PUSH_BUTTON)
    return wait_for(lambda: heading(root) != before and heading(root), LIMIT, "the screen of " + entry)


def buttons(root):
    """The heading and the buttons showing, callouts' aside: what a Back changes."""
    return heading(root), steady(lambda: sorted(c.name for c in controls(root)
                                                if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name != "CLOSE"))


def back(root):
    """Back until the screen is left (a list form first returns to its list).
    Each press waits for its own effect, so a slow one is not pressed twice."""
    before = heading(root)
    for _ in range(3):
        shown = buttons(root)
        press(root, "Back", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: buttons(root) != shown, LIMIT, "back from " + before)
        if heading(root) != before:
            return
    raise TimeoutError("back from " + before)


MENU = ["Call Buttons", "PIN Codes", "Authorised Calls", "Time Profiles", "Trade Button",
        "Aux Triggered Alerts", "Recurring Alerts", "PAYG Balance Alerts", "System Settings",
        "Rename Relays"]


def check_picker(root):
    """A time field opens its wheels: spin boxes named by their captions whose
    steps turn them, and OK writes the time to the field."""
    act(find(root, "From", pyatspi.ROLE_CHECK_BOX), "Toggle")
    pick_start(root, "time picker")
    act(find(root, "From", pyatspi.ROLE_CHECK_BOX), "Toggle")


def walk_screens(root):
    total = check_names(root, "registry")
    add_device(root)
    find(root, MENU[0], pyatspi.ROLE_PUSH_BUTTON)
    total += check_names(root, "menu")
    for entry in MENU:
        title = open_screen(root, entry)
        total += check_names(root, title)
        frame = root.getChildAtIndex(0)
        try:
            wait_for(lambda: frame.name.startswith(entry), LIMIT, "the window title")
        except TimeoutError:
            fail("the window of %s is named %r" % (entry, frame.name))
        if entry == "Time Profiles":
            check_picker(root)
        print("screen:", title, flush=True)
        if os.environ.get("A11Y_DUMP") == entry:
            dump(root)
        press(root, "Command history", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: heading(root) != title, LIMIT, "history")
        total += check_names(root, "history of " + title)
        back(root)
        press(root, "Help", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: heading(root) != title, LIMIT, "help")
        total += check_names(root, "help of " + title)
        back(root)
        back(root)
    # The registry's list: its search, order and rows are named, and a row's
    # Press selects it as a tap does.
    back(root)
    row = find(root, "Front gate, +447700900123", pyatspi.ROLE_LIST_ITEM)
    total += check_names(root, "registry list")
    act(row, "Press")
    try:
        wait_for(lambda: find(root, "Front gate, +447700900123", pyatspi.ROLE_LIST_ITEM)
                 .getState().contains(pyatspi.STATE_SELECTED), LIMIT, "the selected row")
    except TimeoutError:
        fail("Press on a device row did not select it")
    total += check_names(root, "registry selection")
    # Export and Import, from the backup menu.
    for item in ("Export…", "Import…"):
        press(root, "Backup and hand-over", pyatspi.ROLE_PUSH_BUTTON)
        before = heading(root)
        act(find(root, item, pyatspi.ROLE_MENU_ITEM), "Press")
        title = wait_for(lambda: heading(root) not in ("", before) and heading(root), LIMIT, item)
        total += check_names(root, title)
        back(root)
    print("walk: %d interactive controls checked" % total, flush=True)


alerts = []


def on_showing(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_ALERT:
            alerts.append(event.source.name)
    except Exception:
        pass


def close_callouts(root):
    """Closes what callouts a send left open (a confirmation)."""
    for _ in range(3):
        try:
            close = find(root, "CLOSE", pyatspi.ROLE_PUSH_BUTTON, timeout=0.5)
        except TimeoutError:
            return
        act(close)
        # Gone before the next look, so it is not taken for the next callout's.
        try:
            wait_for(lambda: not showing(close), what="the callout to close")
        except TimeoutError:
            fail("CLOSE did not close the callout")
            return


def check_validation_alert(root):
    """A refused form announces its message as an alert."""
    del alerts[:]
    set_text(root, "Name", "Front gate")
    press(root, "ADD DEVICE")
    try:
        text = wait_for(lambda: [a for a in alerts if a], LIMIT, "an alert")[0]
        if "mandatory" not in text.lower():
            fail("the validation alert reads %r" % text)
    except TimeoutError:
        fail("a refused form raised no alert")
    close_callouts(root)


def outbox():
    try:
        with open(OUTBOX) as f:
            return [json.loads(line)["body"] for line in f if line.strip()]
    except FileNotFoundError:
        return []


def send(root, button, expected):
    before = len(outbox())
    press(root, button, pyatspi.ROLE_PUSH_BUTTON)
    try:
        got = wait_for(lambda: outbox()[before:], LIMIT, "a message")[0]
    except TimeoutError:
        fail("%s sent nothing" % button)
        return
    if got != expected:
        fail("%s sent %r, expected %r" % (button, got, expected))
    close_callouts(root)


def set_first(root, name, description, text):
    """Sets the first field of that name whose prompt is that description."""
    field = wait_for(lambda: [c for c in controls(root) if c.name == name and c.description == description
                              and c.getRole() == pyatspi.ROLE_TEXT][0], LIMIT, name)
    field.queryEditableText().setTextContents(text)


# Per feature screen: the steps, with accessible actions and text only, the
# send button and the text a tap-driven run sends. A step is (action, name)
# or (action, name, role), ("text", name, value), or ("text", name, prompt,
# value) for the first of several fields of one caption.
SENDS = [
    ("Call Buttons", [("text", "First number", "Phone number", "0711"), ("text", "Rings", "", "5"),
                      ("Toggle", "Profile 1"), ("Toggle", "Profile 3")],
     "UPDATE", "820123 button 1 dial 0711 ring 5 periods  1 3"),
    ("Authorised Calls", [("Toggle", "Authorise only"), ("text", "Phone number", "+447700900123"),
                          ("Toggle", "Profile 2")],
     "AUTHORISE", "820123 delete number +447700900123 number +447700900123 allow periods  2"),
    ("Trade Button", [("Increase", "Relay 3"), ("Toggle", "Profile 2")],
     "SET TRADE BUTTON", "820123 trade  periods  2 relay 1 pulse relay 3 pulse"),
    ("Aux Triggered Alerts", [("text", "First number to text (required)", "Phone number", "0722"),
                              ("text", "Message to send", "Gate open")],
     "SEND ALERT", "820123 alert 1 aux 1 send 0722 trigger closed delay 10 msg Gate open"),
    ("System Settings", [("Increase", "Relay"), ("Increase", "Pulse time (seconds)", pyatspi.ROLE_SLIDER)],
     "SEND PULSE TIME", "820123 relay 2 strike 4"),
    ("Time Profiles", [("Toggle", "Monday"), ("Toggle", "Friday")],
     "SET PROFILE", "820123 profile 1 days  mo fr"),
]


def pick_start(root, where=None):
    """Turns the start time's hours once with its wheel, as a user would, and
    returns the date and time the fields then show."""
    field = reveal(root, "Start time", pyatspi.ROLE_PUSH_BUTTON)
    before = field.description
    act(field, "Press")
    # Qt 6.4.2 reports the wheel (a Tumbler) as a filler whatever its role.
    hours = find(root, "Hours")
    if where:
        check_names(root, where)
    shown = hours.description
    act(hours, "Increase")
    try:
        wait_for(lambda: hours.description != shown, LIMIT, "the wheel to turn")
    except TimeoutError:
        fail("Increase on the hours wheel did not turn it")
    press(root, "OK", pyatspi.ROLE_PUSH_BUTTON)
    try:
        wait_for(lambda: find(root, "Start time", pyatspi.ROLE_PUSH_BUTTON).description != before, LIMIT, "the time")
    except TimeoutError:
        fail("the picked time did not reach the field (still %r)" % before)
    return (find(root, "Start date", pyatspi.ROLE_PUSH_BUTTON).description,
            find(root, "Start time", pyatspi.ROLE_PUSH_BUTTON).description)


def send_schedules(root):
    """The two scheduled alerts: the sent start is what the fields show."""
    open_screen(root, "Recurring Alerts")
    set_text(root, "Every … months", "03")
    date, time_ = pick_start(root)
    set_first(root, "First number to text (required)", "Phone number", "0722")
    set_text(root, "Message to send", "Hi")
    send(root, "SEND ALERT", "820123 alert 5 recur every 03 months  next %s %s send 0722 msg Hi"
         % (date, time_))
    back(root)

    open_screen(root, "PAYG Balance Alerts")
    network = find(root, "Network of the device's SIM", pyatspi.ROLE_COMBO_BOX)
    for _ in range(3):
        act(network, "Increase")
    try:
        wait_for(lambda: network.description == "EE", LIMIT, "the network")
    except TimeoutError:
        fail("three steps on the network list show %r" % network.description)
    date, time_ = pick_start(root)
    set_first(root, "First number to text (required)", "Phone number", "0722")
    send(root, "SEND ALERT", "820123 alert 6 balance every  once %s %s send 0722 msg BALANCE/150"
         % (date, time_))
    back(root)


def rename_relays(root):
    """Relay names stay on the phone: saved with an announcement, nothing
    sent, and the Trade Button screen shows them."""
    open_screen(root, "Rename Relays")
    for relay, name in ((1, "Gate"), (2, "Door"), (3, "Garage light")):
        set_text(root, "Relay %d" % relay, name)
    before = len(outbox())
    del alerts[:]
    press(root, "SAVE NAMES", pyatspi.ROLE_PUSH_BUTTON)
    try:
        wait_for(lambda: [a for a in alerts if a.startswith("Relays saved")], LIMIT, "the saved note")
    except TimeoutError:
        fail("saving the relay names was not announced (alerts %r)" % alerts)
    close_callouts(root)
    if outbox()[before:]:
        fail("saving relay names sent %r" % outbox()[before:])
    back(root)
    open_screen(root, "Trade Button")
    for name in ("Gate", "Door", "Garage light"):
        try:
            find(root, name, timeout=LIMIT)
        except TimeoutError:
            fail("the Trade Button screen has no relay named %r" % name)
    back(root)


def send_screens(root):
    """One command per screen, with accessible actions and text only."""
    for entry, steps, button, expected in SENDS:
        open_screen(root, entry)
        for step in steps:
            if step[0] == "text" and len(step) == 4:
                set_first(root, step[1], step[2], step[3])
            elif step[0] == "text":
                set_text(root, step[1], step[2])
            else:
                act(reveal(root, step[1], step[2] if len(step) > 2 else None), step[0])
        send(root, button, expected)
        back(root)

    open_screen(root, "PIN Codes")
    set_text(root, "PIN", "4821")
    act(find(root, "Profile 1", pyatspi.ROLE_CHECK_BOX), "Toggle")
    act(find(root, "Profile 2", pyatspi.ROLE_CHECK_BOX), "Toggle")
    send(root, "ADD PIN", "820123 pin 4821 relay 1 pulse periods  1 2")
    try:
        wait_for(lambda: [a for a in alerts if a.startswith("Saved on this phone")], what="the passing note")
    except TimeoutError:
        fail("the passing note was not announced")
    press(root, "4821", pyatspi.ROLE_LIST_ITEM)
    act(find(root, "Change code", pyatspi.ROLE_RADIO_BUTTON), "Toggle")
    try:
        wait_for(lambda: not [c for c in controls(root) if c.name == "ADD PIN"], LIMIT, "the change form")
    except TimeoutError:
        fail("the Change code radio left the form adding")
    back(root)
    send_schedules(root)
    rename_relays(root)


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def has_focus(c):
    try:
        return c.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def focused(root):
    return next((c for c in controls(root) if has_focus(c)), None)


focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


def tab_to(root, name, role=None, most=60, key="Tab"):
    """Tabs until that control has the focus. Each key waits for its own focus
    event (every Tab here raises one), whose control still has the focus: a
    late event of an earlier key is not taken for this one's."""
    for _ in range(most):
        del focus_events[:]
        xdo("key", key)
        try:
            c = wait_for(lambda: [c for c in focus_events[-1:] if has_focus(c)], what="a focus event")[0]
        except TimeoutError:
            c = focused(root)
        try:
            if c is not None and c.name == name and (role is None or c.getRole() == role):
                return c
        except Exception:
            pass
    raise AssertionError("%s never reached %r" % (key, name))


def key_type(root, name, text, role=pyatspi.ROLE_TEXT):
    """Tabs to a field, selects what it holds and types over it."""
    field = tab_to(root, name, role)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", text)
    try:
        wait_for(lambda: field.queryText().getText(0, -1) == text, LIMIT, "the typed text")
    except TimeoutError:
        fail("%r holds %r after typing %r" % (name, field.queryText().getText(0, -1), text))


def key_close_callouts(root):
    """Esc closes what callouts a send left open."""
    for _ in range(3):
        try:
            close = find(root, "CLOSE", pyatspi.ROLE_PUSH_BUTTON, timeout=0.5)
        except TimeoutError:
            return
        xdo("key", "Escape")
        try:
            wait_for(lambda: not showing(close), what="the callout to close")
        except TimeoutError:
            break
    fail("Esc did not close the callout")


def key_open(root, entry):
    menu = heading(root)
    tab_to(root, entry, pyatspi.ROLE_PUSH_BUTTON)
    xdo("key", "Return")
    wait_for(lambda: heading(root) not in ("", menu), LIMIT, entry)


def key_back(root):
    before = heading(root)
    tab_to(root, "Back", pyatspi.ROLE_PUSH_BUTTON, key="shift+Tab")
    xdo("key", "Return")
    wait_for(lambda: heading(root) != before, LIMIT, "back from " + before)


# Per feature screen, keyboard only: ("type", field, text), ("space", name)
# for a box or radio, ("down", name, times) for a list, ("pick", field) to
# turn a picker's first wheel one step, then the send button
# and the text sent ("%s %s": the start the fields show). No button: Enter
# in the last field sends, on a form with one action.
KEY_SENDS = [
    ("Call Buttons", [("type", "First number", "0711"), ("type", "Rings", "5"),
                      ("space", "Profile 1"), ("space", "Profile 3")],
     "UPDATE", "820123 button 1 dial 0711 ring 5 periods  1 3"),
    ("Authorised Calls", [("space", "Authorise only"), ("space", "Profile 2"),
                          ("type", "Phone number", "+447700900123")],
     None, "820123 delete number +447700900123 number +447700900123 allow periods  2"),
    ("Trade Button", [("down", "Relay 3", 1), ("space", "Profile 2")],
     "SET TRADE BUTTON", "820123 trade  periods  2 relay 1 pulse relay 3 pulse"),
    ("Aux Triggered Alerts", [("type", "Message to send", "Gate open"),
                              ("type", "First number to text (required)", "0722")],
     None, "820123 alert 1 aux 1 send 0722 trigger closed delay 10 msg Gate open"),
    ("Time Profiles", [("space", "Monday"), ("space", "Friday")],
     "SET PROFILE", "820123 profile 1 days  mo fr"),
    ("PIN Codes", [("type", "PIN", "4821"), ("space", "Profile 1"), ("space", "Profile 2")],
     "ADD PIN", "820123 pin 4821 relay 1 pulse periods  1 2"),
    ("Recurring Alerts", [("type", "Every … months", "03"), ("pick", "Start time"),
                          ("type", "Message to send", "Hi"),
                          ("type", "First number to text (required)", "0722")],
     None, "820123 alert 5 recur every 03 months  next %s %s send 0722 msg Hi"),
    ("PAYG Balance Alerts", [("down", "Network of the device's SIM", 3), ("pick", "Start date"),
                             ("type", "First number to text (required)", "0722")],
     None, "820123 alert 6 balance every  once %s %s send 0722 msg BALANCE/150"),
]


def key_steps(root, steps):
    for step in steps:
        if step[0] == "type":
            key_type(root, step[1], step[2])
        elif step[0] == "space":
            c = tab_to(root, step[1])
            xdo("key", "space")
            try:
                wait_for(lambda: c.getState().contains(pyatspi.STATE_CHECKED), LIMIT, step[1])
            except TimeoutError:
                fail("Space on %r did not check it" % step[1])
        elif step[0] == "pick":
            # Enter opens the wheels with the first focused, Down turns it,
            # Enter takes the value.
            field = tab_to(root, step[1], pyatspi.ROLE_PUSH_BUTTON)
            before = field.description
            del focus_events[:]
            xdo("key", "Return")
            find(root, "OK", pyatspi.ROLE_PUSH_BUTTON)
            try:
                wheel = wait_for(lambda: [c for c in focus_events if c.getRole() == pyatspi.ROLE_FILLER
                                          and has_focus(c)], what="a wheel with the focus")[-1]
                shown = wheel.description
                # A Down that reaches the window before the sheet takes keys is
                # lost; press again while the wheel has not turned.
                for _ in range(6):
                    xdo("key", "Down")
                    try:
                        wait_for(lambda: wheel.description != shown, LIMIT / 6, "the wheel to turn")
                        break
                    except TimeoutError:
                        continue
                else:
                    raise TimeoutError("the wheel to turn")
            except TimeoutError:
                fail("Enter on %r focused no wheel that Down turns" % step[1])
            xdo("key", "Return")
            try:
                wait_for(lambda: not [c for c in controls(root) if c.name == "OK"]
                         and field.description != before, LIMIT, "the picked value")
            except TimeoutError:
                fail("the keyboard did not pick a new %s (still %r)" % (step[1], field.description))
        else:
            c = tab_to(root, step[1], pyatspi.ROLE_COMBO_BOX)
            for _ in range(step[2]):
                xdo("key", "Down")
            time.sleep(0.2)


def key_send(root, expected):
    before = len(outbox())
    xdo("key", "Return")
    try:
        got = wait_for(lambda: outbox()[before:], LIMIT, "a message")[0]
    except TimeoutError:
        fail("Enter sent nothing")
        return
    if got != expected:
        fail("the keyboard sent %r, expected %r" % (got, expected))


def keyboard_walk(root):
    """From the registry to a screen's send with the keyboard only."""
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorvel$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    xdo("windowfocus", "--sync", window)
    for field, text in (("Name", "Front gate"), ("Serial Number", "820123"),
                        ("Phone Number", "+447700900123")):
        tab_to(root, field, pyatspi.ROLE_TEXT)
        xdo("type", "--delay", "10", text)
    # Enter in the last field adds the device: the form has one action.
    xdo("key", "Return")
    find(root, "System Settings", pyatspi.ROLE_PUSH_BUTTON)

    tab_to(root, "System Settings", pyatspi.ROLE_PUSH_BUTTON)
    xdo("key", "Return")
    wait_for(lambda: heading(root) == "System Settings", LIMIT, "System Settings")
    field = tab_to(root, "Pulse time (seconds)", pyatspi.ROLE_TEXT)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", "7")
    wait_for(lambda: field.queryText().getText(0, -1) == "7", LIMIT, "the typed pulse time")
    tab_to(root, "SEND PULSE TIME", pyatspi.ROLE_PUSH_BUTTON)
    key_send(root, "820123 relay 1 strike 7")

    key_close_callouts(root)
    key_back(root)

    for entry, steps, button, expected in KEY_SENDS:
        key_open(root, entry)
        key_steps(root, steps)
        if "%s" in expected:
            expected %= (find(root, "Start date", pyatspi.ROLE_PUSH_BUTTON).description,
                         find(root, "Start time", pyatspi.ROLE_PUSH_BUTTON).description)
        if button:
            tab_to(root, button, pyatspi.ROLE_PUSH_BUTTON)
        key_send(root, expected)
        key_close_callouts(root)
        key_back(root)
        print("keyboard: sent from", entry, flush=True)

    # Relay names are saved, not sent.
    key_open(root, "Rename Relays")
    for relay, name in ((1, "Gate"), (2, "Door"), (3, "Garage light")):
        key_type(root, "Relay %d" % relay, name)
    before = len(outbox())
    xdo("key", "Return")
    try:
        find(root, "CLOSE", pyatspi.ROLE_PUSH_BUTTON, timeout=LIMIT)
    except TimeoutError:
        fail("Enter in the last relay name saved nothing")
    key_close_callouts(root)
    if outbox()[before:]:
        fail("saving relay names sent %r" % outbox()[before:])
    key_back(root)

    # Tab leaves the message box of an alert: no tab character in the SMS.
    key_open(root, "Aux Triggered Alerts")
    box = tab_to(root, "Message to send", pyatspi.ROLE_TEXT, most=60)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "10", "Hi")
    del focus_events[:]
    xdo("key", "Tab")
    try:
        wait_for(lambda: [c for c in focus_events if c != box], what="the focus to move on")
    except TimeoutError:
        pass
    text = box.queryText().getText(0, -1)
    if text != "Hi":
        fail("Tab in the message box left %r" % text)
    if has_focus(box):
        fail("Tab did not leave the message box")


def a11y_bus_ready():
    """Our launcher owns the accessibility bus name (asked without starting
    another from the session's service file), and its registry lists a desktop."""
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                      Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
        return pyatspi.Registry.getDesktop(0) is not None
    except GLib.Error:
        return False


def start_app(env):
    log = open(os.path.join(DIR, "app.log"), "a")
    return subprocess.Popen([os.environ["A11Y_APP"], "--size", "1280x800"], env=env, stdout=log, stderr=log)


def stop(proc):
    proc.terminate()
    try:
        proc.wait(30)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


@contextlib.contextmanager
def running_app(env):
    """The accessibility bus and the app on it; yields the app's root and
    stops both after."""
    # A busy app answers late: the default of under a second fails a call
    # (a screen pushed by an action) that is only slow.
    pyatspi.setTimeout(30000, 60000)
    launcher = subprocess.Popen([os.environ["A11Y_LAUNCHER"], "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        # An app started before the bus is up may never join it.
        wait_for(a11y_bus_ready, 60, "the accessibility bus")
        app = start_app(env)
        try:
            root = wait_for(app_root, 60, "the app on the accessibility bus")
        except TimeoutError:
            # Once more, with what the first start said.
            with open(os.path.join(DIR, "app.log")) as f:
                print("the app did not join the accessibility bus (exit %s); its output:\n%s"
                      % (app.poll(), f.read()[-2000:]), flush=True)
            stop(app)
            app = start_app(env)
            root = wait_for(app_root, 60, "the app on the accessibility bus")
        wait_for(lambda: len(controls(root)) > 0, LIMIT, "controls")
        yield root
    finally:
        if app is not None:
            stop(app)
        stop(launcher)


def main():
    env = dict(os.environ, QUORVEL_DATA_DIR=os.path.join(DIR, "data"), QUORVEL_SMS_OUTBOX=OUTBOX)
    with running_app(env) as root:
        if "--dump" in sys.argv:
            dump(root)
            add_device(root)
            time.sleep(1)
            dump(root)
            return 0
        if "--keyboard" in sys.argv:
            pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
            keyboard_walk(root)
            print("keyboard: registry to a send, and out of a message box", flush=True)
            return 0
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        check_validation_alert(root)
        walk_screens(root)
        send_screens(root)
        print("sent: %d commands" % len(outbox()), flush=True)
        return 0


if __name__ == "__main__":
    rc = main()
    sys.exit(1 if failures else rc)
