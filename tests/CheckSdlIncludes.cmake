# Fails when SDL is included outside the SDL platform layer, the program's assembly (app/), the
# pictures of the visual suite and the tools. Programs that drive or measure the real SDL build
# do so through platform/sdl/Automation.hpp.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/*.cpp ${ROOT}/*.hpp ${ROOT}/*.h)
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
