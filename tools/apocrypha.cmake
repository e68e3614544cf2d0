# The builder of the Apocrypha: scrivela-mkdata-apocrypha.
add_library(scrivela_mkdata_apocrypha STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ApocryphaSource.h ${CMAKE_CURRENT_LIST_DIR}/ApocryphaSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApocryphaFile.h ${CMAKE_CURRENT_LIST_DIR}/ApocryphaFile.cpp)
target_link_libraries(scrivela_mkdata_apocrypha PUBLIC scrivela_mkdata_core)
set_target_properties(scrivela_mkdata_apocrypha PROPERTIES AUTOMOC OFF)

add_executable(scrivela-mkdata-apocrypha ${CMAKE_CURRENT_LIST_DIR}/apocrypha_main.cpp)
target_link_libraries(scrivela-mkdata-apocrypha PRIVATE scrivela_mkdata_apocrypha)
set_target_properties(scrivela-mkdata-apocrypha PROPERTIES AUTOMOC OFF)
