# The game binary started headless over a save folder in trouble (a full disk, a file it may not
# read, a file far too large, a damaged file without backup): the save file and its backup must
# come out as they went in, and the error log must name the file and the cause. A case the
# machine cannot set up (no mount permission, no way to deny a root process a file) is skipped.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  foreach(_case full_disk no_permission too_large damaged_no_backup)
    add_test(NAME app.save_faults.${_case}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_save_faults.py $<TARGET_FILE:marquet>
                     ${_case} ${CMAKE_CURRENT_BINARY_DIR}/save-faults-${_case})
    set_tests_properties(app.save_faults.${_case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
  endforeach()
endif()
