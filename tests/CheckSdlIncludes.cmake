# Fails when game code includes SDL: only the SDL platform layer, the program's entry, and the
# programs that drive or measure the real SDL build (pictures, play-through, benchmarks, build
# tools) may.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/*.cpp ${ROOT}/*.hpp ${ROOT}/*.h)
set(offenders "")
foreach(source IN LISTS sources)
    if(source MATCHES "^(build|platform/sdl|tests/visual|tests/playthrough|bench|tools)/" OR
       source MATCHES "^(build|out)")
        continue()
    endif()
    if(source STREQUAL "app/main.cpp")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
    if(includes)
        list(APPEND offenders ${source})
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "SDL included in game code (outside platform/sdl, app/main.cpp and the programs "
                        "that drive the SDL build): ${offenders}")
endif()
