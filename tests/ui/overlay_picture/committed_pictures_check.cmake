# Draws both overlay pages afresh with velmora-make-overlays and compares
# them byte for byte with the pictures committed in assets/overlays/, which
# are the ones the build embeds. A difference means a page was edited
# without regenerating its picture (or the fonts or libraries changed).
#
#   cmake -DTOOL=<velmora-make-overlays> -DOUT=<scratch dir> -DASSETS=<assets/overlays> -P ...
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora-make-overlays failed (${status}):\n${log}")
endif()
foreach(name info_page.jpg data_table.jpg)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${ASSETS}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${ASSETS}/${name} is not what velmora-make-overlays draws; "
                        "run it and commit the result")
  endif()
endforeach()
