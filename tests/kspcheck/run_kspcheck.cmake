# Runs kspcheck and compares what it writes and its exit status exactly.
#   cmake -DKSPCHECK=program "-DARGS=arg;arg" [-DINPUT=file] [-DEXPECT=file]
#         [-DSTATUS=n] [-DERRORS=text] -P run_kspcheck.cmake
# With INPUT, kspcheck runs twice, reading it as a FILE and from standard
# input, and both runs must give the output in EXPECT; without EXPECT it must
# write nothing. Standard error must be ERRORS, empty when it is not given.
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
set(want "")
if(DEFINED EXPECT)
  file(READ ${EXPECT} want)
endif()

# A difference is shown as a diff, from files left in the working directory.
function(compare what got wanted)
  if(NOT got STREQUAL wanted)
    string(MD5 id "${ARGS};${INPUT};${how};${what}")
    file(WRITE ${id}.want "${wanted}")
    file(WRITE ${id}.got "${got}")
    execute_process(COMMAND diff -u --label want --label got ${id}.want ${id}.got)
    message(SEND_ERROR "kspcheck ${ARGS} (${how}): ${what} differs, as shown above")
  endif()
endfunction()

set(runs "as a file")
if(DEFINED INPUT)
  list(APPEND runs "from standard input")
endif()
foreach(how IN LISTS runs)
  if(how STREQUAL "as a file")
    execute_process(COMMAND ${KSPCHECK} ${ARGS} ${INPUT} RESULT_VARIABLE status
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
  else()
    execute_process(COMMAND ${KSPCHECK} ${ARGS} INPUT_FILE ${INPUT} RESULT_VARIABLE status
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  compare("the output" "${out}" "${want}")
  compare("standard error" "${err}" "${ERRORS}")
  compare("the exit status" "${status}" "${STATUS}")
endforeach()
