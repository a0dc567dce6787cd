# The page is one file that a school's tablet loads over its network and
# parses whole before it starts: it must stay within its budget.
#
#   cmake -DPAGE=<velmora.html> -DMOST_BYTES=<n> -P page_size_check.cmake
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "${PAGE} is missing: build it with scripts/build-web.sh")
endif()
file(SIZE "${PAGE}" bytes)
if(bytes GREATER MOST_BYTES)
  message(FATAL_ERROR "${PAGE} holds ${bytes} bytes, more than its ${MOST_BYTES}")
endif()
message(STATUS "${PAGE}: ${bytes} bytes of at most ${MOST_BYTES}")
