# Run as a build step: every quoted #include in FOLDER must be reachable through
# the layer's include root ROOT. The compiler already refuses a wrong-way include
# in a file it compiles; this also holds the headers no .cpp of the layer reaches.
# Usage: cmake -DROOT=... -DFOLDER=... -DLAYER=... -DSTAMP=... -P CheckIncludes.cmake
if(EXISTS ${FOLDER} AND NOT IS_DIRECTORY ${FOLDER})
  set(files ${FOLDER})
else()
  file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
endif()
set(wrong 0)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    if(NOT EXISTS ${ROOT}/${included})
      message(SEND_ERROR "${file}: includes \"${included}\", which ${LAYER} may not see")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()
if(wrong EQUAL 0)
  file(TOUCH ${STAMP})
endif()
