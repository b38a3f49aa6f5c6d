# Fails when SDL is included outside the SDL platform layer, the program's assembly (app/), the
# pictures of the visual suite and the tools. Programs that drive or measure the real SDL build
# do so through platform/sdl/Automation.hpp (the library surge_platform_sdl_automation).
# Build folders are not looked in (they hold unpacked library sources and, for the Windows check,
# a Wine prefix whose drive Z: links to the whole file system); links are not followed.
cmake_policy(SET CMP0009 NEW)
file(GLOB top_level RELATIVE ${ROOT} LIST_DIRECTORIES true ${ROOT}/*)
set(sources "")
foreach(entry IN LISTS top_level)
    if(entry MATCHES "^(build|out|\\.git)" OR NOT IS_DIRECTORY ${ROOT}/${entry})
        continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${ROOT}
        ${ROOT}/${entry}/*.cpp ${ROOT}/${entry}/*.hpp ${ROOT}/${entry}/*.h)
    list(FILTER found EXCLUDE REGEX "/node_modules/")
    list(APPEND sources ${found})
endforeach()
set(offenders "")
foreach(source IN LISTS sources)
    if(source MATCHES "^(build|platform/sdl|app|tests/visual|tools)/" OR
       source MATCHES "^(build|out)")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
    if(includes)
        list(APPEND offenders ${source})
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "SDL included outside platform/sdl, app, tests/visual and tools: ${offenders}")
endif()
