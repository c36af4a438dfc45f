# Finds the WIRE_ declarations in the message families and writes the code that describes and registers them, so that
# no second list of the types exists. Run as a script, with
#   FAMILIES  the folder of the headers, which are included as "messages/..."
#   OUTPUT    the folder for Rows.cpp and Types0.cpp to Types<SHARES - 1>.cpp
#
# It reads lines, not C++. A namespace opens and closes at the start of a line, as does the struct that holds a nested
# enumeration, and a macro has the type's name on its own first line.
cmake_minimum_required(VERSION 3.25)

set(includes "")
set(rows "")
set(count 0)

file(GLOB_RECURSE headers RELATIVE "${FAMILIES}" "${FAMILIES}/*/*.h")
foreach(header IN LISTS headers)
    string(APPEND includes "#include \"messages/${header}\"\n")
    file(READ "${FAMILIES}/${header}" text)
    string(REGEX MATCHALL "\n(namespace [A-Za-z0-9_:]+ {|} // namespace|struct [A-Za-z0-9_:]+| *WIRE_[A-Z_]+\\([A-Za-z0-9_:]+)"
           lines "${text}")

    set(namespaces "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^\nnamespace (.+) {")
            list(APPEND namespaces "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^\n}")
            list(POP_BACK namespaces)
        elseif(line MATCHES "^\nstruct (.+)")
            set(outer "${CMAKE_MATCH_1}")
        elseif(line MATCHES "WIRE_([A-Z_]+)\\((.+)")
            set(macro "${CMAKE_MATCH_1}")
            set(type "${CMAKE_MATCH_2}")
            if(macro STREQUAL "NESTED_ENUM")
                set(type "${outer}::${type}")
            endif()

            # Namespaces are joined by dots and nested types by colons: common.nimbo.GameConfigs::RoomType.
            string(JOIN "::" spelling ${namespaces} ${type})
            list(TRANSFORM namespaces REPLACE "::" "." OUTPUT_VARIABLE dotted)
            string(JOIN "." name ${dotted} ${type})
            string(REGEX REPLACE "_(\\.|::|$)" "\\1" name "${name}")

            if(macro MATCHES "ENUM")
                string(APPEND rows "        {\"${name}\", wire::Formatter<enum ::${spelling}>::Get},\n")
            else()
                string(APPEND rows "        {\"${name}\", ::${spelling}::WireType},\n")
                math(EXPR share "${count} % ${SHARES}")
                math(EXPR count "${count} + 1")
                string(APPEND types${share} "
const wire::Type& ${spelling}::WireType()
{
    static const wire::Type type = wire::DescribeStruct<WireSelf>(\"${name}\", ::MessagePack::Resolvers::GeneratedResolver::Instance);
    return type;
}
")
            endif()
        endif()
    endforeach()
endforeach()

set(head "// Written by cmake/WireRegistry.cmake.

#include \"codec/Formatter.h\"
#include \"messages/GeneratedResolver.h\"

${includes}")

# Unlike file(WRITE), this leaves a file alone when its text stays the same.
file(CONFIGURE OUTPUT "${OUTPUT}/Rows.cpp" CONTENT "${head}
std::span<const wire::Registry::Row> MessagePack::Resolvers::GeneratedResolver::Rows()
{
    static constexpr wire::Registry::Row rows[] = {
${rows}    };
    return rows;
}
")
math(EXPR last "${SHARES} - 1")
foreach(share RANGE ${last})
    file(CONFIGURE OUTPUT "${OUTPUT}/Types${share}.cpp" CONTENT "${head}${types${share}}")
endforeach()
