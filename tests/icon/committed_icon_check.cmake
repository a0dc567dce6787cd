# Draws the icon afresh with velmora-make-icon and compares the result with
# the files committed in assets/icons/, which are the ones installed: the
# same names, byte for byte. A difference means the drawing was changed
# without regenerating the files (or Qt's rasteriser changed).
#
#   cmake -DTOOL=<velmora-make-icon> -DOUT=<scratch dir> -DASSETS=<assets/icons> -P ...
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora-make-icon failed (${status}):\n${log}")
endif()
file(GLOB drawn RELATIVE "${OUT}" "${OUT}/*")
file(GLOB committed RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "assets/icons/ holds ${committed}, velmora-make-icon draws ${drawn}; "
                      "run it and commit the result")
endif()
foreach(name IN LISTS drawn)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${ASSETS}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${ASSETS}/${name} is not what velmora-make-icon draws; run it and commit the result")
  endif()
endforeach()
