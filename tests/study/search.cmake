# Tests of the find dialog and the query window.
foreach(t tst_SavedQuery)
  scrivela_add_test(${t} LIBS scrivela_study SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()
foreach(t tst_VerseSearchSql tst_VerseMarks)
  scrivela_add_test(${t} LIBS scrivela_study SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()

# The windows, over the reader started on a Bible of our own.
add_library(scrivela_search_fixture STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SearchFixture.h ${CMAKE_CURRENT_LIST_DIR}/SearchFixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/reader/MainWindowFixture.h ${CMAKE_SOURCE_DIR}/tests/reader/MainWindowFixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/WholeBibleFixture.h ${CMAKE_SOURCE_DIR}/tests/core/WholeBibleFixture.cpp)
target_include_directories(scrivela_search_fixture PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_SOURCE_DIR}/tests/reader ${CMAKE_SOURCE_DIR}/tests/core)
target_link_libraries(scrivela_search_fixture PUBLIC scrivela_study scrivela_testsupport Qt6::Test SQLite::SQLite3)
foreach(t tst_frmFindVerse tst_frmQuery)
  scrivela_add_test(${t} LIBS scrivela_search_fixture SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
endforeach()
