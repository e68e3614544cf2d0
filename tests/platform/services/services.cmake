scrivela_add_test(tst_SettingsStore LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SettingsStore.cpp)
scrivela_add_test(tst_PlatformServices LIBS scrivela_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PlatformServices.cpp)
