# AddressSanitizer and UndefinedBehaviorSanitizer in one INTERFACE target. When enabled, every
# target of the build links it: code built with and without the sanitizers does not mix.
option(STARFOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzz build (clang): every target built with libFuzzer's coverage instrumentation, so that
# the fuzzer sees the edges of the model and the writers, not only of its target; the fuzz
# targets alone link libFuzzer itself (starfold_libfuzzer).
option(STARFOLD_FUZZ "Build the fuzz targets with libFuzzer (clang), every library with its coverage" OFF)

add_library(starfold_sanitize INTERFACE)
target_compile_options(starfold_sanitize INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=undefined
                                                   -fno-omit-frame-pointer)
target_link_options(starfold_sanitize INTERFACE -fsanitize=address,undefined)
if(STARFOLD_SANITIZE)
  link_libraries(starfold_sanitize)
endif()

add_library(starfold_fuzz_coverage INTERFACE)
target_compile_options(starfold_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
add_library(starfold_libfuzzer INTERFACE)
target_compile_options(starfold_libfuzzer INTERFACE -fsanitize=fuzzer)
target_link_options(starfold_libfuzzer INTERFACE -fsanitize=fuzzer)
if(STARFOLD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "STARFOLD_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  link_libraries(starfold_fuzz_coverage)
endif()
