# The builder of the gospel stories: scrivela-mkdata-stories.
add_library(scrivela_mkdata_stories STATIC
  ${CMAKE_CURRENT_LIST_DIR}/HarmonyReader.h ${CMAKE_CURRENT_LIST_DIR}/HarmonyReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoriesFile.h ${CMAKE_CURRENT_LIST_DIR}/StoriesFile.cpp)
target_link_libraries(scrivela_mkdata_stories PUBLIC scrivela_mkdata_core)
set_target_properties(scrivela_mkdata_stories PROPERTIES AUTOMOC OFF)

add_executable(scrivela-mkdata-stories ${CMAKE_CURRENT_LIST_DIR}/mkdata_stories.cpp)
target_link_libraries(scrivela-mkdata-stories PRIVATE scrivela_mkdata_stories)
set_target_properties(scrivela-mkdata-stories PROPERTIES AUTOMOC OFF)
