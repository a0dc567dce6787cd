# Runs a generator into a scratch folder and compares what it draws byte for
# byte with the committed files, which are the ones the build embeds or
# installs. A difference means the drawing (or its fonts, or the library
# that rasterises it) changed without the files being regenerated.
#
#   cmake -DTOOL=<generator> -DOUT=<scratch folder> -DCOMMITTED=<folder>
#         [-DFILES=<paths relative to both folders>] -P committed_files_check.cmake
#
# The generator is run as `TOOL OUT`. Without FILES, OUT and COMMITTED must
# hold the same file names (no subfolders); with FILES only those are
# compared. Run without an argument, every generator writes into the source
# tree, which is how the failure message says to regenerate.
foreach(argument TOOL OUT COMMITTED)
  if(NOT ${argument})
    message(FATAL_ERROR "committed_files_check.cmake needs -D${argument}=...")
  endif()
endforeach()
get_filename_component(tool_name "${TOOL}" NAME)
set(regenerate "regenerate with `${TOOL}` (no argument: it writes into the source tree) and commit the result")

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${tool_name} failed (${status}):\n${log}")
endif()

if(NOT DEFINED FILES OR FILES STREQUAL "")
  file(GLOB drawn RELATIVE "${OUT}" "${OUT}/*")
  file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*")
  list(SORT drawn)
  list(SORT committed)
  if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "${COMMITTED} holds ${committed}, ${tool_name} draws ${drawn}; ${regenerate}")
  endif()
  set(FILES ${drawn})
endif()

set(differing "")
foreach(name IN LISTS FILES)
  if(NOT EXISTS "${OUT}/${name}")
    message(FATAL_ERROR "${tool_name} did not write ${name} into ${OUT}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND differing "${COMMITTED}/${name} (its drawing: ${OUT}/${name})")
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n  " text)
  message(FATAL_ERROR "not what ${tool_name} draws:\n  ${text}\n${regenerate}")
endif()
