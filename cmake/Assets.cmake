# Lays out share/haulmere beside bin/, which is where the programs look for their tables and fonts.

set(HAULMERE_ICON_FONT_DIR ${PROJECT_SOURCE_DIR}/build/icon-font CACHE PATH "The unpacked @mdi/font package")
set(HAULMERE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/haulmere)

file(MAKE_DIRECTORY ${HAULMERE_SHARE_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${HAULMERE_SHARE_DIR}/assets SYMBOLIC)

foreach(font RobotoCondensed-Bold.ttf Inter-Regular.otf Inter-SemiBold.otf materialdesignicons-webfont.ttf)
    find_file(FONT_${font} ${font} REQUIRED NO_DEFAULT_PATH PATHS
        /usr/share/fonts/truetype/roboto/unhinted /usr/share/fonts/opentype/inter ${HAULMERE_ICON_FONT_DIR}/fonts)
    configure_file(${FONT_${font}} ${HAULMERE_SHARE_DIR}/fonts/${font} COPYONLY)
endforeach()

# Lets `target` include <IconTable.inc>, the icon names and their glyphs.
function(haulmere_icon_table target)
    set(names ${HAULMERE_ICON_FONT_DIR}/scss/_variables.scss)
    set(script ${PROJECT_SOURCE_DIR}/cmake/GenerateIconTable.cmake)
    set(table ${PROJECT_BINARY_DIR}/generated/IconTable.inc)
    add_custom_command(OUTPUT ${table} DEPENDS ${names} ${script}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${names} -DOUTPUT=${table} -P ${script})
    target_sources(${target} PRIVATE ${table})
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
