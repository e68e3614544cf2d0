# Tests of Strong's numbers, Easton's encyclopedia and the commentary.
set(WORKS_TEST_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/WorksFixture.h ${CMAKE_CURRENT_LIST_DIR}/WorksFixture.cpp)
foreach(test tst_objStrongs tst_objEaston tst_objCommentary tst_FoldedColumn)
  scrivela_add_test(${test} LIBS scrivela_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${WORKS_TEST_SUPPORT})
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endforeach()
foreach(test tst_frmStrong tst_frmEaston)
  scrivela_add_test(${test} LIBS scrivela_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${WORKS_TEST_SUPPORT})
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endforeach()
scrivela_add_test(tst_frmComment LIBS scrivela_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmComment.cpp
  ${WORKS_TEST_SUPPORT} ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)
target_include_directories(tst_frmComment PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../reader ${CMAKE_CURRENT_LIST_DIR}/../core)
