# The plain C++ core (the engine, the renderer and the window's behaviour)
# runs in the desktop program and, compiled with emscripten, in the web page,
# where there is no Qt. This fails if it includes a Qt header or links a Qt
# library, naming the file or the target.
#
#   cmake -DFOLDERS=<folder>... -P no_qt_check.cmake
#       every .h/.cpp below the folders includes nothing of Qt
#   cmake -DLINKED=<file> -P no_qt_check.cmake
#       <file> lists "<target> <library>" lines, a target's libraries with
#       everything they link in turn (written at configure time); none is Qt
if(DEFINED FOLDERS)
  set(offenders "")
  foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
    if(NOT sources)
      message(FATAL_ERROR "no sources found below ${folder}")
    endif()
    foreach(source IN LISTS sources)
      # <QString>, <QtCore/qglobal.h>, <qstring.h> and the like, in any quotes.
      file(STRINGS "${source}" includes
           REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>\"]*|q[a-z0-9_]*\\.h)[>\"]")
      foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        list(APPEND offenders "${source}: ${line}")
      endforeach()
    endforeach()
  endforeach()
  if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "Qt included in the plain C++ core, which must build without Qt:\n  ${text}")
  endif()
elseif(DEFINED LINKED)
  file(STRINGS "${LINKED}" lines)
  if(NOT lines)
    message(FATAL_ERROR "${LINKED} lists no libraries")
  endif()
  set(offenders "")
  foreach(line IN LISTS lines)
    if(line MATCHES "(^| |/|::)(lib)?Qt[0-9]*([A-Z:]|$)")
      list(APPEND offenders "${line}")
    endif()
  endforeach()
  if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "a target of the plain C++ core links Qt (target, library):\n  ${text}")
  endif()
else()
  message(FATAL_ERROR "no_qt_check.cmake needs -DFOLDERS=... or -DLINKED=...")
endif()
