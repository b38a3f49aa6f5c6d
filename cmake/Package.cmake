# The Linux package: `cpack -G DEB` in a build configured for it (scripts/build-deb) makes
# surge-keno_<version>_<arch>.deb from the install target, laid out as Debian lays out a game:
#   usr/games/surge-keno                             the game
#   usr/share/surge-keno/assets/                     its assets (../share/surge-keno from usr/games)
#   usr/share/applications, icons, metainfo          the menu entry, its icons, the description
#   usr/share/man/man6/surge-keno.6.gz               the manual page
#   usr/share/doc/surge-keno/                        copyright, changelog.gz, CHANGELOG.md.gz,
#                                                    fonts/, the fonts' licences, and
#                                                    gcc-runtime/, the notice of GCC's runtime
# The documents and the manual page go into every Linux install, the package's or a player's.
# Included by CMakeLists.txt after cmake/Install.cmake.
if(NOT UNIX OR APPLE OR ANDROID OR EMSCRIPTEN OR NOT TARGET surge-keno)
    return()
endif()

set(surge_linux_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(surge_package_folder ${CMAKE_BINARY_DIR}/packaging/linux)
# The release's day (cmake/Install.cmake), as the package's changelog writes a date.
execute_process(COMMAND date -u -R -d "${SURGE_KENO_RELEASE_DAY}"
    OUTPUT_VARIABLE SURGE_KENO_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(surge_doc ${CMAKE_INSTALL_DOCDIR})
if(surge_doc MATCHES "SurgeKeno$")
    # Debian's folder for the package's documents is named for the package.
    set(surge_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/surge-keno)
endif()

# The copyright file, in Debian's machine-readable form, around the game's licence.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "\n+$" "" licence "${licence}")
# Each line of a paragraph's text is indented by one space; an empty one is " .".
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
set(SURGE_KENO_LICENCE_TEXT " ${licence}")
configure_file(${surge_linux_packaging}/copyright.in ${surge_package_folder}/copyright @ONLY)
install(FILES ${surge_package_folder}/copyright DESTINATION ${surge_doc})
# The program carries GCC's C++ runtime (app/CMakeLists.txt): its notice, from the compiler's own
# package, goes with it.
string(REGEX MATCH "^[0-9]+" surge_gcc_major "${CMAKE_CXX_COMPILER_VERSION}")
set(surge_gcc_copyright /usr/share/doc/gcc-${surge_gcc_major}-base/copyright)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND EXISTS ${surge_gcc_copyright})
    install(FILES ${surge_gcc_copyright} DESTINATION ${surge_doc}/gcc-runtime
            RENAME copyright.txt)
endif()

# Compressed as Debian ships documents: gzip -9 without a name or a time stamp, so that the same
# text always makes the same package.
find_program(SURGE_KENO_GZIP gzip REQUIRED)
configure_file(${surge_linux_packaging}/changelog.in ${surge_package_folder}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${surge_package_folder}/CHANGELOG.md COPYONLY)
configure_file(${surge_linux_packaging}/surge-keno.6 ${surge_package_folder}/surge-keno.6 @ONLY)
set(surge_gzipped)
foreach(text changelog CHANGELOG.md surge-keno.6)
    set(gz ${surge_package_folder}/${text}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${SURGE_KENO_GZIP} -9 -n -c ${surge_package_folder}/${text} > ${gz}
        DEPENDS ${surge_package_folder}/${text}
        VERBATIM)
    list(APPEND surge_gzipped ${gz})
endforeach()
add_custom_target(surge_linux_documents ALL DEPENDS ${surge_gzipped})
install(FILES ${surge_package_folder}/changelog.gz ${surge_package_folder}/CHANGELOG.md.gz
        DESTINATION ${surge_doc})
install(FILES ${surge_package_folder}/surge-keno.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME surge-keno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Surge Keno developers")
set(CPACK_PACKAGE_CONTACT "The Surge Keno developers <developers@surgekeno.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video keno for fake money")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.surgekeno.example/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages, with the versions the program needs, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The fonts, when they come from their packages: a relative link to each package's file, and
# those packages among the dependencies.
set(surge_package_depends)
if(SURGE_KENO_FONTS_FROM_PACKAGES)
    get_property(fonts GLOBAL PROPERTY SURGE_KENO_SHIPPED_FONTS)
    foreach(entry IN LISTS fonts)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 font)
        list(GET entry 1 package)
        list(GET entry 2 path)
        file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_DATADIR}/surge-keno/assets/fonts ${path})
        install(CODE "
            set(folder \"\$ENV{DESTDIR}${CMAKE_INSTALL_FULL_DATADIR}/surge-keno/assets/fonts\")
            file(MAKE_DIRECTORY \"\${folder}\")
            file(CREATE_LINK ${target} \"\${folder}/${font}\" SYMBOLIC)")
        list(APPEND surge_package_depends ${package})
    endforeach()
    list(REMOVE_DUPLICATES surge_package_depends)
endif()
# The libraries the program opens while it runs (platform/sdl) are not in its dynamic section,
# where dpkg-shlibdeps looks: each one's package, with the version its shlibs file asks for.
get_property(late_libraries GLOBAL PROPERTY SURGE_KENO_LATE_LIBRARIES)
foreach(library IN LISTS late_libraries)
    file(REAL_PATH ${library} file)
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner ERROR_QUIET
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "^([^:,]+)" package "${owner}")
    if(NOT package)
        continue()
    endif()
    set(dependency ${package})
    execute_process(COMMAND dpkg-query --control-path ${package} shlibs OUTPUT_VARIABLE shlibs
        ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(shlibs AND EXISTS ${shlibs})
        file(STRINGS ${shlibs} lines REGEX " ${package} ")
        list(GET lines 0 line)
        string(REGEX MATCH "${package} (\\([^)]*\\))" found "${line}")
        if(CMAKE_MATCH_1)
            set(dependency "${package} ${CMAKE_MATCH_1}")
        endif()
    endif()
    list(APPEND surge_package_depends ${dependency})
endforeach()
list(JOIN surge_package_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pick the value of a credit, bet one to ten credits, mark two to ten of the
eighty numbers and watch twenty balls drop: the paytable pays by how many of
your numbers they hit. When the last ball of a winning game lands on one of
your numbers, the Surge pays four times the prize.
.
Two themes, Classic and Horror, each with its own music, three draw speeds,
and a lifetime record of every game kept between sessions. No real money is
ever bet, won or paid.")
# Directories the package makes are 0755 whatever the build machine's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
