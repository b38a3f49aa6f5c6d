# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads flavour, which
# std::thread needs).
#
# SURGE_KENO_WINDOWS_PREFIX (cache variable or environment variable): where the Windows builds of
# SDL2, its satellites and FreeType are installed; libraries, headers and CMake packages are
# looked up only there and in the compiler's own sysroot.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(NOT SURGE_KENO_WINDOWS_PREFIX AND DEFINED ENV{SURGE_KENO_WINDOWS_PREFIX})
    set(SURGE_KENO_WINDOWS_PREFIX $ENV{SURGE_KENO_WINDOWS_PREFIX})
endif()
set(SURGE_KENO_WINDOWS_PREFIX "${SURGE_KENO_WINDOWS_PREFIX}" CACHE PATH
    "Where the Windows builds of the libraries the game needs are installed")
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SURGE_KENO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(SURGE_KENO_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${SURGE_KENO_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and winpthread go inside each program and DLL, so that only the SDL DLLs
# travel with the game. -static makes the compiler driver pick the static winpthread too; the
# SDL DLLs are still linked through their import libraries, named by full path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# zlib from Debian's mingw-w64 package goes inside the program, not beside it as zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
