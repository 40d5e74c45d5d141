# Runs tools/kodic2src.py on the installed word data and compares what it writes with the
# committed data/ko files, byte for byte.
#   cmake -DPYTHON=python3 -DTOOL=kodic2src.py -DDIC=ko.dic -DHANJA=hanja.txt -DDATA=dir
#         -P kodic2src_same.cmake
execute_process(COMMAND ${PYTHON} ${TOOL} --dic ${DIC} --hanja ${HANJA} --out free.src
  --forms inflected.txt RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kodic2src.py failed (${status}):\n${err}")
endif()
foreach(file free.src inflected.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATA}/${file} ${file}
    RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u ${DATA}/${file} ${file} OUTPUT_VARIABLE shown)
    string(SUBSTRING "${shown}" 0 4000 shown)
    message(SEND_ERROR "data/ko/${file} is not what the converter writes; run it again:\n"
      "${shown}")
  endif()
endforeach()
