# Configures the project from scratch in a scratch folder, the way a builder's own cmake line
# would, and checks what that configure made of the builder's machine and choices.
#
#   cmake -DCASE=<case> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<compiler> [-DMAKE_PROGRAM=<make program>] -P configure_test.cmake
#
# CASE is one of
#   WithoutGoogleTest           no GoogleTest and BUILD_TESTING at its default: the configure
#                               succeeds and says the tests are left out, again when run again,
#                               and once GoogleTest is there the same folder gets its tests back
#   CcacheByDefault             no launcher chosen: ccache runs the compiles when it is installed
#   LauncherChosenByTheBuilder  an empty -DCMAKE_CXX_COMPILER_LAUNCHER= turns ccache off, and the
#                               environment variable of that name is the launcher
foreach(var CASE SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "configure_test.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
# The builder's launcher, if ctest runs under one, is not this test's to inherit.
unset(ENV{CMAKE_CXX_COMPILER_LAUNCHER})
find_program(CCACHE ccache)

# Configures <dir> with the enclosing build's generator and compiler; the output goes to <out>
# with its line breaks folded, as CMake wraps the text of a warning wherever it likes.
function(configure dir out)
  set(make_program)
  if(MAKE_PROGRAM)
    set(make_program "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${dir}" -G "${GENERATOR}"
                          "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${make_program}
                          -DCMAKE_BUILD_TYPE=Release ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the configure of ${dir} failed (${result}):\n${output}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_in_output output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the configure did not say '${text}':\n${output}")
  endif()
endfunction()

function(expect_not_in_output output text)
  string(FIND "${output}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the configure said '${text}':\n${output}")
  endif()
endfunction()

# The launcher stands in front of the compiler in the generated compile rules (build.make for
# Makefiles, *.ninja for Ninja); compile_commands.json leaves it out.
function(compile_rules_mentioning dir text out)
  file(GLOB_RECURSE rules "${dir}/*build.make" "${dir}/*.ninja")
  if(NOT rules)
    message(FATAL_ERROR "no compile rules of the generator ${GENERATOR} under ${dir}")
  endif()
  set(mentioning)
  foreach(file IN LISTS rules)
    file(READ "${file}" content)
    string(FIND "${content}" "${text}" at)
    if(NOT at EQUAL -1)
      list(APPEND mentioning "${file}")
    endif()
  endforeach()
  set(${out} "${mentioning}" PARENT_SCOPE)
endfunction()

function(expect_launcher dir launcher)
  compile_rules_mentioning("${dir}" "${launcher}" found)
  if(NOT found)
    message(FATAL_ERROR "no compile rule under ${dir} runs ${launcher}")
  endif()
endfunction()

function(expect_no_launcher dir launcher)
  compile_rules_mentioning("${dir}" "${launcher}" found)
  if(found)
    list(GET found 0 first)
    message(FATAL_ERROR "${first} runs the compiles through ${launcher}")
  endif()
endfunction()

if(CASE STREQUAL "WithoutGoogleTest")
  set(dir "${WORK_DIR}/build")
  set(left_out "GoogleTest (libgtest-dev) was not found, so the tests are left out.")
  # The second run is the builder repeating the command: no state of the first may change it.
  foreach(run 1 2)
    configure("${dir}" output -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DLZ9_BENCH=OFF)
    expect_in_output("${output}" "${left_out}")
    if(EXISTS "${dir}/tests")
      message(FATAL_ERROR "configure ${run} set up the tests without GoogleTest")
    endif()
  endforeach()
  # GoogleTest installed since: the same folder's next configure builds the tests.
  configure("${dir}" output -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF)
  expect_not_in_output("${output}" "${left_out}")
  if(NOT EXISTS "${dir}/tests/CTestTestfile.cmake")
    message(FATAL_ERROR "the tests stayed out once GoogleTest was found")
  endif()
elseif(CASE STREQUAL "CcacheByDefault")
  set(dir "${WORK_DIR}/build")
  configure("${dir}" output -DBUILD_TESTING=OFF -DLZ9_BENCH=OFF)
  if(CCACHE)
    expect_launcher("${dir}" "${CCACHE}")
  else()
    # Without ccache the configure must not set its not-found path as the launcher.
    expect_no_launcher("${dir}" "NOTFOUND")
  endif()
elseif(CASE STREQUAL "LauncherChosenByTheBuilder")
  # A builder whose HOME cannot be written turns ccache off with an empty value.
  set(dir "${WORK_DIR}/none")
  configure("${dir}" output -DBUILD_TESTING=OFF -DLZ9_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=)
  if(CCACHE)
    expect_no_launcher("${dir}" "${CCACHE}")
  endif()

  # A launcher of the builder's own, named by the environment; it passes the compile through, as
  # the configure's own trial compiles may run it.
  set(launcher "${WORK_DIR}/builders-launcher")
  file(WRITE "${launcher}" "#!/bin/sh\nexec \"$@\"\n")
  file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(dir "${WORK_DIR}/environment")
  set(ENV{CMAKE_CXX_COMPILER_LAUNCHER} "${launcher}")
  configure("${dir}" output -DBUILD_TESTING=OFF -DLZ9_BENCH=OFF)
  unset(ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  expect_launcher("${dir}" "${launcher}")
  if(CCACHE)
    expect_no_launcher("${dir}" "${CCACHE}")
  endif()
else()
  message(FATAL_ERROR "configure_test.cmake: no case ${CASE}")
endif()
