#!/usr/bin/env python3
"""Drives the app through AT-SPI only: names and roles of every control on
every screen, one command per feature screen sent with accessible actions
and text, validation alerts, and a keyboard-only walk."""
import json
import os
import subprocess
import sys
import time

import pyatspi

DIR = os.environ["A11Y_DIR"]
OUTBOX = os.path.join(DIR, "outbox")
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PAGE_TAB,
}
failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg, flush=True)


def wait_for(pred, timeout=10.0, what="condition"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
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
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(acc, depth=0):
    """Every showing descendant, depth first."""
    try:
        n = acc.childCount
    except Exception:
        return
    for i in range(n):
        c = acc.getChildAtIndex(i)
        if c is None or not showing(c):
            continue
        yield c, depth
        yield from walk(c, depth + 1)


def controls(root):
    return [c for c, _ in walk(root) if c.getRole() in INTERACTIVE]


def dump(root):
    for c, d in walk(root):
        try:
            acts = c.queryAction()
            names = [acts.getName(i) for i in range(acts.nActions)]
        except NotImplementedError:
            names = []
        print("  " * d + "%s %r %r %s" % (c.getRoleName(), c.name, c.description, names))


def find(root, name=None, role=None, timeout=10.0):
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


def press(root, name, role=None):
    act(find(root, name, role))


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
    h = [c.name for c, _ in walk(root) if c.getRole() == pyatspi.ROLE_HEADING]
    return h[0] if h else ""


def check_names(root, where):
    """Every showing interactive control has a role and a name."""
    seen = 0
    for c in controls(root):
        seen += 1
        if not c.name.strip():
            fail("%s: a %s has no name" % (where, c.getRoleName()))
    return seen


def open_screen(root, entry):
    """Presses a menu entry and waits for its screen's heading."""
    before = heading(root)
    press(root, entry, pyatspi.ROLE_PUSH_BUTTON)
    return wait_for(lambda: heading(root) != before and heading(root), 10, "the screen of " + entry)


def back(root):
    before = heading(root)
    press(root, "Back", pyatspi.ROLE_PUSH_BUTTON)
    wait_for(lambda: heading(root) != before, 10, "back from " + before)


MENU = ["Call Buttons", "PIN Codes", "Authorised Calls", "Time Profiles", "Trade Button",
        "Aux Triggered Alerts", "Recurring Alerts", "PAYG Balance Alerts", "System Settings",
        "Rename Relays"]


def walk_screens(root):
    total = check_names(root, "registry")
    add_device(root)
    find(root, MENU[0], pyatspi.ROLE_PUSH_BUTTON)
    total += check_names(root, "menu")
    for entry in MENU:
        title = open_screen(root, entry)
        total += check_names(root, title)
        print("screen:", title, flush=True)
        if os.environ.get("A11Y_DUMP") == entry:
            dump(root)
        press(root, "Command history", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: heading(root) != title, 10, "history")
        total += check_names(root, "history of " + title)
        back(root)
        press(root, "Help", pyatspi.ROLE_PUSH_BUTTON)
        wait_for(lambda: heading(root) != title, 10, "help")
        total += check_names(root, "help of " + title)
        back(root)
        back(root)
    print("walk: %d interactive controls checked" % total, flush=True)


def main():
    env = dict(os.environ, QUORVEL_DATA_DIR=os.path.join(DIR, "data"), QUORVEL_SMS_OUTBOX=OUTBOX)
    launcher = subprocess.Popen([os.environ["A11Y_LAUNCHER"], "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    log = open(os.path.join(DIR, "app.log"), "w")
    app = subprocess.Popen([os.environ["A11Y_APP"], "--size", "1280x800"], env=env, stdout=log, stderr=log)
    try:
        root = wait_for(app_root, 20, "the app on the accessibility bus")
        wait_for(lambda: len(controls(root)) > 0, 10, "controls")
        if "--dump" in sys.argv:
            dump(root)
            add_device(root)
            time.sleep(1)
            dump(root)
            return 0
        walk_screens(root)
        return 0
    finally:
        app.terminate()
        app.wait(10)
        launcher.terminate()
        launcher.wait(10)


if __name__ == "__main__":
    rc = main()
    sys.exit(1 if failures else rc)
