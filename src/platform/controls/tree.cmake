# The keyed tree view and the list view.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TreeView.h ${CMAKE_CURRENT_LIST_DIR}/TreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListView.h ${CMAKE_CURRENT_LIST_DIR}/ListView.cpp
)
