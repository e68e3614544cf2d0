# The names and words dictionaries, the time line and the readings.
list(APPEND REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DictionaryWindows.cpp
)
