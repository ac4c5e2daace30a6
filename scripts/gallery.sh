#!/bin/sh
# Builds the app and takes a phone-sized (360 x 640) picture of every screen
# in every state into docs/screens/, then a few of them in the dark look.
#   scripts/gallery.sh [--lang CODE] [build-dir]      (default: build)
# --lang takes the pictures in that language into docs/screens/CODE/ instead:
# "de" every screen; "pseudo" every screen, then again at QT_SCALE_FACTOR=1.5
# (names ending in -scale1.5); "pseudo-rtl" three screens, mirrored.
# GALLERY_DIR overrides where the pictures go.
# Without --lang it also takes modem-*.png: sending through the phone's modem
# against the modem service stand-in on a private bus (needs dbus-daemon and
# python3-dbus), and the settings without a modem.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
lang=""
if [ "${1:-}" = "--lang" ]; then
    lang=${2:?"gallery: --lang takes a language code"}
    shift 2
fi
build=${1:-${BUILD_DIR:-build}}
out=${GALLERY_DIR:-$root/docs/screens}
[ -n "$lang" ] && out=$out/$lang

BUILD_DIR="$build" BUILD_TYPE=${CMAKE_BUILD_TYPE:-Debug} BUILD_TARGET=tst_ui ./scripts/build.sh
mkdir -p "$out"
rm -f "$out"/*.png

run() {
    # The look is chosen when the app starts, so each look is a run of its own.
    env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software GALLERY_DIR="$out" "$@" \
        "$build/tests/tst_ui" -input "$root/tests/ui/gallery.qml"
}

if [ -n "$lang" ]; then
    case "$lang" in
        pseudo-rtl)
            run QUORVEL_LANG="$lang" QUORVEL_THEME=light GALLERY_SUFFIX= \
                GALLERY_ONLY=MainView-SelectDevice,CommandListView,AuthorisedIncomingCallsView-RejectCall ;;
        pseudo)
            run QUORVEL_LANG="$lang" QUORVEL_THEME=light GALLERY_SUFFIX=
            run QUORVEL_LANG="$lang" QUORVEL_THEME=light GALLERY_SUFFIX=-scale1.5 QT_SCALE_FACTOR=1.5 ;;
        *)
            run QUORVEL_LANG="$lang" QUORVEL_THEME=light GALLERY_SUFFIX= ;;
    esac
    echo "gallery: $(ls "$out"/*.png | wc -l) pictures in $out"
    exit 0
fi

run QUORVEL_THEME=light GALLERY_SUFFIX=
run QUORVEL_THEME=dark GALLERY_SUFFIX=-dark \
    GALLERY_ONLY=MainView-SelectDevice,MainView-DeviceSelected,CommandListView,HistoryView,ExportView,ImportView-Preview,ComposerSheet-160,AuthorisedIncomingCallsView-RejectCall,TradeButtonView-Set,SettingsView,RecurringAlertsView-Set,HelpView-MainMenu,MainView-AddFirstDevice-Warning

modem() {
    env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QUORVEL_THEME=light GALLERY_DIR="$out" "$@"
}
rc=0
modem tests/modem/run_ui.sh "$build/tests/tst_ui" "$root/tests/modem/gallery_modem.qml" || rc=$?
if [ $rc -eq 77 ]; then
    echo "gallery: no modem pictures (dbus-daemon or python3-dbus missing)"
elif [ $rc -ne 0 ]; then
    exit $rc
else
    # A system bus where nothing listens, as on a desktop.
    modem GALLERY_MODEM=absent DBUS_SYSTEM_BUS_ADDRESS="unix:path=$out/no-system-bus" \
        "$build/tests/tst_ui" -input "$root/tests/modem/gallery_modem.qml"
fi

echo "gallery: $(ls "$out"/*.png | wc -l) pictures in $out"
