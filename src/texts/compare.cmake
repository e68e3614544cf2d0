# The store pattern, the comparison and the Apocrypha.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CompareWindows.cpp
)
