# The few kinds of target that the folders are made of.

find_package(PkgConfig REQUIRED)
include(GNUInstallDirs)
if(NOT EMSCRIPTEN)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

# The game's data lies beside the binaries as it does once installed; in the browser, beside the page.
if(EMSCRIPTEN)
    set(MIRTHWICK_DATA_DIR ${MIRTHWICK_WEB_DIR}/data)
else()
    set(MIRTHWICK_DATA_DIR ${PROJECT_BINARY_DIR}/share/mirthwick)
endif()

# A library of all the sources in the current folder.
function(mirthwick_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A test program, `test-<name>`.
function(mirthwick_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(test-${name} ${ARG_SOURCES})
    target_link_libraries(test-${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock_main)
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_compile_definitions(test-${name} PRIVATE MIRTHWICK_DATA_DIR="${MIRTHWICK_DATA_DIR}")
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
