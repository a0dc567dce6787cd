# xxHash (Debian's libxxhash-dev), used header-only (XXH_INLINE_ALL) so that
# the native and the WebAssembly build compile the very same code. The
# header is copied into the build folder: the WebAssembly build must not
# search the host's /usr/include, whose C library headers are not its own.
set(VELMORA_XXHASH_HEADER /usr/include/xxhash.h CACHE FILEPATH "xxhash.h of libxxhash-dev")

# velmora_use_xxhash(TARGET): lets TARGET include <xxhash.h>.
function(velmora_use_xxhash target)
  if(NOT EXISTS "${VELMORA_XXHASH_HEADER}")
    message(FATAL_ERROR "${VELMORA_XXHASH_HEADER} is missing: run scripts/setup.sh (libxxhash-dev)")
  endif()
  set(folder "${CMAKE_BINARY_DIR}/xxhash")
  configure_file("${VELMORA_XXHASH_HEADER}" "${folder}/xxhash.h" COPYONLY)
  target_include_directories(${target} SYSTEM PRIVATE "${folder}")
endfunction()
