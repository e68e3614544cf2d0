# The notes manager and the notes search.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotesWindows.cpp
)
