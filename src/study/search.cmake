# The find dialog and the query window.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SearchWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VerseSearchSql.h ${CMAKE_CURRENT_LIST_DIR}/VerseSearchSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavedQuery.h ${CMAKE_CURRENT_LIST_DIR}/SavedQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFindVerse.h ${CMAKE_CURRENT_LIST_DIR}/frmFindVerse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmQuery.h ${CMAKE_CURRENT_LIST_DIR}/frmQuery.cpp
)
