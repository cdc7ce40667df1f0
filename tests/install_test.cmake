# cmake --install of a built tree into a fresh prefix: the editor lands in bin/ and starts from
# there, and the desktop entry lands where the menu looks, naming that program.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DBINDIR=bin -DDATADIR=share
#         [-DCONFIG=<config>] -P install_test.cmake
foreach(var BUILD_DIR PREFIX BINDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_test.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
# A packager's DESTDIR would move the files out of the prefix this test looks in.
unset(ENV{DESTDIR})
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        ${config_args}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(editor "${PREFIX}/${BINDIR}/lz9-editor")
set(entry "${PREFIX}/${DATADIR}/applications/lz9-editor.desktop")
foreach(file "${editor}" "${entry}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each text starts with a line break, so a key matches only at the start of a line.
file(READ "${entry}" content)
set(content "\n${content}")
function(expect_in_entry text)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    string(STRIP "${text}" line)
    message(FATAL_ERROR "${entry} lacks the line '${line}'")
  endif()
endfunction()
expect_in_entry("\n[Desktop Entry]\n")
expect_in_entry("\nType=Application\n")
expect_in_entry("\nName=ZOV LZ-9 Editor\n")
expect_in_entry("\nComment=")
expect_in_entry("\nExec=lz9-editor\n")
expect_in_entry("\nTerminal=false\n")
expect_in_entry("\nCategories=AudioVideo;Audio;Midi;\n")

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${entry}")
  endif()
endif()

# The installed program, not the one in the build tree, paints its first frame and ends.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
                        LZ9_EXIT_AFTER_FIRST_FRAME=1 "${editor}"
                RESULT_VARIABLE result OUTPUT_QUIET TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed editor did not start: ${result}")
endif()
