# Checks of the built data of the names and words dictionaries, the time line and the readings.
foreach(t NamesTable TimeLineTable WordsGlossaryTable MornEvenFile BuiltDictionaries)
  scrivela_add_test(tst_${t} LIBS scrivela_datatest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp)
endforeach()
scrivela_add_test(tst_DictionaryBuilders LIBS scrivela_datatest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DictionaryBuilders.cpp)
target_compile_definitions(tst_DictionaryBuilders PRIVATE SCRIVELA_BINARY_DIR="${CMAKE_BINARY_DIR}"
  SCRIVELA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
