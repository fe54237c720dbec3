# Runs one driver script and compares what it prints with the expected output beside it.
# A script may also expect a failure: then `NAME.expected_error` holds the error line.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${dir}/${name}.expected expected)
if(EXISTS ${dir}/${name}.expected_error)
  file(READ ${dir}/${name}.expected_error expected_error)
  if(NOT status EQUAL 1 OR NOT errors STREQUAL expected_error)
    message(FATAL_ERROR "expected failure:\n${expected_error}\ngot status ${status}:\n${errors}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "driver exited with ${status}:\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${name}.expected:\n--- expected\n${expected}--- actual\n${actual}")
endif()
