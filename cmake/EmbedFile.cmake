# Compiling a file's bytes into a program.
#
#   velmora_embed_file(<target> FILE <path> FUNCTION <name> [NAMESPACE <ns>])
#
# generates a source file that defines
#
#   namespace <ns> { std::span<const unsigned char> <name>(); }
#
# returning the file's bytes, and adds it to <target>. Declare the function
# in a header of your own. The source is regenerated whenever the file
# changes.
#
# The same file, run as a script (cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=...
# -DNAMESPACE=... -P EmbedFile.cmake), writes the generated source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  # 16 bytes to a line, each as 0xNN,
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
         "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name "${INPUT}" NAME)
  file(WRITE "${OUTPUT}.tmp"
    "// Generated from ${name} by cmake/EmbedFile.cmake. Do not edit.\n"
    "#include <span>\n\n"
    "namespace ${NAMESPACE} {\n\n"
    "namespace {\n"
    "const unsigned char kBytes[] = {\n${bytes}\n};\n"
    "}  // namespace\n\n"
    "std::span<const unsigned char> ${FUNCTION}() { return kBytes; }\n\n"
    "}  // namespace ${NAMESPACE}\n")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

set(VELMORA_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(velmora_embed_file target)
  cmake_parse_arguments(PARSE_ARGV 1 EMBED "" "FILE;FUNCTION;NAMESPACE" "")
  if(NOT EMBED_FILE OR NOT EMBED_FUNCTION)
    message(FATAL_ERROR "velmora_embed_file: FILE and FUNCTION are required")
  endif()
  if(NOT EMBED_NAMESPACE)
    set(EMBED_NAMESPACE velmora)
  endif()
  get_filename_component(input "${EMBED_FILE}" ABSOLUTE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${EMBED_FUNCTION}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output}
            -DFUNCTION=${EMBED_FUNCTION} -DNAMESPACE=${EMBED_NAMESPACE}
            -P "${VELMORA_EMBED_SCRIPT}"
    DEPENDS "${input}" "${VELMORA_EMBED_SCRIPT}"
    COMMENT "Embedding ${EMBED_FILE}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
