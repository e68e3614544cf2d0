# The help window.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/HelpViewer.h ${CMAKE_CURRENT_SOURCE_DIR}/HelpViewer.cpp
)
