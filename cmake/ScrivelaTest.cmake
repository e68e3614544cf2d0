# scrivela_add_test(NAME LIBS lib... SOURCES src...)
# One QtTest executable, run by ctest on the offscreen platform.
function(scrivela_add_test name)
  cmake_parse_arguments(T "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} scrivela_testsupport Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SCRIVELA_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp"
    TIMEOUT 300)
endfunction()
