# A library made of every source in one folder and its subfolders, so adding a file (or a
# feature's own subfolder) needs no CMake edit.
function(tastavox_folder_library name folder)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Every tests/<folder>/tst_*.cpp is one test program, run on Qt's offscreen platform
# so the suite needs no display. It links the library under test and the test support only.
function(tastavox_add_tests folder library)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  foreach(_src IN LISTS _tests)
    get_filename_component(_name ${_src} NAME_WE)
    set(_target ${folder}_${_name})
    add_executable(${_target} ${_src})
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${_target} PRIVATE ${library} ${ARGN})
    target_compile_definitions(${_target} PRIVATE
      TASTAVOX_DATA_DIR="${CMAKE_SOURCE_DIR}/trainer/data"
      TASTAVOX_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    add_test(NAME ${_target} COMMAND ${_target})
    set_tests_properties(${_target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_AUDIO_BACKEND=none"
      TIMEOUT 300)
  endforeach()
endfunction()
