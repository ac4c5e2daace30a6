# Install rules and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(QUORVEL_APP_ID org.example.Quorvel)
set(pkgdir ${PROJECT_SOURCE_DIR}/packaging)

configure_file(${pkgdir}/${QUORVEL_APP_ID}.metainfo.xml
    ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml @ONLY)

# Debian wants the licence in machine-readable form; its text is the one in LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*\nPermission" "Permission" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: quorvel
Upstream-Contact: Quorvel developers <quorvel@example.org>

Files: *
Copyright: 2026 Quorvel developers
License: Expat

License: Expat
 ${licence}
")

install(FILES ${pkgdir}/${QUORVEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkgdir}/${QUORVEL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <quorvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure an SMS-controlled GSM door and gate controller")
set(CPACK_PACKAGE_DESCRIPTION "Each screen validates a form and composes one command text, \
which opens in the phone's own SMS composer ready to send; the app never sends by itself. \
What was composed is kept in a local store so it can be shown, edited and deleted later.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them (libqt6svg6: the SVG
# image-format plugin that draws the menu icons). xdg-mime is how the
# composer sheet finds an sms: handler.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
qml6-module-qtqml-workerscript, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, libqt6svg6, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(deb_arch arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(deb_arch amd64)
endif()
if(deb_arch)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_arch})
    # dpkg-shlibdeps reads the target architecture from the environment.
    file(WRITE ${PROJECT_BINARY_DIR}/packaging/CPackEnv.cmake
        "set(ENV{DEB_HOST_ARCH} ${deb_arch})\n")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackEnv.cmake)
endif()

include(CPack)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging_desktop_entry
        COMMAND ${DESKTOP_FILE_VALIDATE} ${pkgdir}/${QUORVEL_APP_ID}.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    add_test(NAME packaging_metainfo COMMAND ${APPSTREAMCLI} validate --no-net
        ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml)
endif()
