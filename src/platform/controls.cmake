# The keyed tool-bar control, the keyed splitter, the status bar and the image lists.
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImageList.h ${CMAKE_CURRENT_LIST_DIR}/ImageList.cpp
)
list(APPEND PLATFORM_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_images.qrc)
