# The quick-info window, the right-click selection and the look-ups.
scrivela_add_test(tst_frmMessage LIBS scrivela_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmMessage.cpp)
scrivela_add_test(tst_Lookups LIBS scrivela_reference scrivela_dictionarytest SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_Lookups.cpp ${READER_WINDOW_TEST_SUPPORT}
  ${CMAKE_CURRENT_LIST_DIR}/../reference/WorksFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reference/WorksFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../texts/GreekFixture.h ${CMAKE_CURRENT_LIST_DIR}/../texts/GreekFixture.cpp)
target_include_directories(tst_Lookups PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core
  ${CMAKE_CURRENT_LIST_DIR}/../reference ${CMAKE_CURRENT_LIST_DIR}/../texts)
