# Package version: the VERSION file (or the last vX.Y.Z tag) plus, in a git
# checkout, the number of commits since, so that every later build sorts newer.
# A tree without git (a release tarball) has the VERSION file's version.
#   cmake -DSOURCE_DIR=<tree> -P cmake/Version.cmake    prints it
function(quorvel_package_version source out_version out_commit)
    file(STRINGS ${source}/VERSION version LIMIT_COUNT 1)
    set(commit "")
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS ${source}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --long --match "v[0-9]*"
            WORKING_DIRECTORY ${source} OUTPUT_VARIABLE described
            RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(rc EQUAL 0 AND described MATCHES "^v([0-9][^-]*)-([0-9]+)-g([0-9a-f]+)$")
            set(base ${CMAKE_MATCH_1})
            set(count ${CMAKE_MATCH_2})
            set(commit ${CMAKE_MATCH_3})
        else()
            set(base ${version})
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                WORKING_DIRECTORY ${source} OUTPUT_VARIABLE count
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=9 HEAD
                WORKING_DIRECTORY ${source} OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
        if(count STREQUAL "0")
            set(version ${base})
        elseif(count AND commit)
            set(version "${base}+git${count}.g${commit}")
        endif()
    endif()
    set(${out_version} ${version} PARENT_SCOPE)
    set(${out_commit} ${commit} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quorvel_package_version(${SOURCE_DIR} version commit)
    message(${version})
endif()
