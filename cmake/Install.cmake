# What `cmake --install` lays down besides the game's data, which is installed where it is made.

set(icon_size 256)
set(icon ${PROJECT_BINARY_DIR}/mirthwick.png)
add_custom_command(OUTPUT ${icon}
    COMMAND bake --icon ${icon} app-icon ${icon_size} art
    DEPENDS bake ${PROJECT_SOURCE_DIR}/art/icon.svg
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the icon" VERBATIM)
add_custom_target(icon ALL DEPENDS ${icon})

install(TARGETS mirthwick)
install(FILES app/mirthwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_size}x${icon_size}/apps)
