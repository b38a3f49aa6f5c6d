# The Windows folder the game ships as, laid out by `cmake --install <build> --prefix <folder>`:
#   surge-keno.exe                  the game (GUI program, with its icon and version details)
#   SDL2.dll, SDL2_image.dll,       the SDL libraries it loads; the C++ runtime and winpthread
#   SDL2_ttf.dll, SDL2_mixer.dll    are linked into the program
#   assets/                         the built asset folder, where the program looks beside itself
#   licences/                       LICENSE.txt, the game's own; each library's licence (from its
#                                   install prefix's share/licenses) and fonts/, the shipped
#                                   fonts' licences
#   README.txt                      what the folder holds and where the save file goes
# Included by cmake/Install.cmake when the target is Windows.

set(surge_windows_packaging ${CMAKE_CURRENT_LIST_DIR})

# The program's icon (sIcon.svg drawn at the sizes Windows shows, packed as one .ico) and its
# version details, compiled into surge-keno.exe as resources. A cross build draws with the
# surge-keno-icon of the build machine (SURGE_KENO_ICON_TOOL); the .ico is packed by a POSIX
# shell script.
if(TARGET surge-keno)
    if(SURGE_KENO_ICON_TOOL)
        set(icon_command ${SURGE_KENO_ICON_TOOL})
        set(icon_depends ${SURGE_KENO_ICON_TOOL})
    elseif(NOT CMAKE_CROSSCOMPILING)
        set(icon_command surge-keno-icon)
        set(icon_depends surge-keno-icon)
    else()
        set(icon_command "")
    endif()
    find_program(SURGE_KENO_SH sh)
    if(NOT icon_command OR NOT SURGE_KENO_SH)
        message(WARNING "surge-keno.exe is built without its icon: set SURGE_KENO_ICON_TOOL to a "
                        "surge-keno-icon that runs on this machine, and have a POSIX sh on the PATH.")
    else()
        enable_language(RC)
        set(icon_svg ${PROJECT_SOURCE_DIR}/assets/sprites/sIcon.svg)
        set(icon_folder ${CMAKE_BINARY_DIR}/packaging/icon)
        set(surge_windows_ico ${CMAKE_BINARY_DIR}/packaging/surge-keno.ico)
        set(icon_pngs)
        foreach(size 16 20 24 32 40 48 64 128 256)
            set(png ${icon_folder}/${size}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
                COMMAND ${icon_command} ${icon_svg} ${size} ${png}
                DEPENDS ${icon_svg} ${icon_depends}
                COMMENT "Drawing the ${size}x${size} Windows icon"
                VERBATIM)
            list(APPEND icon_pngs ${png})
        endforeach()
        add_custom_command(OUTPUT ${surge_windows_ico}
            COMMAND ${SURGE_KENO_SH} ${surge_windows_packaging}/pack-ico.sh ${surge_windows_ico}
                    ${icon_pngs}
            DEPENDS ${icon_pngs} ${surge_windows_packaging}/pack-ico.sh
            COMMENT "Packing surge-keno.ico"
            VERBATIM)
        add_custom_target(surge_windows_icon DEPENDS ${surge_windows_ico})
        add_dependencies(surge-keno surge_windows_icon)

        set(resources ${CMAKE_BINARY_DIR}/packaging/surge-keno.rc)
        configure_file(${surge_windows_packaging}/surge-keno.rc.in ${resources} @ONLY)
        target_sources(surge-keno PRIVATE ${resources})
        set_source_files_properties(${resources} TARGET_DIRECTORY surge-keno
                                    PROPERTIES OBJECT_DEPENDS ${surge_windows_ico})
    endif()
endif()

if(TARGET surge-keno)
    install(TARGETS surge-keno RUNTIME DESTINATION .)
    install(IMPORTED_RUNTIME_ARTIFACTS SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf
            SDL2_mixer::SDL2_mixer RUNTIME DESTINATION .)
endif()

# The asset folder is a build output: without a build there is nothing complete to copy.
install(CODE "
    if(NOT EXISTS \"${SURGE_KENO_ASSET_DIR}/sprites/manifest.txt\")
        message(FATAL_ERROR \"${SURGE_KENO_ASSET_DIR} is not built yet: run cmake --build first\")
    endif()")
install(DIRECTORY ${SURGE_KENO_ASSET_DIR}/ DESTINATION assets)

# The libraries' licences, where their installs leave them: <prefix>/share/licenses/<library>/,
# the prefix being the one SDL2's package was found in (<prefix>/lib/cmake/SDL2).
get_filename_component(surge_sdl_prefix "${SDL2_DIR}/../../.." ABSOLUTE)
set(surge_library_licences)
foreach(folder ${surge_sdl_prefix}/share/licenses ${surge_sdl_prefix}/licenses)
    if(IS_DIRECTORY ${folder})
        list(APPEND surge_library_licences ${folder}/)
    endif()
endforeach()
if(surge_library_licences)
    install(DIRECTORY ${surge_library_licences} DESTINATION licences)
else()
    message(WARNING "No licences of the SDL libraries were found under ${surge_sdl_prefix}: "
                    "the installed folder will lack them.")
endif()
install(DIRECTORY ${SURGE_KENO_ASSET_DIR}/fonts/licences/ DESTINATION licences/fonts)

configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt
               NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt DESTINATION licences)

configure_file(${surge_windows_packaging}/README.txt.in ${CMAKE_BINARY_DIR}/packaging/README.txt
               NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)

# The installer's script, made into an installer from the installed folder by makensis
# (scripts/build-windows).
if(surge_windows_ico)
    configure_file(${surge_windows_packaging}/installer.nsi.in
                   ${CMAKE_BINARY_DIR}/packaging/installer.nsi @ONLY)
endif()
