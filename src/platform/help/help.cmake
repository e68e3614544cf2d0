# The help window.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.h ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.cpp
)
