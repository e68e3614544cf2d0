# The comparison and the Apocrypha.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CompareWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitMarker.h ${CMAKE_CURRENT_LIST_DIR}/HitMarker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objCompare.h ${CMAKE_CURRENT_LIST_DIR}/objCompare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objCatholic.h ${CMAKE_CURRENT_LIST_DIR}/objCatholic.cpp
)
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ReadingPaneTools.h ${CMAKE_CURRENT_LIST_DIR}/ReadingPaneTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmCompare.h ${CMAKE_CURRENT_LIST_DIR}/frmCompare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmCatholic.h ${CMAKE_CURRENT_LIST_DIR}/frmCatholic.cpp
)
