# Checks of the built "Apocrypha.mdb" and of the repairs of its sources.
scrivela_add_test(tst_ApocryphaData LIBS scrivela_datatest scrivela_mkdata_apocrypha
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ApocryphaData.cpp)
