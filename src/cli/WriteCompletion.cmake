# Writes fenmoor-cli's bash completion script: cmake -DCLI=... -DOUT=... -P WriteCompletion.cmake
execute_process(COMMAND ${CLI} completion OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${CLI} completion failed: ${result}")
endif()
