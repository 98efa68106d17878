# Builds the two probes of the include rule: the one with a core header must
# build, the one with a header of the user interface must fail because that
# header is not found. Run by ctest with -DBUILD_DIR=<build folder>.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_probe_core
  RESULT_VARIABLE core_result OUTPUT_VARIABLE core_out ERROR_VARIABLE core_out)
if(NOT core_result EQUAL 0)
  message(FATAL_ERROR "a core header does not build with the core's settings:\n${core_out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_probe_ui
  RESULT_VARIABLE ui_result OUTPUT_VARIABLE ui_out ERROR_VARIABLE ui_out)
if(ui_result EQUAL 0)
  message(FATAL_ERROR "a core file could include a header of the user interface")
endif()
if(NOT ui_out MATCHES "Screens/MainScreen_handler.h")
  message(FATAL_ERROR "the UI probe failed, but not for the missing header:\n${ui_out}")
endif()
message(STATUS "the core sees its own headers and none of the user interface")
