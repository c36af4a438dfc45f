find_program(SOX sox REQUIRED)

# pimora_add_sounds(<target>)
#
# Builds each recipe of assets/sounds/ into a library: click.sox is read as ":/assets/sounds/click.wav".
# A recipe is a chain of sox effects that starts from silence. A line that starts with # is a comment.
function(pimora_add_sounds target)
    set(rate 32000)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/assets/sounds")
    file(MAKE_DIRECTORY "${folder}")
    file(GLOB recipes CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/*.sox")
    foreach(recipe IN LISTS recipes)
        cmake_path(GET recipe STEM name)
        set(clip "${folder}/${name}.wav")
        # -R and -D make every build's samples the same.
        add_custom_command(OUTPUT "${clip}" DEPENDS "${recipe}" COMMENT "Making the sound ${name}" VERBATIM
                           COMMAND grep -v "^#" "${recipe}" | xargs "${SOX}" -R -D -n -r ${rate} -c 1 -b 16 "${clip}")
        list(APPEND clips "${clip}")
    endforeach()
    qt_add_resources(${target} ${target}_sounds PREFIX / BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${clips}
                     OPTIONS --no-compress)
    set_source_files_properties(audio/AudioClip.cpp PROPERTIES COMPILE_DEFINITIONS PIMORA_SAMPLE_RATE=${rate})
endfunction()
