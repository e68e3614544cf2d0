# The keyed tree view.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TreeView.h ${CMAKE_CURRENT_LIST_DIR}/TreeView.cpp
)
