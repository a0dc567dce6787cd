# Reads the rooms of the code from rooms.txt at the top of the tree, the one
# list of its folders that the build, the tests and the scripts follow:
#   VELMORA_ROOMS              every room, in the file's order
#   VELMORA_ROOMS_<KIND>       the rooms of one kind: CORE, VIEW, TOOL, CHECK
#   VELMORA_ROOM_USES_<room>   the rooms whose headers the room may include
set(VELMORA_ROOMS_FILE ${PROJECT_SOURCE_DIR}/rooms.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_ROOMS_FILE})
file(STRINGS ${VELMORA_ROOMS_FILE} velmora_room_lines REGEX "^[a-z]")
set(VELMORA_ROOMS "")
foreach(kind CORE VIEW TOOL CHECK)
  set(VELMORA_ROOMS_${kind} "")
endforeach()
foreach(line IN LISTS velmora_room_lines)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields room kind)
  string(TOUPPER "${kind}" kind)
  if(NOT DEFINED VELMORA_ROOMS_${kind})
    message(FATAL_ERROR "rooms.txt: room ${room} has the unknown kind ${kind}")
  endif()
  list(REMOVE_ITEM fields "-")
  list(APPEND VELMORA_ROOMS ${room})
  list(APPEND VELMORA_ROOMS_${kind} ${room})
  set(VELMORA_ROOM_USES_${room} ${fields})
endforeach()
unset(velmora_room_lines)
