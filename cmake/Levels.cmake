# Finds the levels, so that adding one is creating its folder. See "Adding a level" in ARCHITECTURE.md.
#
# levels/levelNN holds the class `levels::levelN` in `levelN.h` and, in `walkthrough.cpp`, `walk::guideToLevelN()`.
# A folder with a CMakeLists.txt of its own builds itself as a module, which the game fetches rather than links.
# A folder that holds a file named `unfinished` is left out of the build altogether, code, art and tests, so that a
# level can be kept on the main line while it is drawn and written.

file(GLOB MIRTHWICK_LEVEL_FOLDERS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/levels/level[0-9][0-9])
file(GLOB unfinished_markers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/level[0-9][0-9]/unfinished)
set(MIRTHWICK_UNFINISHED_LEVELS "")
foreach(marker IN LISTS unfinished_markers)
    cmake_path(GET marker PARENT_PATH folder)
    list(REMOVE_ITEM MIRTHWICK_LEVEL_FOLDERS ${folder})
    cmake_path(GET folder FILENAME name)
    list(APPEND MIRTHWICK_UNFINISHED_LEVELS ${name})
endforeach()

# Drops from the list in VARIABLE the paths that lie in, or name, an unfinished level: `levels/level05/x.cpp`,
# `tests/levels/level05_test.cpp`.
function(mirthwick_drop_unfinished variable)
    set(kept "")
    foreach(path IN LISTS ${variable})
        set(keep TRUE)
        foreach(name IN LISTS MIRTHWICK_UNFINISHED_LEVELS)
            if(path MATCHES "/${name}(/|_)")
                set(keep FALSE)
            endif()
        endforeach()
        if(keep)
            list(APPEND kept ${path})
        endif()
    endforeach()
    set(${variable} ${kept} PARENT_SCOPE)
endfunction()

# Writes OUTPUT from TEMPLATE, with @INCLUDES@, @DECLARATIONS@ and @ENTRIES@ made of a line for each level.
# INCLUDE, DECLARE and ENTRY name variables that hold the line, in which `@N@` is the level's number and `@NN@` its
# folder's: `#include "levels/level@NN@/level@N@.h"`. MODULES says whether levels that are modules are listed too.
function(mirthwick_list_levels template output)
    cmake_parse_arguments(ARG "MODULES" "" "INCLUDE;DECLARE;ENTRY" ${ARGN})
    foreach(part INCLUDES DECLARATIONS ENTRIES)
        set(${part} "")
    endforeach()
    foreach(folder IN LISTS MIRTHWICK_LEVEL_FOLDERS)
        if(EXISTS ${folder}/CMakeLists.txt AND NOT ARG_MODULES)
            continue()
        endif()
        cmake_path(GET folder FILENAME name)
        string(REGEX REPLACE "^level" "" NN ${name})
        math(EXPR N "${NN}")
        foreach(pair "INCLUDES;INCLUDE" "DECLARATIONS;DECLARE" "ENTRIES;ENTRY")
            list(GET pair 0 part)
            list(GET pair 1 row)
            if(DEFINED ARG_${row})
                string(CONFIGURE "${${ARG_${row}}}" line @ONLY)
                string(APPEND ${part} "${line}\n")
            endif()
        endforeach()
    endforeach()
    configure_file(${template} ${output} @ONLY)
endfunction()
