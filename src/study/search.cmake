# The find dialog and the query window.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SearchWindows.cpp
)
