# Strong's numbers, Easton's encyclopedia and the commentary.
list(APPEND REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WorkWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SearchPattern.h ${CMAKE_CURRENT_LIST_DIR}/SearchPattern.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableFind.h ${CMAKE_CURRENT_LIST_DIR}/TableFind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FoldedColumn.h ${CMAKE_CURRENT_LIST_DIR}/FoldedColumn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkSearch.h ${CMAKE_CURRENT_LIST_DIR}/WorkSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadingToolBar.h ${CMAKE_CURRENT_LIST_DIR}/ReadingToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objStrongs.h ${CMAKE_CURRENT_LIST_DIR}/objStrongs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objEaston.h ${CMAKE_CURRENT_LIST_DIR}/objEaston.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objCommentary.h ${CMAKE_CURRENT_LIST_DIR}/objCommentary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmStrong.h ${CMAKE_CURRENT_LIST_DIR}/frmStrong.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmEaston.h ${CMAKE_CURRENT_LIST_DIR}/frmEaston.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmComment.h ${CMAKE_CURRENT_LIST_DIR}/frmComment.cpp
)
