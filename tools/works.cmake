# The builder of Strong's numbers, Easton's encyclopedia and the commentary: scrivela-mkdata-works.
# The readers and converters need no SWORD library (the tests use them);
# the builder takes the KJV verse list from it.
add_library(scrivela_mkdata_works STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ZlibBlock.h ${CMAKE_CURRENT_LIST_DIR}/ZlibBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwordModules.h ${CMAKE_CURRENT_LIST_DIR}/SwordModules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwordLexicon.h ${CMAKE_CURRENT_LIST_DIR}/SwordLexicon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwordCommentary.h ${CMAKE_CURRENT_LIST_DIR}/SwordCommentary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StrongsFile.h ${CMAKE_CURRENT_LIST_DIR}/StrongsFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EastonFile.h ${CMAKE_CURRENT_LIST_DIR}/EastonFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommentFile.h ${CMAKE_CURRENT_LIST_DIR}/CommentFile.cpp)
find_package(ZLIB REQUIRED)
target_link_libraries(scrivela_mkdata_works PUBLIC scrivela_mkdata_core ZLIB::ZLIB)
set_target_properties(scrivela_mkdata_works PROPERTIES AUTOMOC OFF)

if(SWORD_FOUND)
  add_executable(scrivela-mkdata-works ${CMAKE_CURRENT_LIST_DIR}/WorksMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwordReader.h ${CMAKE_CURRENT_LIST_DIR}/SwordReader.cpp)
  target_link_libraries(scrivela-mkdata-works PRIVATE scrivela_mkdata_works PkgConfig::SWORD)
  set_target_properties(scrivela-mkdata-works PROPERTIES AUTOMOC OFF)
else()
  message(WARNING "The SWORD library was not found: scrivela-mkdata-works (strongs.mdb, easton.mdb, comment.mdb) is not built.")
endif()
