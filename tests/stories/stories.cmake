# Tests of the gospel story browser.
set(STORIES_TEST_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/StoriesFixture.h ${CMAKE_CURRENT_LIST_DIR}/StoriesFixture.cpp)

scrivela_add_test(tst_StoryReferences LIBS scrivela_stories SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StoryReferences.cpp)
scrivela_add_test(tst_objStories LIBS scrivela_stories SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_objStories.cpp ${STORIES_TEST_FIXTURE})
scrivela_add_test(tst_frmStories LIBS scrivela_stories SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_frmStories.cpp ${STORIES_TEST_FIXTURE})
scrivela_add_test(tst_StoriesRealData LIBS scrivela_stories SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StoriesRealData.cpp)
