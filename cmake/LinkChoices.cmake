# The app links SQLite and libsodium from their static archives where the
# system has them: two shared libraries fewer to load and relocate at start
# (3.3 M instructions of about 190 M, Debian 12 amd64). Only the app: the
# tests also open the store through Qt's SQL driver, and two copies of
# SQLite in one process do not see each other's locks.
# Off by default: Debian does not take a binary with its own copy of SQLite
# (security fixes would need every such package rebuilt).
option(QUORVEL_STATIC_DEPS "Link the app with SQLite and libsodium from their static archives where present" OFF)
find_library(QUORVEL_SQLITE3_ARCHIVE NAMES libsqlite3.a)
find_library(QUORVEL_SODIUM_ARCHIVE NAMES libsodium.a)
mark_as_advanced(QUORVEL_SQLITE3_ARCHIVE QUORVEL_SODIUM_ARCHIVE)
if(QUORVEL_STATIC_DEPS AND TARGET quorvel AND QUORVEL_SQLITE3_ARCHIVE AND QUORVEL_SODIUM_ARCHIVE)
    # After the store's library and ahead of the shared libraries on the
    # link line, which are then not needed.
    target_link_libraries(quorvel PRIVATE quorvel_core ${QUORVEL_SQLITE3_ARCHIVE} ${QUORVEL_SODIUM_ARCHIVE})
    target_link_options(quorvel PRIVATE LINKER:--as-needed)
endif()
