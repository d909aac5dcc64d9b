# Bakes each folder of SVG into a scene file of the game's data. See docs/art-format.md.

set(MIRTHWICK_BAKED_DIR "" CACHE PATH "Another build's data folder, whose scenes are copied instead of baked again")

add_custom_target(art)

# The target `art-<name>`, which makes `<name>.scene`.
function(mirthwick_scene name folder)
    set(scene ${MIRTHWICK_DATA_DIR}/${name}.scene)
    if(MIRTHWICK_BAKED_DIR)
        cmake_path(ABSOLUTE_PATH MIRTHWICK_BAKED_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE baked)
        add_custom_command(OUTPUT ${scene}
            COMMAND ${CMAKE_COMMAND} -E copy ${baked}/${name}.scene ${scene}
            DEPENDS ${baked}/${name}.scene
            COMMENT "Copying the art of ${name}" VERBATIM)
    else()
        cmake_path(ABSOLUTE_PATH folder)
        file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg ${PROJECT_SOURCE_DIR}/art/*.svg)
        # The list is a dependency too, so that removing a file bakes again.
        set(listing ${PROJECT_BINARY_DIR}/art-cache/${name}.files)
        file(CONFIGURE OUTPUT ${listing} CONTENT "${drawings}")
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        add_custom_command(OUTPUT ${scene}
            COMMAND bake ${scene} ${PROJECT_BINARY_DIR}/art-cache/${name}.cache ${folder} art
            DEPENDS bake ${drawings} ${listing}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "Baking the art of ${name}" VERBATIM)
    endif()
    add_custom_target(art-${name} ALL DEPENDS ${scene})
    add_dependencies(art art-${name})
    # The remote level's scene is shipped inside its module.
    if(NOT name STREQUAL "level15")
        install(FILES ${scene} DESTINATION ${CMAKE_INSTALL_DATADIR}/mirthwick)
    endif()
endfunction()

# shell/art is the scene `shell`, and levels/level07/art is `level7`.
function(mirthwick_find_scenes)
    file(GLOB roots CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/shell/art/scene.svg
                                      ${PROJECT_SOURCE_DIR}/levels/level*/art/scene.svg)
    mirthwick_drop_unfinished(roots)
    foreach(root IN LISTS roots)
        cmake_path(GET root PARENT_PATH folder)
        cmake_path(GET folder PARENT_PATH owner)
        cmake_path(GET owner FILENAME name)
        string(REGEX REPLACE "^level0" "level" name ${name})
        mirthwick_scene(${name} ${folder})
    endforeach()
endfunction()

mirthwick_find_scenes()
