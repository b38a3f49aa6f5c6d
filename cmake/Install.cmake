# What `cmake --install <build> --prefix <folder>` puts where:
#   bin/surge-keno                                   the game
#   share/surge-keno/assets/                         the built asset folder, as the game expects it
#                                                    beside its program's folder
# and on Linux and BSD desktops also
#   share/applications/<id>.desktop                  the menu entry
#   share/metainfo/<id>.metainfo.xml                 what software centres show
#   share/icons/hicolor/scalable/apps/<id>.svg       the icon, and drawn at NxN in NxN/apps/<id>.png
#   share/doc/surge-keno/fonts/                      the licence of every font the game ships
# On Windows the prefix is the folder that ships, as a player unpacks it:
#   surge-keno.exe, SDL2*.dll                        the game and the SDL libraries it loads
#   assets/                                          the built asset folder, beside the program
#   licences/                                        the libraries' licences, and fonts/
#   README.txt                                       what the folder holds and where saves go
include(GNUInstallDirs)

# The game's reverse-DNS name on desktops, the same as its Android package name in links.txt.
set(SURGE_KENO_APP_ID com.surgekeno.keno)
set(SURGE_KENO_ICON_TOOL "" CACHE FILEPATH
    "A surge-keno-icon that runs on this machine, for cross builds; empty: the one built here")

if(WIN32)
    include(${PROJECT_SOURCE_DIR}/packaging/windows/Windows.cmake)
    return()
endif()

if(TARGET surge-keno)
    install(TARGETS surge-keno RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The program looks for its assets at ../share/surge-keno/assets from its own folder.
set(surge_installed_assets ${CMAKE_INSTALL_DATADIR}/surge-keno/assets)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/surge-keno/assets)
if(NOT assets_from_program STREQUAL "../share/surge-keno/assets")
    message(WARNING "The installed game will not find its assets: from ${CMAKE_INSTALL_BINDIR} "
                    "they are at ${assets_from_program}, not ../share/surge-keno/assets. "
                    "Keep CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR side by side, or start "
                    "the game with --assets.")
endif()
# The asset folder is a build output: without a build there is nothing complete to copy.
install(CODE "
    if(NOT EXISTS \"${SURGE_KENO_ASSET_DIR}/sprites/manifest.txt\")
        message(FATAL_ERROR \"${SURGE_KENO_ASSET_DIR} is not built yet: run cmake --build first\")
    endif()")
option(SURGE_KENO_FONTS_FROM_PACKAGES
    "Install each font as a link to its Debian package's file, which the package then depends on"
    OFF)
if(SURGE_KENO_FONTS_FROM_PACKAGES)
    # cmake/Package.cmake installs the links.
    install(DIRECTORY ${SURGE_KENO_ASSET_DIR}/ DESTINATION ${surge_installed_assets}
            PATTERN "*.otf" EXCLUDE PATTERN "*.ttf" EXCLUDE)
else()
    install(DIRECTORY ${SURGE_KENO_ASSET_DIR}/ DESTINATION ${surge_installed_assets})
endif()

if(NOT UNIX OR APPLE OR ANDROID)
    return()
endif()

set(surge_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${surge_packaging}/${SURGE_KENO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The release's day, in the description software centres show (CHANGELOG.md has its entry).
set(SURGE_KENO_RELEASE_DAY 2026-12-25 CACHE STRING "The day of the release, YYYY-MM-DD")
configure_file(${surge_packaging}/${SURGE_KENO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/linux/${SURGE_KENO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/linux/${SURGE_KENO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the sprite the window uses, as it is and drawn at the theme's usual sizes.
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/sprites/sIcon.svg)
set(icon_theme ${CMAKE_BINARY_DIR}/packaging/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SURGE_KENO_APP_ID}.svg)
if(SURGE_KENO_ICON_TOOL)
    set(icon_command ${SURGE_KENO_ICON_TOOL})
else()
    set(icon_command surge-keno-icon)
endif()
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
    set(folder ${icon_theme}/${size}x${size}/apps)
    set(png ${folder}/${SURGE_KENO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${icon_command} ${icon_svg} ${size} ${png}
        DEPENDS ${icon_svg} surge-keno-icon
        COMMENT "Drawing the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(surge_icons ALL DEPENDS ${icon_pngs})

# Named for the program, where Debian keeps each package's documents.
install(DIRECTORY ${SURGE_KENO_ASSET_DIR}/fonts/licences/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/surge-keno/fonts)
