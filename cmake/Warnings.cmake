# Warning flags for every target of ours, in one INTERFACE target.
option(STARFOLD_WERROR "Treat warnings as errors" OFF)

add_library(starfold_warnings INTERFACE)
target_compile_options(starfold_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic)
if(STARFOLD_WERROR)
  target_compile_options(starfold_warnings INTERFACE -Werror)
endif()
