# Tests of the names and words dictionaries, the time line and the readings.
add_library(scrivela_dictionarytest STATIC ${CMAKE_CURRENT_LIST_DIR}/DictionaryFixture.h ${CMAKE_CURRENT_LIST_DIR}/DictionaryFixture.cpp)
target_link_libraries(scrivela_dictionarytest PUBLIC scrivela_testsupport)
target_include_directories(scrivela_dictionarytest PUBLIC ${CMAKE_CURRENT_LIST_DIR})
foreach(t objDictionary frmDictionary objWordsDictionary frmWordsDictionary objTime frmTime)
  scrivela_add_test(tst_${t} LIBS scrivela_reference scrivela_dictionarytest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp)
endforeach()
