# The builder of the Greek New Testament and lexicon: scrivela-mkdata-greek.
# The parts that need no SWORD library; the tests use them too.
add_library(scrivela_mkdata_greek_core STATIC
  GreekTextReader.h GreekTextReader.cpp
  GreekLexiconEntry.h GreekLexiconEntry.cpp
  GreekFile.h GreekFile.cpp)
target_include_directories(scrivela_mkdata_greek_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(scrivela_mkdata_greek_core PUBLIC scrivela_mkdata_core)
set_target_properties(scrivela_mkdata_greek_core PROPERTIES AUTOMOC OFF)

if(SWORD_FOUND)
  add_executable(scrivela-mkdata-greek greek_main.cpp GreekLexiconReader.h GreekLexiconReader.cpp)
  target_link_libraries(scrivela-mkdata-greek PRIVATE scrivela_mkdata_greek_core PkgConfig::SWORD)
  set_target_properties(scrivela-mkdata-greek PROPERTIES AUTOMOC OFF)
else()
  message(WARNING "The SWORD library was not found: scrivela-mkdata-greek (greek.mdb) is not built.")
endif()

# The Greek font "Didiradu.ttf" (family "DIDIradu") in the program folder,
# made from DejaVu Sans (fonts-dejavu-core) with fontTools (python3-fonttools).
set(SCRIVELA_DEJAVU_SANS "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "DejaVu Sans, from which the Greek font is made")
set(SCRIVELA_DEJAVU_COPYRIGHT "/usr/share/doc/fonts-dejavu-core/copyright" CACHE FILEPATH
    "DejaVu's licence, shipped beside the Greek font")
find_program(SCRIVELA_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SCRIVELA_FONT_PYTHON)
  find_program(SCRIVELA_FONT_PYTHON NAMES python3)
endif()
set(scrivela_font_ok OFF)
if(SCRIVELA_FONT_PYTHON AND EXISTS "${SCRIVELA_DEJAVU_SANS}")
  execute_process(COMMAND "${SCRIVELA_FONT_PYTHON}" -c "import fontTools.feaLib.builder"
                  RESULT_VARIABLE scrivela_fonttools_result OUTPUT_QUIET ERROR_QUIET)
  if(scrivela_fonttools_result EQUAL 0)
    set(scrivela_font_ok ON)
  endif()
endif()
if(scrivela_font_ok)
  set(scrivela_greek_font "${PROJECT_BINARY_DIR}/src/app/Didiradu.ttf")
  set(scrivela_licence_args)
  if(EXISTS "${SCRIVELA_DEJAVU_COPYRIGHT}")
    set(scrivela_licence_args --licence "${SCRIVELA_DEJAVU_COPYRIGHT}")
  endif()
  add_custom_command(OUTPUT "${scrivela_greek_font}"
    COMMAND "${SCRIVELA_FONT_PYTHON}" "${CMAKE_CURRENT_SOURCE_DIR}/make_greek_font.py"
            "${SCRIVELA_DEJAVU_SANS}" "${scrivela_greek_font}" ${scrivela_licence_args}
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/make_greek_font.py" "${SCRIVELA_DEJAVU_SANS}"
    COMMENT "Making the Greek font Didiradu.ttf from DejaVu Sans"
    VERBATIM)
  add_custom_target(scrivela_greek_font ALL DEPENDS "${scrivela_greek_font}")
  set(SCRIVELA_GREEK_FONT "${scrivela_greek_font}" CACHE INTERNAL "the built Greek font")
else()
  set(SCRIVELA_GREEK_FONT "" CACHE INTERNAL "the built Greek font")
  message(WARNING "python3 with fontTools (python3-fonttools) or DejaVu Sans (fonts-dejavu-core) is missing: "
                  "the Greek font Didiradu.ttf is not made.")
endif()
