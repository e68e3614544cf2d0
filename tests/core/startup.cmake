# Start-up sequence.
scrivela_add_test(tst_Main LIBS scrivela_core SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/WholeBibleFixture.cpp)
target_include_directories(tst_Main PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# The numeric value of stored and typed texts.
scrivela_add_test(tst_NumericValue LIBS scrivela_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_NumericValue.cpp)
