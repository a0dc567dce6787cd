# Compiling a font file, cut down to the letters a program draws, into a
# program.
#
#   velmora_embed_font_subset(<target> FONT <path> UNICODES <list>
#                             FUNCTION <name> [NAMESPACE <ns>])
#
# cuts the font down with fontTools' subsetter (Debian's python3-fonttools)
# to the characters of UNICODES (the subsetter's syntax: U+0020-007E,U+00B0)
# and what they are made of, without hinting (the core's rasteriser does not
# read it) and without layout tables, keeping the names with the font's
# copyright and licence, and embeds the result as velmora_embed_file does.
# The subsetter writes the same bytes for the same font and characters, so
# the native and the WebAssembly build embed the same font.

# A Python that has fontTools: the one CMake found, else Debian's (a Python
# of one's own, say from pyenv, often lacks it).
function(velmora_find_fonttools_python result)
  if(VELMORA_FONTTOOLS_PYTHON)
    set(${result} "${VELMORA_FONTTOOLS_PYTHON}" PARENT_SCOPE)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  foreach(candidate "${Python3_EXECUTABLE}" /usr/bin/python3)
    execute_process(COMMAND "${candidate}" -c "import fontTools.subset" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(VELMORA_FONTTOOLS_PYTHON "${candidate}" CACHE FILEPATH "A Python with fontTools, for the embedded fonts")
      set(${result} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no Python with fontTools found: install python3-fonttools (scripts/setup.sh)")
endfunction()

function(velmora_embed_font_subset target)
  cmake_parse_arguments(PARSE_ARGV 1 SUBSET "" "FONT;UNICODES;FUNCTION;NAMESPACE" "")
  if(NOT SUBSET_FONT OR NOT SUBSET_UNICODES OR NOT SUBSET_FUNCTION)
    message(FATAL_ERROR "velmora_embed_font_subset: FONT, UNICODES and FUNCTION are required")
  endif()
  if(NOT EXISTS "${SUBSET_FONT}")
    message(FATAL_ERROR "${SUBSET_FONT} is missing: install fonts-liberation2 (scripts/setup.sh)")
  endif()
  velmora_find_fonttools_python(python)
  get_filename_component(name "${SUBSET_FONT}" NAME_WE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}-subset.ttf")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/fonts"
    COMMAND "${python}" -m fontTools.subset "${SUBSET_FONT}" "--unicodes=${SUBSET_UNICODES}" --no-hinting
            --layout-features= --name-IDs=* --name-languages=* --notdef-outline "--output-file=${output}"
    DEPENDS "${SUBSET_FONT}"
    COMMENT "Cutting ${name} down to the letters the pictures use"
    VERBATIM)
  velmora_embed_file(${target} FILE "${output}" FUNCTION ${SUBSET_FUNCTION} NAMESPACE ${SUBSET_NAMESPACE})
endfunction()
