# `cmake --install` lays out what the game needs as the build does: the program in bin/ and its tables and fonts in
# share/haulmere, where it looks for them from wherever it runs. Beside them go a desktop entry, the icon, which is the
# logo's badge, and the fonts' licences.

haulmere_program(haulmere-icon tools/icon)
target_link_libraries(haulmere-icon PRIVATE content)

set(HAULMERE_ICON ${PROJECT_BINARY_DIR}/share/icons/hicolor/256x256/apps/haulmere.png)
get_filename_component(icon_folder ${HAULMERE_ICON} DIRECTORY)
file(MAKE_DIRECTORY ${icon_folder})
add_custom_command(OUTPUT ${HAULMERE_ICON} DEPENDS haulmere-icon COMMAND haulmere-icon ${HAULMERE_ICON} 256)
add_custom_target(icon ALL DEPENDS ${HAULMERE_ICON})
add_dependencies(haulmere icon)

install(TARGETS haulmere RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/haulmere/assets)
install(DIRECTORY ${HAULMERE_SHARE_DIR}/fonts/ DESTINATION share/haulmere/fonts)
install(FILES ${HAULMERE_ICON} DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its full path, so that it starts from a prefix that is not on the PATH.
set(desktop_entry ${PROJECT_BINARY_DIR}/share/applications/haulmere.desktop)
install(CODE "
    get_filename_component(HAULMERE_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/haulmere\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/dist/haulmere.desktop.in\" \"${desktop_entry}\" @ONLY)
    file(INSTALL \"${desktop_entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")

foreach(licence
        Roboto:/usr/share/doc/fonts-roboto-unhinted/copyright
        Inter:/usr/share/doc/fonts-inter/copyright
        MaterialDesignIcons:${HAULMERE_ICON_FONT_DIR}/LICENSE)
    string(REPLACE ":" ";" licence ${licence})
    list(GET licence 0 font)
    list(GET licence 1 file)
    install(FILES ${file} DESTINATION share/doc/haulmere/fonts RENAME ${font} OPTIONAL)
endforeach()
