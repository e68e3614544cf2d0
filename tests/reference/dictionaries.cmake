# Tests of the names and words dictionaries, the time line and the readings.
add_library(scrivela_dictionarytest STATIC ${CMAKE_CURRENT_LIST_DIR}/DictionaryFixture.h ${CMAKE_CURRENT_LIST_DIR}/DictionaryFixture.cpp)
target_link_libraries(scrivela_dictionarytest PUBLIC scrivela_testsupport)
target_include_directories(scrivela_dictionarytest PUBLIC ${CMAKE_CURRENT_LIST_DIR})
foreach(t objDictionary frmDictionary objWordsDictionary frmWordsDictionary objTime frmTime frmMornEven)
  scrivela_add_test(tst_${t} LIBS scrivela_reference scrivela_dictionarytest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp)
endforeach()
scrivela_add_test(tst_DictionaryWindows LIBS scrivela_reference scrivela_dictionarytest SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_DictionaryWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.h ${CMAKE_CURRENT_LIST_DIR}/../reader/MainWindowFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.h ${CMAKE_CURRENT_LIST_DIR}/../core/WholeBibleFixture.cpp)
target_include_directories(tst_DictionaryWindows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../reader ${CMAKE_CURRENT_LIST_DIR}/../core)
