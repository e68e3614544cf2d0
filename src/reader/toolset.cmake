# The main window's tool set (bars, menus, popups) and the tool that writes it as "good.cfg".
list(APPEND READER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainToolSet.h ${CMAKE_CURRENT_LIST_DIR}/MainToolSet.cpp
)
# "good.cfg" goes beside the program, in the build's program folder.
add_executable(scrivela_goodcfg
  ${CMAKE_CURRENT_LIST_DIR}/GoodConfigTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainToolSet.h ${CMAKE_CURRENT_LIST_DIR}/MainToolSet.cpp)
target_link_libraries(scrivela_goodcfg PRIVATE scrivela_platform)
set(SCRIVELA_GOOD_CFG_FOLDER ${CMAKE_BINARY_DIR}/src/app)
add_custom_command(OUTPUT ${SCRIVELA_GOOD_CFG_FOLDER}/good.cfg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SCRIVELA_GOOD_CFG_FOLDER}
  COMMAND scrivela_goodcfg ${SCRIVELA_GOOD_CFG_FOLDER}
  DEPENDS scrivela_goodcfg
  COMMENT "Writing good.cfg")
add_custom_target(scrivela_good_cfg ALL DEPENDS ${SCRIVELA_GOOD_CFG_FOLDER}/good.cfg)
