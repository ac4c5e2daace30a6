# Install rules and what scripts/package.sh needs to build the Debian
# packages (control files, changelog, copyright, manual page).
include(GNUInstallDirs)

set(QUORVEL_APP_ID org.example.Quorvel)
set(pkgdir ${PROJECT_SOURCE_DIR}/packaging)
set(pkgout ${PROJECT_BINARY_DIR}/packaging)

# Who the package names; empty leaves the field out.
set(QUORVEL_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>" CACHE STRING
    "Maintainer of the Debian package (default: DEBFULLNAME <DEBEMAIL>)")
if(QUORVEL_MAINTAINER STREQUAL " <>")
    set(QUORVEL_MAINTAINER "Quorvel developers <quorvel@maintainer.invalid>" CACHE STRING "" FORCE)
endif()
set(QUORVEL_HOMEPAGE "" CACHE STRING "Home page of the project")
set(QUORVEL_SCREENSHOT_BASE "" CACHE STRING
    "Address under which docs/screens/*.png are published, for the AppStream screenshots")

include(${CMAKE_CURRENT_LIST_DIR}/Version.cmake)
quorvel_package_version(${PROJECT_SOURCE_DIR} QUORVEL_PACKAGE_VERSION QUORVEL_COMMIT)

# The changelog entry of this build, dated like its commit.
if(QUORVEL_COMMIT)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%aD%n%s
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE commit_log
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "^[^\n]*" changelog_date "${commit_log}")
    string(REGEX REPLACE "^[^\n]*\n" "" subject "${commit_log}")
    # Wrapped to the 80 columns of a Debian changelog.
    set(changelog_item "Built from commit ${QUORVEL_COMMIT}:")
    set(line "   ")
    string(REPLACE " " ";" words "${subject}")
    foreach(word ${words})
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 78 AND NOT line STREQUAL "   ")
            string(APPEND changelog_item "\n${line}")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND changelog_item "\n${line}")
else()
    string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(changelog_item "Release ${PROJECT_VERSION}.")
