# Tests of the Greek New Testament and the Greek lexicon.
set(GREEK_TEST_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/GreekFixture.h ${CMAKE_CURRENT_LIST_DIR}/GreekFixture.cpp)
scrivela_add_test(tst_objGreek LIBS scrivela_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_objGreek.cpp ${GREEK_TEST_FIXTURE})
