# Installs the build into a scratch prefix, checks what went where, and starts the installed game
# from an unrelated folder. Called by CTest with:
#   -DBUILD=<build folder> -DCONFIG=<build type> -DASSETS=<built asset folder>
#   -DPROGRAM=<program file name> -DWORK=<scratch folder>
#   -DDESKTOP_FILE_VALIDATE=<desktop-file-validate or empty> -DAPPSTREAMCLI=<appstreamcli or empty>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
set(elsewhere ${WORK}/elsewhere)
file(MAKE_DIRECTORY ${prefix} ${elsewhere})
unset(ENV{DESTDIR}) # would move the whole install out of the scratch folder

set(failures "")
# expect("what must hold" <condition words...>): collects every failure, reported together.
macro(expect message)
    if(NOT (${ARGN}))
        string(APPEND failures "\n  ${message}")
    endif()
endmacro()
function(fail_now message)
    message(FATAL_ERROR "${message}${failures}")
endfunction()

# Width and height from a PNG's header, or "none" when the file is not a PNG.
function(png_size path out)
    set(${out} none PARENT_SCOPE)
    if(NOT EXISTS ${path})
        return()
    endif()
    file(READ ${path} head LIMIT 24 HEX)
    if(NOT head MATCHES "^89504e470d0a1a0a........49484452(........)(........)$")
        return()
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${out} ${width}x${height} PARENT_SCOPE)
endfunction()

# cmake --install records what it installed in the build folder, where a player's own install
# keeps its list for uninstalling: that list is put back as it was.
set(manifest ${BUILD}/install_manifest.txt)
if(EXISTS ${manifest})
    file(READ ${manifest} players_manifest)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED players_manifest)
    file(WRITE ${manifest} "${players_manifest}")
else()
    file(REMOVE ${manifest})
endif()
if(NOT rc EQUAL 0)
    fail_now("cmake --install failed (${rc}):\n${out}\n${err}")
endif()
set(share ${prefix}/share)

