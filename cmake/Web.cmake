# The game for a web browser, compiled with emscripten by scripts/web. It takes its scenes from a desktop build
# (MIRTHWICK_BAKED_DIR), since the tools that bake them are not built for the browser.

if(NOT MIRTHWICK_BAKED_DIR)
    message(FATAL_ERROR "The browser build needs MIRTHWICK_BAKED_DIR: the data folder of a desktop build")
endif()

# The game loads level 15 as a side module, which links against the game itself: so all code is position-independent,
# and exceptions cross from one to the other.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fPIC -fexceptions)
add_link_options(-fexceptions)

# The folder that is served: the page, the program, and the data that it fetches.
set(MIRTHWICK_WEB_DIR ${PROJECT_BINARY_DIR}/site)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${MIRTHWICK_WEB_DIR})
