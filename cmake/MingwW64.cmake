# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX thread model, which std::thread and std::mutex need):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MingwW64.cmake ...   (or the preset "windows")
# Libraries and headers come only from the cross compiler's own tree, never from the host's
# /usr/include or /usr/lib. A prefix of other cross-built libraries (Qt, say) is appended to
# CMAKE_FIND_ROOT_PATH (and named in CMAKE_PREFIX_PATH) by whoever configures with this file.
# The programs built run on this machine under Wine, which CMake uses to run them (test
# discovery, try_run); WINEPREFIX and WINEDEBUG come from the environment.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(STARFOLD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${STARFOLD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${STARFOLD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${STARFOLD_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${STARFOLD_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${STARFOLD_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${STARFOLD_MINGW_TRIPLET})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
# Programs (moc, the host's tools) from the host; everything linked or included from the roots.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(STARFOLD_WINE wine)
if(STARFOLD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STARFOLD_WINE})
endif()
