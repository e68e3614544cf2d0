# Checks of the built data of the Greek New Testament and lexicon.
scrivela_add_test(tst_GreekSources LIBS scrivela_mkdata_greek_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_GreekSources.cpp)
scrivela_add_test(tst_BuiltGreek LIBS scrivela_datatest Qt6::Gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BuiltGreek.cpp)
target_compile_definitions(tst_BuiltGreek PRIVATE SCRIVELA_GREEK_FONT="${PROJECT_BINARY_DIR}/src/app/Didiradu.ttf")
