# The start-up sequence.
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/NumericValue.h ${CMAKE_CURRENT_SOURCE_DIR}/NumericValue.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/StartupWindows.h ${CMAKE_CURRENT_SOURCE_DIR}/StartupWindows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Main.h ${CMAKE_CURRENT_SOURCE_DIR}/Main.cpp
)
