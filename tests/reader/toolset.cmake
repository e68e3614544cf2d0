# tests of this area
scrivela_add_test(tst_MainToolSet LIBS scrivela_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MainToolSet.cpp)
target_compile_definitions(tst_MainToolSet PRIVATE SCRIVELA_GOOD_CFG="${CMAKE_BINARY_DIR}/src/app/good.cfg")
add_dependencies(tst_MainToolSet scrivela_good_cfg)
