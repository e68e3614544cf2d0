# Tests of the Greek New Testament and the Greek lexicon.
set(GREEK_TEST_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/GreekFixture.h ${CMAKE_CURRENT_LIST_DIR}/GreekFixture.cpp)
scrivela_add_test(tst_objGreek LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_objGreek.cpp ${GREEK_TEST_FIXTURE})
scrivela_add_test(tst_clsGreekLexicon LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clsGreekLexicon.cpp ${GREEK_TEST_FIXTURE})
scrivela_add_test(tst_frmGreek LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmGreek.cpp ${GREEK_TEST_FIXTURE}
  ${PROJECT_SOURCE_DIR}/tests/reader/CommandsFixture.h ${PROJECT_SOURCE_DIR}/tests/reader/CommandsFixture.cpp)
target_include_directories(tst_frmGreek PRIVATE ${PROJECT_SOURCE_DIR}/tests)
