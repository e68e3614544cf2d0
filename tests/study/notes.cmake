# Tests of the notes manager and the notes search.
set(NOTES_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/NotesFixture.h ${CMAKE_CURRENT_LIST_DIR}/NotesFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.cpp)

scrivela_add_test(tst_frmAddNotes LIBS scrivela_study SQLite::SQLite3 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frmAddNotes.cpp ${NOTES_TEST_SUPPORT})
target_include_directories(tst_frmAddNotes PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core)
