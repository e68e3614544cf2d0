# The Greek New Testament and the Greek lexicon.
list(APPEND TEXTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GreekWindows.cpp
)
