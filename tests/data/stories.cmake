# Checks of the built data of the gospel stories.
scrivela_add_test(tst_StoriesBuilder LIBS scrivela_mkdata_stories scrivela_datatest SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_StoriesBuilder.cpp)
scrivela_add_test(tst_BuiltStories LIBS scrivela_mkdata_stories scrivela_datatest SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_BuiltStories.cpp)
