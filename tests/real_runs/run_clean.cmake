# Runs the whole-runs program under an Xvfb display of its own, small since every step draws,
# and fails on a non-zero exit or on anything it writes on standard error: an asset that could
# not be loaded, a sound device that would not start, a broken rule.
execute_process(COMMAND xvfb-run -a -s "-screen 0 960x540x24" ${PROGRAM}
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${report}")
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "exited with ${status}:\n${errors}")
endif()
