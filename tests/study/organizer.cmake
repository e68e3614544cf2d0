# Tests of the bookmark and topic organizer. The fresh "utils.mdb" of the
# tests is made as the data builder makes it.
if(SCRIVELA_BUILD_TOOLS)
  set(ORGANIZER_TEST_SUPPORT
    ${CMAKE_CURRENT_LIST_DIR}/OrganizerFixture.h ${CMAKE_CURRENT_LIST_DIR}/OrganizerFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../data/DbQuery.h ${CMAKE_CURRENT_LIST_DIR}/../data/DbQuery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)
  foreach(test tst_BookmarkStore tst_frmOrganize)
    scrivela_add_test(${test} LIBS scrivela_study scrivela_mkdata_core SQLite::SQLite3
      SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${ORGANIZER_TEST_SUPPORT})
    target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../data
      ${CMAKE_CURRENT_LIST_DIR}/../reader ${CMAKE_CURRENT_LIST_DIR}/../core)
  endforeach()
endif()
