# Turns the icon font's own name table into initialisers for MaterialIcons::ICONS_MAP.
# Run as: cmake -DINPUT=_variables.scss -DOUTPUT=IconTable.inc -P GenerateIconTable.cmake

set(left_out
    F0130 F0388 F0509 F05FC F0765 F0766 F08D0 F0B39 F0C9E F0C9F F1088 F108C F1091 F13A6 F18A0 F18F0)
# Markup spells these five differently from the font.
set(spelling_lock @lock)
set(spelling_switch @switch)
set(spelling_null @null)
set(spelling_decimal @decimal)
set(spelling_lecturn lectur)

set(entry_pattern "^ *\"([a-z0-9-]+)\": (F[0-9A-F]+)")
file(STRINGS ${INPUT} lines REGEX ${entry_pattern})

set(table "")
foreach(line IN LISTS lines)
    string(REGEX MATCH ${entry_pattern} line ${line})
    set(code ${CMAKE_MATCH_2})
    string(REPLACE "-" "_" name ${CMAKE_MATCH_1})
    if(DEFINED spelling_${name})
        set(name ${spelling_${name}})
    endif()
    list(FIND left_out ${code} position)
    if(position EQUAL -1)
        string(APPEND table "{\"${name}\", \"\\U000${code}\"},\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${table}")
