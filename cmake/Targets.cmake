# The few kinds of target that the project is made of. Each takes its sources from its own folder.

# Two precompiled headers serve everything: one for code without views, one for code with them.
function(pimora_add_precompiled_headers)
    set(core <algorithm> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <vector>
             <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QUrl> <QVariant>)
    set(quick ${core} <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QtQml/qqmlprivate.h>)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "")
    foreach(kind IN ITEMS core quick)
        add_library(pch_${kind} STATIC "${PROJECT_BINARY_DIR}/pch.cpp")
        target_precompile_headers(pch_${kind} PRIVATE ${${kind}})
    endforeach()
    target_link_libraries(pch_core PRIVATE Qt6::Core)
    target_link_libraries(pch_quick PRIVATE Qt6::Quick)
endfunction()

function(_pimora_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The QML modules that these targets show their users: each one's own and those of what it uses.
function(_pimora_shown_modules result)
    set(modules)
    foreach(target IN LISTS ARGN)
        if(TARGET ${target})
            get_target_property(shown ${target} PIMORA_QML_MODULES)
            list(APPEND modules ${shown})
        endif()
    endforeach()
    list(FILTER modules EXCLUDE REGEX "-NOTFOUND$")
    list(REMOVE_DUPLICATES modules)
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

# pimora_check_reach(<target> [VIEWS <QML module>] [USES <target>...])
#
# The include path keeps a target from other layers' C++, but not from a relative include, and nothing keeps its views
# from any module that is built. So before the target builds, its folder is searched for either: its views may import
# their own module and those that its USES show.
function(pimora_check_reach target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "VIEWS" "USES")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/*.qml")
    _pimora_shown_modules(modules ${arg_USES})
    list(PREPEND modules ${arg_VIEWS})
    list(JOIN modules "," listed)
    set(script "${PROJECT_SOURCE_DIR}/cmake/Reach.cmake")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_reach.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}" "-DMODULES=${listed}" "-DSTAMP=${stamp}" -P
                "${script}"
        DEPENDS ${files} "${script}"
        COMMENT "Checking what ${target} reaches"
        VERBATIM)
    target_sources(${target} PRIVATE "${stamp}")
endfunction()

# pimora_add_library(<name> [USES <target>...] [PRIVATE <target>...] [VIEWS <QML module> [BUILDS_ON <QML module>...]])
#
# A static library whose headers are included as "<folder>/...". That prefix is a link in a directory that only the
# library's users have on their include path, so an include that points up the layers is not found.
# With VIEWS, the folder's QML files and QML_ELEMENT classes become that module. BUILDS_ON names the Qt modules other
# than QtQuick whose types those classes are made from, so that the tools know them.
function(pimora_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "VIEWS" "USES;PRIVATE;BUILDS_ON")
    foreach(used IN LISTS arg_USES arg_PRIVATE)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${name} cannot use ${used}, which is not below it")
        endif()
    endforeach()

    _pimora_glob(sources *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES} PRIVATE ${arg_PRIVATE})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(includes "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${includes}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${includes}/${folder}" SYMBOLIC)
    target_include_directories(${name} PUBLIC "${includes}")

    # Like their headers, the QML modules of what a layer uses reach its own users too, unless it uses them PRIVATE.
    _pimora_shown_modules(shown ${arg_USES})
    list(PREPEND shown ${arg_VIEWS})
    set_target_properties(${name} PROPERTIES PIMORA_QML_MODULES "${shown}")
    pimora_check_reach(${name} VIEWS ${arg_VIEWS} USES ${arg_USES} ${arg_PRIVATE})

    if(arg_VIEWS)
        _pimora_shown_modules(below ${arg_USES} ${arg_PRIVATE})
        _pimora_add_views(${name} ${arg_VIEWS} "${sources}" "${arg_BUILDS_ON};${below}")
        target_precompile_headers(${name} REUSE_FROM pch_quick)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

function(_pimora_add_views name module sources modules_below)
    _pimora_glob(views *.qml)
    foreach(view IN LISTS views)
        # Every view lies at the module's root, whatever its folder, so that it sees its siblings without an import.
        cmake_path(GET view FILENAME file)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()

    # Views hold no logic worth compiling to C++, and byte code builds many times faster.
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${name} PUBLIC Qt6::Quick)
    qt_add_qml_module(${name} URI ${module} VERSION 1.0 RESOURCE_PREFIX / DEPENDENCIES QtQuick ${modules_below}
                      QML_FILES ${views})
    target_link_libraries(${name} INTERFACE ${name}plugin)

    # Each view's byte code is a C++ file that takes a second just to start compiling, so they are compiled as one.
    get_target_property(byte_code ${name} SOURCES)
    list(FILTER byte_code INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${byte_code} PROPERTIES UNITY_GROUP views SKIP_UNITY_BUILD_INCLUSION OFF)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# pimora_add_assets(<target> <folder>...)
#
# Builds folders of assets/ into a library: assets/art/logo.svg is read as ":/assets/art/logo.svg".
function(pimora_add_assets target)
    list(TRANSFORM ARGN REPLACE ".+" "${PROJECT_SOURCE_DIR}/assets/\\0/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    qt_add_resources(${target} ${target}_assets PREFIX / BASE "${PROJECT_SOURCE_DIR}" FILES ${files})
endfunction()

# Every program and none of the tests.
add_custom_target(programs)

# pimora_add_program(<name> SOURCES <file>... USES <target>...)
function(pimora_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PIMORA_BIN_DIR}")
    add_dependencies(programs ${name})
endfunction()
