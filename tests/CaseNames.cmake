# Fails when a test program lists a parameter as bytes ("96-byte object <6B-DD ...>"): every
# row of a table of cases prints as its name.
#   cmake -DPROGRAMS=a;b;c [-DEMULATOR=wine] -P CaseNames.cmake
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${EMULATOR} "${program}" --gtest_list_tests OUTPUT_VARIABLE listed
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${status})")
  endif()
  string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" unnamed "${listed}")
  if(unnamed)
    list(JOIN unnamed "\n" lines)
    message(FATAL_ERROR "${program} lists rows without their names:\n${lines}")
  endif()
endforeach()
