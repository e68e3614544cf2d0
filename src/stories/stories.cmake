# The gospel story browser.
list(APPEND STORIES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoriesWindows.cpp
)
