# The thesaurus over MyThes (libmythes-dev, data in mythes-en-us).
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Thesaurus.h ${CMAKE_CURRENT_LIST_DIR}/Thesaurus.cpp
)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(MYTHES QUIET IMPORTED_TARGET mythes)
endif()
if(TARGET PkgConfig::MYTHES)
  set(SCRIVELA_MYTHES_LIB PkgConfig::MYTHES)
else()
  find_path(MYTHES_INCLUDE_DIR mythes.hxx REQUIRED)
  find_library(MYTHES_LIBRARY NAMES mythes-1.2 mythes REQUIRED)
  add_library(scrivela_mythes INTERFACE)
  target_include_directories(scrivela_mythes INTERFACE ${MYTHES_INCLUDE_DIR})
  target_link_libraries(scrivela_mythes INTERFACE ${MYTHES_LIBRARY})
  set(SCRIVELA_MYTHES_LIB scrivela_mythes)
endif()
# The library target is made after every area's list is read.
cmake_language(DEFER CALL target_link_libraries scrivela_platform PRIVATE ${SCRIVELA_MYTHES_LIB})
