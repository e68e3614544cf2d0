# Tests of the comparison and the Apocrypha.
set(TEXTS_COMPARE_TEST_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/TextsFixture.h ${CMAKE_CURRENT_LIST_DIR}/TextsFixture.cpp)
foreach(test tst_HitMarker tst_objCompare tst_objCatholic tst_frmCompare tst_frmCatholic)
  scrivela_add_test(${test} LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${TEXTS_COMPARE_TEST_SUPPORT})
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endforeach()

# The tools as the main window opens them.
scrivela_add_test(tst_CompareTools LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CompareTools.cpp
  ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.h ${PROJECT_SOURCE_DIR}/tests/reader/MainWindowFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.h ${PROJECT_SOURCE_DIR}/tests/core/WholeBibleFixture.cpp)
target_include_directories(tst_CompareTools PRIVATE ${PROJECT_SOURCE_DIR}/tests/reader ${PROJECT_SOURCE_DIR}/tests/core)
