# The main window's right-click look-up in the Greek lexicon.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GreekLookup.h ${CMAKE_CURRENT_LIST_DIR}/GreekLookup.cpp
)
