# Tests of the notes manager and the notes search.
set(NOTES_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/NotesFixture.h ${CMAKE_CURRENT_LIST_DIR}/NotesFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.cpp)

scrivela_add_test(tst_frmAddNotes LIBS scrivela_study SQLite::SQLite3 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frmAddNotes.cpp ${NOTES_TEST_SUPPORT})
target_include_directories(tst_frmAddNotes PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core)

scrivela_add_test(tst_NotesInMainWindow LIBS scrivela_study SQLite::SQLite3 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_NotesInMainWindow.cpp ${NOTES_TEST_SUPPORT}
  ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)
target_include_directories(tst_NotesInMainWindow PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core
  ${CMAKE_CURRENT_LIST_DIR}/../reader)

scrivela_add_test(tst_frmNotesSearch LIBS scrivela_study SQLite::SQLite3 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frmNotesSearch.cpp ${NOTES_TEST_SUPPORT})
target_include_directories(tst_frmNotesSearch PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../core)

# A child process saving pages, killed until 200 kills have fallen among its
# saves (the executable is its own child); a busy machine only makes it slower.
scrivela_add_test(tst_NotesPageKill LIBS scrivela_study SQLite::SQLite3 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_NotesPageKill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/BibleFixture.cpp)
target_include_directories(tst_NotesPageKill PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../core)
set_tests_properties(tst_NotesPageKill PROPERTIES TIMEOUT 1200)
