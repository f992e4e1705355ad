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
