# Warning flags for every target of ours, in one INTERFACE target.
option(STARFOLD_WERROR "Treat warnings as errors" OFF)

add_library(starfold_warnings INTERFACE)
target_compile_options(starfold_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic)
if(STARFOLD_WERROR)
  target_compile_options(starfold_warnings INTERFACE -Werror)
endif()
# GCC 12 warns of overlapping copies inside std::string that cannot happen, once it inlines with
# -O2 or more (GCC bug 105329, fixed in GCC 13): an optimised build with warnings as errors
# would fail on the standard library's own code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(starfold_warnings INTERFACE -Wno-restrict)
endif()
