# add_floor(NAME FOLDER FLOORS_BELOW...)
#
# A floor is a library made of every .cpp under FOLDER except main.cpp. Its headers are reached
# as "NAME/..." through a link that only this floor and those above it have on their include path,
# so an include that points upward does not compile.
function(add_floor name folder)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|\\.module\\.cpp$")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_program(NAME FOLDER LIBRARIES...): the program whose entry point is FOLDER/main.cpp.
# Every program is part of the target "programs", which ./run builds without the tests.
add_custom_target(programs)
function(add_program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
  endif()
endfunction()
