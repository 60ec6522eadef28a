# Every #include is written from the repository root ("platform/core/World.h"), so
# giving a target the root itself would let it include anything. Instead each
# target gets an include root of its own in the build tree, holding links to only
# the folders it may see; an include that reaches past them does not compile.
#
# bistro_include_root(TARGET PATH...) makes build/layers/TARGET with one link per
# PATH (a folder or a file, relative to the source root). A PATH that does not
# exist yet still gets its link, so a folder added later is seen without a
# reconfigure.
function(bistro_include_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# bistro_check_includes(TARGET FOLDER...) makes TARGET's build fail when a file in
# one of the FOLDERs includes what TARGET's include root does not hold: headers
# too, which only the compiler of some other layer would otherwise read.
function(bistro_check_includes target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/layers/checked)
  set(stamps)
  foreach(folder IN LISTS ARGN)
    set(path ${CMAKE_SOURCE_DIR}/${folder})
    if(EXISTS ${path} AND NOT IS_DIRECTORY ${path})
      set(files ${path})
    else()
      # A folder not made yet checks nothing, until its first file brings a reconfigure.
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${path}/*.h ${path}/*.cpp)
    endif()
    string(MAKE_C_IDENTIFIER ${folder} id)
    set(stamp ${CMAKE_BINARY_DIR}/layers/checked/${target}-${id}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${path} -DLAYER=${target} -DSTAMP=${stamp}
              -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
      COMMENT "Checking the includes of ${folder}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_includes DEPENDS ${stamps})
  add_dependencies(${target} ${target}_includes)
endfunction()

# bistro_layer(NAME FOLDER SEES...) builds the .cpp files of FOLDER into the static
# library NAME, which sees FOLDER and the folders in SEES. A folder with no .cpp
# files (or none yet) becomes an interface library, so others may still link it.
function(bistro_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  bistro_include_root(${name} ${folder} ${ARGN})
  bistro_check_includes(${name} ${folder})
endfunction()

# Links NAME to the layers under it, whichever kind of library NAME turned out to be.
function(bistro_layer_links name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
