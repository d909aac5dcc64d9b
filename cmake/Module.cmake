# Level modules: shared libraries that hold a level's code and art, and use the engine of the game that loads them.

# A module's one entry point is named for a digest of all that the module and the game must agree on.
file(GLOB module_interface CONFIGURE_DEPENDS stage/*.h engine/*.h puzzles/*.h nature/*.h)
foreach(file IN ITEMS shell/services.h shell/level_module.h platform/scene_file.cpp)
    list(APPEND module_interface ${PROJECT_SOURCE_DIR}/${file})
endforeach()
set(module_toolchain "${CMAKE_SYSTEM_PROCESSOR} ${CMAKE_CXX_COMPILER_ID} sanitize=${MIRTHWICK_SANITIZE}")
set(module_version_header ${PROJECT_BINARY_DIR}/generated/module_version.h)
add_custom_command(OUTPUT ${module_version_header}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=shell/module_version.h.in -DOUTPUT=${module_version_header}
            "-DFILES=${module_interface}" "-DSALT=${PROJECT_VERSION} ${module_toolchain}" -P cmake/FillInDigest.cmake
    DEPENDS ${module_interface} shell/module_version.h.in cmake/FillInDigest.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Naming the entry point of modules" VERBATIM)
add_library(module_version INTERFACE ${module_version_header})
target_include_directories(module_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

# A program that links this can load modules: it holds all that they may call, whether or not it calls it itself.
add_library(module_host INTERFACE)
target_link_libraries(module_host INTERFACE puzzles)
if(EMSCRIPTEN)
    target_link_options(module_host INTERFACE -sMAIN_MODULE=1)
endif()
target_link_options(module_host INTERFACE LINKER:--export-dynamic
    "LINKER:--whole-archive,$<TARGET_FILE:puzzles>,$<TARGET_FILE:engine>,$<TARGET_FILE:stage>,$<TARGET_FILE:nature>,--no-whole-archive")

# The target `<name>-module`, which makes games/mirthwick/<name>.so of the game's data from the scene `<name>` and
# these sources. One of them, module.cpp, embeds the scene and defines the entry point.
function(mirthwick_module name)
    set(target ${name}-module)
    set(folder games/mirthwick)
    set(scene ${MIRTHWICK_DATA_DIR}/${name}.scene)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module.map)

    if(EMSCRIPTEN)
        mirthwick_side_module(${target} ${name} ${folder} ${scene} ${ARGN})
        return()
    endif()
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE module_version)
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports})
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name} LINK_DEPENDS ${exports}
                          LIBRARY_OUTPUT_DIRECTORY ${MIRTHWICK_DATA_DIR}/${folder} SKIP_BUILD_RPATH ON)
    add_dependencies(${target} art-${name})
    set_source_files_properties(module.cpp PROPERTIES OBJECT_DEPENDS ${scene}
                                COMPILE_DEFINITIONS MIRTHWICK_MODULE_SCENE="${scene}")
    # As a plain file: installing a target may strip it or rewrite its search path, and its digest would be wrong.
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_DATADIR}/mirthwick/${folder})
endfunction()

# In the browser a module is an emscripten side module, `games/mirthwick/<name>.wasm`. Its module.cpp places the scene
# with ELF assembly, so the side module is compiled from cmake/side_module.cpp, which takes in module.cpp without that
# and places the scene as WebAssembly's assembler wants.
function(mirthwick_side_module target name folder scene)
    set(sources ${ARGN})
    list(REMOVE_ITEM sources module.cpp)
    add_executable(${target} ${PROJECT_SOURCE_DIR}/cmake/side_module.cpp ${sources})
    target_link_libraries(${target} PRIVATE module_version)
    target_link_options(${target} PRIVATE -sSIDE_MODULE=1)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .wasm
                          RUNTIME_OUTPUT_DIRECTORY ${MIRTHWICK_DATA_DIR}/${folder})
    add_dependencies(${target} art-${name})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/side_module.cpp PROPERTIES OBJECT_DEPENDS ${scene}
        COMPILE_OPTIONS -Wno-keyword-macro
        COMPILE_DEFINITIONS "MIRTHWICK_MODULE_SCENE=\"${scene}\";MIRTHWICK_MODULE_SOURCE=\"${CMAKE_CURRENT_SOURCE_DIR}/module.cpp\"")
endfunction()
