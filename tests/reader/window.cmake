# The main window, start-up windows, dispatcher and navigation.
set(READER_WINDOW_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)

scrivela_add_test(tst_frmAbout LIBS scrivela_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmAbout.cpp)

scrivela_add_test(tst_frmMain LIBS scrivela_reader SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frmMain.cpp ${READER_WINDOW_TEST_SUPPORT})
target_include_directories(tst_frmMain PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core)
target_compile_definitions(tst_frmMain PRIVATE SCRIVELA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
