# Warning flags for every target of ours, in one INTERFACE target.
option(STARFOLD_WERROR "Treat warnings as errors" OFF)
option(STARFOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(starfold_warnings INTERFACE)
target_compile_options(starfold_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic)
if(STARFOLD_WERROR)
  target_compile_options(starfold_warnings INTERFACE -Werror)
endif()
if(STARFOLD_SANITIZE)
  target_compile_options(starfold_warnings INTERFACE -fsanitize=address,undefined
                                                     -fno-sanitize-recover=undefined
                                                     -fno-omit-frame-pointer)
  target_link_options(starfold_warnings INTERFACE -fsanitize=address,undefined)
endif()
