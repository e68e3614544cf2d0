# The notes manager and the notes search.
list(APPEND STUDY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotesWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotesPageStore.h ${CMAKE_CURRENT_LIST_DIR}/NotesPageStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotesExport.h ${CMAKE_CURRENT_LIST_DIR}/NotesExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAddNotes.h ${CMAKE_CURRENT_LIST_DIR}/frmAddNotes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNotesSearch.h ${CMAKE_CURRENT_LIST_DIR}/frmNotesSearch.cpp
)
