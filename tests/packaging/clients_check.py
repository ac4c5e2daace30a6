#!/usr/bin/env python3
"""The installed app with a real SMS app: one command sent through the
accessibility interface, and what the SMS app was started with (recorded by
clients.sh) decoded back to the exact body. Run by run_a11y.sh."""
import os
import subprocess
import sys
import urllib.parse

sys.path.insert(0, "/srv/a11y")
import a11y_check as a  # noqa: E402
import pyatspi  # noqa: E402

CLIENT = os.environ["A11Y_CLIENT"]
ARGV = os.environ["CLIENT_ARGV"]
NUMBER = "+447700900123"
MESSAGE = "Gate #1 & +2 at 100%  é"
BODY = "820123 alert 1 aux 1 send 0722 trigger closed delay 10 msg " + MESSAGE
# Spacebar 23.01 opens empty when given a body: the number only, the text on the clipboard.
NUMBER_ONLY = CLIENT == "spacebar"


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=10).stdout.decode("utf-8", "strict")


def check_uri(argv):
    uris = [x for x in argv if x.startswith("sms:")]
    if len(uris) != 1:
        a.fail("%s got no one sms: URI: %r" % (CLIENT, argv))
        return
    uri = uris[0]
    print("%s received: %r" % (CLIENT, argv), flush=True)
    if NUMBER_ONLY:
        if uri != "sms:" + NUMBER:
            a.fail("%s got %r, not the number alone" % (CLIENT, uri))
        return
    number, _, query = uri[4:].partition("?")
    if urllib.parse.unquote(number, errors="strict") != NUMBER:
        a.fail("%s got the number %r" % (CLIENT, number))
    if not query.startswith("body=") or "&" in query:
        a.fail("%s got the query %r" % (CLIENT, query))
    body = urllib.parse.unquote(query[5:], errors="strict")
    if body.encode() != BODY.encode():
        a.fail("%s decoded %r, expected %r" % (CLIENT, body, BODY))
    else:
        print("%s: the body decodes byte for byte" % CLIENT, flush=True)


def check_way_back(root):
    """The note names the app, and the text stays reachable in the app."""
    note = a.wait_for(lambda: [c.name for c, _ in a.walk(root)
                               if c.getRole() == pyatspi.ROLE_ALERT and c.name], 15, "the note")[0]
    print("note: %r" % note, flush=True)
    said = "clipboard" in note if NUMBER_ONLY else note.startswith("Opened in ")
    if not said:
        a.fail("the note reads %r" % note)
    if NUMBER_ONLY:
        got = clipboard()
        if got != BODY:
            a.fail("the clipboard holds %r" % got)
        else:
            print("clipboard: the exact body", flush=True)
    subprocess.run(["xclip", "-selection", "clipboard", "/dev/null"], timeout=10)
    a.press(root, "Copy text", pyatspi.ROLE_PUSH_BUTTON)
    got = a.wait_for(lambda: clipboard() or None, 10, "the copied text")
    if got != BODY:
        a.fail("COPY TEXT put %r on the clipboard" % got)
    a.press(root, "Show code", pyatspi.ROLE_PUSH_BUTTON)
    # The sheet's text, named "Text", described by the text as sent.
    text = a.wait_for(lambda: [c for c, _ in a.walk(root) if c.name == "Text" and c.description], 10,
                      "the sheet's text")[0]
    if text.description != BODY:
        a.fail("SHOW CODE shows %r" % text.description)
    else:
        print("COPY TEXT and SHOW CODE: the exact body", flush=True)
    a.press(root, "CLOSE", pyatspi.ROLE_PUSH_BUTTON)


def send_and_check(root):
    """Sends one alert and checks what the SMS app got and the way back."""
    a.add_device(root)
    a.open_screen(root, "Aux Triggered Alerts")
    a.set_first(root, "First number to text (required)", "Phone number", "0722")
    a.set_text(root, "Message to send", MESSAGE)
    a.press(root, "SEND ALERT", pyatspi.ROLE_PUSH_BUTTON)
    try:
        a.wait_for(lambda: os.path.exists(ARGV), 30, "the SMS app's start")
    except TimeoutError:
        a.fail("%s was not started" % CLIENT)
        return 1
    with open(ARGV, "rb") as f:
        argv = [x.decode("utf-8", "strict") for x in f.read().split(b"\0")[:-1]]
    check_uri(argv)
    check_way_back(root)
    return 0


def main():
    env = dict(os.environ, QUORVEL_DATA_DIR=os.path.join(a.DIR, "data"))
    env.pop("QUORVEL_SMS_OUTBOX", None)
    try:
        with a.running_app(env) as root:
            return send_and_check(root)
    finally:
        if a.failures:
            with open(os.path.join(a.DIR, "app.log")) as f:
                print("app output:\n" + f.read()[-2000:], flush=True)


if __name__ == "__main__":
    rc = main()
    sys.exit(1 if a.failures else rc)
