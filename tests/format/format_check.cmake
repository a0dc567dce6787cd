# Fails, naming the files, when clang-format would change a C++ source.
# Run `clang-format-14 -i <file>` on them (or fence a hand-aligned table
# with "// clang-format off" and "// clang-format on").
#
#   cmake -DCLANG_FORMAT=<clang-format-14> -DROOT=<source tree> -P format_check.cmake
# Every room of rooms.txt.
file(STRINGS "${ROOT}/rooms.txt" rooms REGEX "^[a-z]")
set(folders "")
foreach(line IN LISTS rooms)
  string(REGEX MATCH "^[a-z_]+" room "${line}")
  list(APPEND folders ${room})
endforeach()
set(sources "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(APPEND sources ${found})
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no C++ sources found below ${ROOT}")
endif()
# One run over all files; clang-format names each file it would change as
# "<file>:<line>:<column>: error: code should be clang-formatted".
execute_process(COMMAND "${CLANG_FORMAT}" --style=file --dry-run -Werror ${sources}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" complaints "${log}")
  set(unformatted "")
  foreach(complaint IN LISTS complaints)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${complaint}")
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    list(APPEND unformatted "${name}")
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  if(NOT unformatted)
    message(FATAL_ERROR "clang-format failed (${status}):\n${log}")
  endif()
  list(JOIN unformatted "\n  " text)
  message(FATAL_ERROR "not laid out as .clang-format says:\n  ${text}")
endif()
