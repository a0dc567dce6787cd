# Header-only libraries from Debian's packages (installed by
# scripts/setup.sh), compiled into the native and the WebAssembly build
# alike, so that both run the very same code. Their headers are copied into
# the build folder: the WebAssembly build must not search the host's
# /usr/include, whose C library headers are not its own.
set(VELMORA_SYSTEM_INCLUDE_DIR /usr/include CACHE PATH "Where Debian's packages put their headers")

# velmora_use_header_library(TARGET NAME): lets TARGET include the header or
# folder of headers NAME of the system's include folder, e.g. xxhash.h
# (libxxhash-dev) or fast_float (libfast-float-dev).
function(velmora_use_header_library target name)
  set(source "${VELMORA_SYSTEM_INCLUDE_DIR}/${name}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${source} is missing: run scripts/setup.sh")
  endif()
  set(folder "${CMAKE_BINARY_DIR}/header-libraries")
  file(COPY "${source}" DESTINATION "${folder}")
  target_include_directories(${target} SYSTEM PRIVATE "${folder}")
endfunction()
