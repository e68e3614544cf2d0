# Global state, text routines, the Bible store, the verse formatter, the
# data-file locator and the book tree.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Globals.h ${CMAKE_CURRENT_LIST_DIR}/Globals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRoutines.h ${CMAKE_CURRENT_LIST_DIR}/TextRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfText.h ${CMAKE_CURRENT_LIST_DIR}/RtfText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objDatabase.h ${CMAKE_CURRENT_LIST_DIR}/objDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BibleVerses.h ${CMAKE_CURRENT_LIST_DIR}/BibleVerses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFiles.h ${CMAKE_CURRENT_LIST_DIR}/DataFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BookTree.h ${CMAKE_CURRENT_LIST_DIR}/BookTree.cpp
)
