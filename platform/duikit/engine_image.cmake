# Writes an assembler file that carries `file` as a byte set under the global `symbol`: the words
# 1 and the length, then the bytes, in read-only data.
function(duikit_embed_byte_set out_file symbol file)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
    set(prefix "_")
  else()
    set(prefix "")
  endif()
  file(GENERATE OUTPUT ${out_file} CONTENT
"\t.section .rdata,\"dr\"
\t.balign 16
\t.globl ${prefix}${symbol}
${prefix}${symbol}:
\t.long 1, ${symbol}_end - ${symbol}_start
${symbol}_start:
\t.incbin \"${file}\"
${symbol}_end:
")
  set_property(SOURCE ${out_file} APPEND PROPERTY OBJECT_DEPENDS ${file})
endfunction()
