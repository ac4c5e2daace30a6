#!/bin/sh
# Builds the app and takes a phone-sized (360 x 640) picture of every screen
# in every state into docs/screens/, then a few of them in the dark look.
#   scripts/gallery.sh [build-dir]      (default: build)
# GALLERY_DIR overrides where the pictures go.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-${BUILD_DIR:-build}}
out=${GALLERY_DIR:-$root/docs/screens}

BUILD_DIR="$build" BUILD_TYPE=${CMAKE_BUILD_TYPE:-Debug} BUILD_TARGET=tst_ui ./scripts/build.sh
mkdir -p "$out"
rm -f "$out"/*.png

run() {
    # The look is chosen when the app starts, so each look is a run of its own.
    env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software GALLERY_DIR="$out" "$@" \
        "$build/tests/tst_ui" -input "$root/tests/ui/gallery.qml"
}

run QUORVEL_THEME=light GALLERY_SUFFIX=
run QUORVEL_THEME=dark GALLERY_SUFFIX=-dark \
    GALLERY_ONLY=MainView-SelectDevice,MainView-DeviceSelected,CommandListView,HistoryView,ExportView,ImportView-Preview,ComposerSheet-160,AuthorisedIncomingCallsView-RejectCall,TradeButtonView-Set,SettingsView,RecurringAlertsView-Set,HelpView-MainMenu,MainView-AddFirstDevice-Warning

echo "gallery: $(ls "$out"/*.png | wc -l) pictures in $out"
