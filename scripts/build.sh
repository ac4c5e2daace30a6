#!/bin/sh
# Configures and builds into ./build (or $BUILD_DIR), with Ninja: under Make,
# Qt's metatype extraction is a target that is always out of date, so every
# build re-ran the type registration and relinked everything.
#   BUILD_TYPE    Debug, RelWithDebInfo (the default for a new build), Release;
#                 without it an existing build keeps its type, so run.sh after
#                 test.sh reuses the test build
#   CMAKE_ARGS    more options for the configure step
#   BUILD_TARGET  build only this target
set -eu
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cache="$build/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    echo "build: $build was made with another generator; configuring it again for Ninja"
    rm -rf "$cache" "$build/CMakeFiles"
fi
type="${BUILD_TYPE:-}"
[ -f "$cache" ] || type="${type:-RelWithDebInfo}"
# An existing build reconfigures itself when a CMakeLists.txt changes; run the
# configure step only when there is something new to tell it.
if ! [ -f "$cache" ] || [ -n "${CMAKE_ARGS:-}" ] || \
   { [ -n "$type" ] && ! grep -q "^CMAKE_BUILD_TYPE:STRING=$type\$" "$cache"; }; then
    cmake -S . -B "$build" -G Ninja ${type:+-DCMAKE_BUILD_TYPE=$type} ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" -j"$(nproc)" ${BUILD_TARGET:+--target $BUILD_TARGET}