# The program and its whole asset folder, file for file.
expect("bin/${PROGRAM} is installed" EXISTS ${prefix}/bin/${PROGRAM})
set(assets ${share}/surge-keno/assets)
file(GLOB_RECURSE built RELATIVE ${ASSETS} ${ASSETS}/*)
file(GLOB_RECURSE installed RELATIVE ${assets} ${assets}/*)
list(SORT built)
list(SORT installed)
expect("share/surge-keno/assets holds exactly the built asset folder" built STREQUAL installed)
foreach(needed sprites/manifest.txt sprites/sIcon.svg sounds/MenuSelect.wav fonts/roles.txt
        links.txt)
    expect("the assets hold ${needed}" EXISTS ${assets}/${needed})
endforeach()
# Each font the game uses, with its licence in the assets and among the documents.
set(roles "")
if(EXISTS ${assets}/fonts/roles.txt)
    file(STRINGS ${assets}/fonts/roles.txt roles REGEX "^[A-Za-z]+[ \t]+[^ \t]+")
endif()
set(fonts "")
foreach(role IN LISTS roles)
    string(REGEX REPLACE "^[A-Za-z]+[ \t]+([^ \t]+).*" "\\1" font "${role}")
    list(APPEND fonts ${font})
endforeach()
list(REMOVE_DUPLICATES fonts)
expect("fonts/roles.txt names fonts" fonts)
foreach(font IN LISTS fonts)
    expect("the font ${font} is installed" EXISTS ${assets}/fonts/${font})
    expect("its licence travels with it" EXISTS ${assets}/fonts/licences/${font}.txt)
    expect("its licence is among the documents"
           EXISTS ${share}/doc/surge-keno/fonts/${font}.txt)
endforeach()

# One menu entry; its name is the game's id, which names the icons and the metainfo too.
file(GLOB entries ${share}/applications/*.desktop)
list(LENGTH entries entry_count)
if(NOT entry_count EQUAL 1)
    fail_now("expected one desktop entry in share/applications, found: ${entries}")
endif()
get_filename_component(id ${entries} NAME_WLE)
file(STRINGS ${entries} entry)
set(exec "")
set(icon "")
set(wm_class "")
foreach(line IN LISTS entry)
    if(line MATCHES "^Exec=([^ ]+)")
        set(exec ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Icon=(.+)$")
        set(icon ${CMAKE_MATCH_1})
    elseif(line MATCHES "^StartupWMClass=(.+)$")
        set(wm_class ${CMAKE_MATCH_1})
    endif()
endforeach()
expect("the entry starts the installed program (Exec=${exec})" exec STREQUAL PROGRAM)
expect("the entry shows the game's icon (Icon=${icon}, id ${id})" icon STREQUAL id)
# SDL names the window's class after the program's file.
expect("the entry matches the window (StartupWMClass=${wm_class})" wm_class STREQUAL PROGRAM)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entries}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    expect("desktop-file-validate accepts the entry: ${out}${err}" rc EQUAL 0 AND NOT out)
endif()
set(metainfo ${share}/metainfo/${id}.metainfo.xml)
expect("share/metainfo/${id}.metainfo.xml is installed" EXISTS ${metainfo})
if(EXISTS ${metainfo})
    file(READ ${metainfo} about)
    string(FIND "${about}" "<id>${id}</id>" named)
    string(FIND "${about}" "<launchable type=\"desktop-id\">${id}.desktop</launchable>" launched)
    expect("the metainfo names the id and the entry" named GREATER -1 AND launched GREATER -1)
    if(APPSTREAMCLI)
        execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        expect("appstreamcli accepts the metainfo: ${out}${err}" rc EQUAL 0)
    endif()
endif()

# The icon as drawn, and as pictures of the size their folder promises.
set(theme ${share}/icons/hicolor)
expect("the scalable icon is installed" EXISTS ${theme}/scalable/apps/${id}.svg)
file(GLOB pictures RELATIVE ${theme} ${theme}/*/apps/${id}.png)
foreach(size 48x48 128x128 256x256)
    expect("a ${size} icon is installed" "${size}/apps/${id}.png" IN_LIST pictures)
endforeach()
foreach(picture IN LISTS pictures)
    string(REGEX MATCH "^[0-9]+x[0-9]+" folder_size ${picture})
    png_size(${theme}/${picture} drawn_size)
    expect("${picture} must be a ${folder_size} PNG, is ${drawn_size}"
           drawn_size STREQUAL folder_size)
endforeach()

if(failures)
    fail_now("the installed files are not as expected:")
endif()

# Started the way a menu starts it: from some other folder, finding everything by itself.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SURGE_KENO_SAVE_DIR} ${WORK}/save)
set(ENV{XDG_DATA_HOME} ${WORK}/xdg)
execute_process(COMMAND ${prefix}/bin/${PROGRAM} --screenshot ${WORK}/title.png --frames 5
    WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
    fail_now("the installed game failed (${rc}):\n${out}\n${err}")
endif()
png_size(${WORK}/title.png shot)
expect("the installed game drew the 1024x640 title (got ${shot})" shot STREQUAL 1024x640)
expect("a screenshot saves nothing" NOT EXISTS ${WORK}/save/savedata.ini)
# A run that shows a frame in its window and ends, as a player's does.
execute_process(COMMAND ${prefix}/bin/${PROGRAM} --quit-after 1
    WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect("the installed game ran one frame (${rc}):\n${err}" rc EQUAL 0)
expect("it saved in SURGE_KENO_SAVE_DIR" EXISTS ${WORK}/save/savedata.ini)
expect("nothing went into the player's data folder" NOT EXISTS ${WORK}/xdg)
file(GLOB left_behind ${elsewhere}/*)
expect("nothing was written into the working folder: ${left_behind}" NOT left_behind)
if(failures)
    fail_now("the installed game did not run as expected:\n${err}")
endif()
