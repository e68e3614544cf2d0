# Tests of the global state, text routines, Bible store, formatter, data-file
# locator and book tree. The fixture makes small Bible files with SQLite.
set(STORE_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/BibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/BibleFixture.cpp)
scrivela_add_test(tst_TextRoutines LIBS scrivela_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TextRoutines.cpp)
scrivela_add_test(tst_Globals LIBS scrivela_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Globals.cpp)
scrivela_add_test(tst_objDatabase LIBS scrivela_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_objDatabase.cpp ${STORE_FIXTURE})
scrivela_add_test(tst_BibleVerses LIBS scrivela_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BibleVerses.cpp ${STORE_FIXTURE})
scrivela_add_test(tst_DataFiles LIBS scrivela_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DataFiles.cpp ${STORE_FIXTURE})
scrivela_add_test(tst_BookTree LIBS scrivela_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BookTree.cpp)
