# Searches a target's folder for what would reach past what the target uses, and fails when it finds any: a QML
# import of a Pimora module other than those given, or an include that climbs out of the folder, where it could find a
# layer that the include path keeps away. Run as a script, with
#   FOLDER   the target's source folder
#   MODULES  the QML modules that its views may import, separated by commas
#   STAMP    the file to touch when nothing is found
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${MODULES}")
cmake_path(GET FOLDER PARENT_PATH base)
cmake_path(GET FOLDER FILENAME layer)
if(allowed)
    string(REPLACE "," ", " may "${layer} may import only ${MODULES}")
else()
    set(may "${layer} may import no Pimora module")
endif()
set(climbs "(^|/)\\.\\.(/|$)")

file(GLOB_RECURSE files "${FOLDER}/*.h" "${FOLDER}/*.cpp" "${FOLDER}/*.qml")
set(faults)
foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${base}" "${file}")
    if(file MATCHES "\\.qml$")
        file(STRINGS "${file}" lines REGEX "^[ \t]*import[ \t]")
        foreach(line IN LISTS lines)
            if(line MATCHES "^[ \t]*import[ \t]+(Pimora[A-Za-z0-9_.]*)")
                if(NOT CMAKE_MATCH_1 IN_LIST allowed)
                    list(APPEND faults "${name}: ${line}: ${may}")
                endif()
            elseif(line MATCHES "^[ \t]*import[ \t]+\"([^\"]*)\"")
                # Every view lies at its module's root, where a path can only lead into another module.
                if(CMAKE_MATCH_1 MATCHES "${climbs}|^/|:")
                    list(APPEND faults "${name}: ${line}: a path may name only a file beside the view")
                endif()
            endif()
        endforeach()
    else()
        cmake_path(GET file PARENT_PATH here)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
                # A quoted path that is not found beside the file is looked for on the include path, which it could
                # climb out of too.
                set(path "${CMAKE_MATCH_1}")
                cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${here}" NORMALIZE OUTPUT_VARIABLE found)
                cmake_path(IS_PREFIX FOLDER "${found}" NORMALIZE inside)
                if(NOT inside OR (path MATCHES "${climbs}" AND NOT EXISTS "${found}"))
                    list(APPEND faults "${name}: ${line}: this climbs out of ${layer}")
                endif()
            elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>" AND CMAKE_MATCH_1 MATCHES "${climbs}|^/")
                list(APPEND faults "${name}: ${line}: this climbs out of ${layer}")
            endif()
        endforeach()
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "A file reaches past what its target uses:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
