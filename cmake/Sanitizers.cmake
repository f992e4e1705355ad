# AddressSanitizer and UndefinedBehaviorSanitizer in one INTERFACE target. When enabled, every
# target of the build links it: code built with and without the sanitizers does not mix.
option(STARFOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(starfold_sanitize INTERFACE)
target_compile_options(starfold_sanitize INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=undefined
                                                   -fno-omit-frame-pointer)
target_link_options(starfold_sanitize INTERFACE -fsanitize=address,undefined)
if(STARFOLD_SANITIZE)
  link_libraries(starfold_sanitize)
endif()
