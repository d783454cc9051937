# The combination table in the run folder, generated once and again only when the generation,
# evaluation or table format changes (a relink of combgen alone does not regenerate it).
set(COMBGEN_TABLE_INPUTS
    ${CMAKE_SOURCE_DIR}/money/random.h
    ${CMAKE_SOURCE_DIR}/money/screen.h
    ${CMAKE_SOURCE_DIR}/money/lines.h
    ${CMAKE_SOURCE_DIR}/money/lines.cpp
    ${CMAKE_SOURCE_DIR}/money/comb_table.h
    ${CMAKE_SOURCE_DIR}/tools/combgen/combgen.h
    ${CMAKE_SOURCE_DIR}/tools/combgen/generator.cpp
    ${CMAKE_SOURCE_DIR}/tools/combgen/seed_blocks.cpp
    ${CMAKE_SOURCE_DIR}/tools/combgen/main.cpp)
add_custom_command(
  OUTPUT ${RUN_DIR}/stndres.res
  COMMAND combgen stndres.res
  WORKING_DIRECTORY ${RUN_DIR}
  DEPENDS ${COMBGEN_TABLE_INPUTS}
  COMMENT "Generating the combination table stndres.res"
  VERBATIM)
add_custom_target(combination_table ALL DEPENDS ${RUN_DIR}/stndres.res)
add_dependencies(combination_table combgen)
