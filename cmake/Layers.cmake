# Layering by construction: no target exports the repository root. Each library
# exports an include directory of its own that holds only its source folders (as
# links), so code built against a target reaches the folders of that target and of
# the targets it links, and nothing else of the tree. An include of a layer that a
# target does not link fails to compile; tests/layering checks the remaining rules
# (within the engine, and the ad-network interface) file by file.
#
#   boomtown_expose_folders(engine engine/core engine/scene ...)
# The repository root, from this file's place (also when the SDK is added from an
# outside project, whose CMAKE_SOURCE_DIR is elsewhere).
get_filename_component(BOOMTOWN_REPOSITORY_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(boomtown_expose_folders target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${BOOMTOWN_REPOSITORY_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