endif()
file(WRITE ${pkgout}/changelog
"quorvel (${QUORVEL_PACKAGE_VERSION}) unstable; urgency=medium

  * ${changelog_item}

 -- ${QUORVEL_MAINTAINER}  ${changelog_date}
")

# AppStream: the home page and screenshots only where there are real ones.
set(METAINFO_URLS "")
if(QUORVEL_HOMEPAGE)
    string(APPEND METAINFO_URLS "  <url type=\"homepage\">${QUORVEL_HOMEPAGE}</url>\n")
endif()
if(QUORVEL_SCREENSHOT_BASE)
    string(APPEND METAINFO_URLS "  <screenshots>\n")
    foreach(shot "MainView-DeviceSelected|The device list" "CommandListView|The feature menu"
            "AuthorisedIncomingCallsView-RejectCall|Authorised incoming calls"
            "TimeProfilesView|Time profiles")
        string(REPLACE "|" ";" shot "${shot}")
        list(GET shot 0 file)
        list(GET shot 1 caption)
        set(type "")
        if(file STREQUAL "MainView-DeviceSelected")
            set(type " type=\"default\"")
        endif()
        string(APPEND METAINFO_URLS "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
            "      <image type=\"source\" width=\"360\" height=\"640\">${QUORVEL_SCREENSHOT_BASE}/${file}.png</image>\n"
            "    </screenshot>\n")
    endforeach()
    string(APPEND METAINFO_URLS "  </screenshots>\n")
endif()
configure_file(${pkgdir}/${QUORVEL_APP_ID}.metainfo.xml ${pkgout}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)

# The licence of each library that is linked into the binary statically, and
# the Debian source package it came from (Built-Using).
set(static_stanzas "")
set(static_licences "")
set(built_using "")
set(static_libs
    "VFORMAT_LIB|libvformat-dev|libvformat|2001 Nick Marley|LGPL-2.1+"
    "QRCODEGEN_LIB|libqrcodegencpp-dev|qrcodegen|2017-2020 Project Nayuki <me@nayuki.io>|Expat")
foreach(entry ${static_libs})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 var)
    list(GET entry 1 devpkg)
    list(GET entry 2 name)
    list(GET entry 3 holder)
    list(GET entry 4 licence_name)
    if(NOT "${${var}}" MATCHES "\\.a$")
        continue()
    endif()
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})\n" ${devpkg}
        OUTPUT_VARIABLE source ERROR_QUIET)
    string(REGEX MATCH "^[^\n]+" source "${source}")
    if(source)
        list(APPEND built_using "${source}")
    endif()
    string(APPEND static_stanzas "
Files: ${name}/*
Copyright: ${holder}
License: ${licence_name}
Comment: Linked statically into /usr/bin/quorvel, from the Debian package
 ${devpkg} (source: ${source}).
")
    list(APPEND static_licences ${licence_name})
endforeach()
list(JOIN built_using ", " QUORVEL_BUILT_USING)

# Debian wants the licence in machine-readable form; its text is the one in LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*\nPermission" "Permission" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
set(lgpl "")
if("LGPL-2.1+" IN_LIST static_licences)
    set(lgpl "
License: LGPL-2.1+
 This library is free software; you can redistribute it and/or modify it
 under the terms of the GNU Lesser General Public License as published by
 the Free Software Foundation; either version 2.1 of the License, or (at
 your option) any later version.
 .
 On Debian systems, the complete text of the GNU Lesser General Public
 License version 2.1 can be found in /usr/share/common-licenses/LGPL-2.1.
")
endif()
file(WRITE ${pkgout}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: quorvel
Upstream-Contact: ${QUORVEL_MAINTAINER}

Files: *
Copyright: 2026 Quorvel developers
License: Expat
${static_stanzas}
License: Expat
 ${licence}
${lgpl}")

# Run-time dependencies that dpkg-shlibdeps cannot see: QML modules and
# plugins loaded at run time (libqt6svg6 draws the menu icons, qt6-wayland is
# the platform plugin of Phosh and Plasma Mobile, which run no X server), and
# xdg-open, which starts the SMS app (desktop-file-utils keeps the
# mimeinfo.cache without which xdg-open misses some handlers). QtQuick.Window:
# the app's own QML does not import it, but the Fusion, Material, Universal
# and Imagine styles that QT_QUICK_CONTROLS_STYLE may select do.
set(QUORVEL_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
qml6-module-qtqml-workerscript, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, libqt6svg6, qt6-wayland, xdg-utils, desktop-file-utils")

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(deb_arch arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(deb_arch amd64)
endif()

set(homepage_field "")
if(QUORVEL_HOMEPAGE)
    set(homepage_field "Homepage: ${QUORVEL_HOMEPAGE}\n")
endif()
set(built_using_field "")
if(QUORVEL_BUILT_USING)
    set(built_using_field "Built-Using: ${QUORVEL_BUILT_USING}\n")
endif()
# scripts/package.sh fills in @SHLIBS@ and @SIZE@.
file(WRITE ${pkgout}/control
"Package: quorvel
Version: ${QUORVEL_PACKAGE_VERSION}
Architecture: ${deb_arch}
Maintainer: ${QUORVEL_MAINTAINER}
Installed-Size: @SIZE@
Depends: ${QUORVEL_DEPENDS}, @SHLIBS@
${built_using_field}Section: utils
Priority: optional
${homepage_field}Description: configure an SMS-controlled GSM door and gate controller
 Quorvel helps the owner or installer of a GSM door and gate controller set
 it up by text message: relays, authorised callers, keypad PIN codes, call
 buttons, time profiles, the trade button, pulse times and alerts.
 .
 Each screen checks its form and composes one command text, which opens in
 the phone's own SMS app ready to send; the app never sends by itself. What
 was composed is kept in a local store so that it can be shown, edited and
 deleted later.
")
file(WRITE ${pkgout}/control-dbgsym
"Package: quorvel-dbgsym
Source: quorvel
Version: ${QUORVEL_PACKAGE_VERSION}
Architecture: ${deb_arch}
Maintainer: ${QUORVEL_MAINTAINER}
Installed-Size: @SIZE@
Depends: quorvel (= ${QUORVEL_PACKAGE_VERSION})
Section: debug
Priority: optional
Description: debug symbols for quorvel
Auto-Built-Package: debug-symbols
Build-Ids: @BUILDID@
")
file(WRITE ${pkgout}/package.env
"version=${QUORVEL_PACKAGE_VERSION}\narch=${deb_arch}\n")

# The manual page, from --help (built by scripts/package.sh, not by default:
# a sanitizer build would run its own checks at the exit of --help). English
# whatever the builder's language: help2man runs the app in the C locale
# (it drops LANGUAGE), and with --lang en.
find_program(HELP2MAN help2man)
if(HELP2MAN AND (NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR))
    set(run_quorvel $<TARGET_FILE:quorvel>)
    if(CMAKE_CROSSCOMPILING)
        set(run_quorvel "${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:quorvel>")
    endif()
    file(GENERATE OUTPUT ${pkgout}/help/quorvel CONTENT "#!/bin/sh\nexec ${run_quorvel} --lang en \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    add_custom_command(OUTPUT ${pkgout}/quorvel.1.gz
        COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --name "configure an SMS-controlled GSM door and gate controller"
            --version-string=${QUORVEL_PACKAGE_VERSION} --include=${pkgdir}/quorvel.h2m
            --output=${pkgout}/quorvel.1 ${pkgout}/help/quorvel
        COMMAND gzip -9nf ${pkgout}/quorvel.1
        DEPENDS quorvel ${pkgdir}/quorvel.h2m ${pkgout}/help/quorvel VERBATIM)
    add_custom_target(quorvel_manpage DEPENDS ${pkgout}/quorvel.1.gz)
endif()
execute_process(COMMAND gzip -9nc INPUT_FILE ${pkgout}/changelog OUTPUT_FILE ${pkgout}/changelog.gz)

# No RUNPATH: every library the app needs is in the system's search path.
set_target_properties(quorvel PROPERTIES INSTALL_RPATH "")

install(FILES ${pkgdir}/${QUORVEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkgout}/${QUORVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkgdir}/${QUORVEL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkgout}/copyright ${pkgout}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${pkgout}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 OPTIONAL)
install(FILES ${pkgdir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME quorvel)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging_desktop_entry
        COMMAND ${DESKTOP_FILE_VALIDATE} ${pkgdir}/${QUORVEL_APP_ID}.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    add_test(NAME packaging_metainfo COMMAND ${APPSTREAMCLI} validate --no-net
        ${pkgout}/${QUORVEL_APP_ID}.metainfo.xml)
endif()
find_program(DPKG dpkg)
find_package(Git QUIET)
if(DPKG AND GIT_FOUND)
    add_test(NAME packaging_version_order COMMAND sh ${PROJECT_SOURCE_DIR}/tests/packaging/version-order.sh
        ${CMAKE_CURRENT_LIST_DIR}/Version.cmake)
endif()
find_program(STRACE strace)
if(STRACE AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME packaging_startup_spawns_nothing
        COMMAND sh ${PROJECT_SOURCE_DIR}/tests/packaging/startup-spawns-nothing.sh $<TARGET_FILE:quorvel>)
    set_tests_properties(packaging_startup_spawns_nothing PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
