# The keyed tree view, the list view and the user's choice of an item in them.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TreeView.h ${CMAKE_CURRENT_LIST_DIR}/TreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListView.h ${CMAKE_CURRENT_LIST_DIR}/ListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemChoice.h ${CMAKE_CURRENT_LIST_DIR}/ItemChoice.cpp
)
