# What a cross build (cmake/MingwW64.cmake) takes from the host, which has no cross-built
# packages of them: CLI11's headers alone, copied into the build folder so that the cross
# compiler never sees the rest of /usr/include, and GoogleTest built from its sources in
# /usr/src/googletest. A native build finds them with find_package as ever.
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

set(STARFOLD_HOST_HEADERS ${PROJECT_BINARY_DIR}/host-headers)
file(COPY /usr/include/CLI DESTINATION ${STARFOLD_HOST_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${STARFOLD_HOST_HEADERS}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${STARFOLD_HOST_HEADERS})

if(STARFOLD_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  # Its targets GTest::gtest, GTest::gtest_main, GTest::gmock and GTest::gmock_main.
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The emulator's prefix (WINEPREFIX, which the preset puts in the build folder) made once, here:
# test discovery runs each test program under Wine as it is built, within seconds, and the
# first start in a fresh prefix takes longer than that.
if(STARFOLD_WINE AND DEFINED ENV{WINEPREFIX} AND NOT EXISTS "$ENV{WINEPREFIX}/system.reg")
  message(STATUS "Making the Wine prefix $ENV{WINEPREFIX}")
  execute_process(COMMAND ${STARFOLD_WINE} wineboot --init RESULT_VARIABLE status
    OUTPUT_QUIET ERROR_QUIET)
  find_program(STARFOLD_WINESERVER wineserver)
  if(STARFOLD_WINESERVER)
    execute_process(COMMAND ${STARFOLD_WINESERVER} --wait)
  endif()
  if(NOT EXISTS "$ENV{WINEPREFIX}/system.reg")
    message(FATAL_ERROR "wineboot could not make the Wine prefix $ENV{WINEPREFIX} (${status})")
  endif()
endif()
