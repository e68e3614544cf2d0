# The gospel story browser.
list(APPEND STORIES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoriesWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryReferences.h ${CMAKE_CURRENT_LIST_DIR}/StoryReferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryPage.h ${CMAKE_CURRENT_LIST_DIR}/StoryPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAddress.h ${CMAKE_CURRENT_LIST_DIR}/LocalAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryBrowser.h ${CMAKE_CURRENT_LIST_DIR}/StoryBrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objStories.h ${CMAKE_CURRENT_LIST_DIR}/objStories.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmStories.h ${CMAKE_CURRENT_LIST_DIR}/frmStories.cpp
)
