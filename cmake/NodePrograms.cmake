# valcorin_node_program(<target>) makes a WebAssembly program run as a
# command under Node, as the tests and the build's own generators do: it
# reads and writes the host's files directly, takes its arguments from the
# command line, and instantiates its module synchronously (the module loader
# would otherwise fetch it as a web page does, which Node cannot for a path).
function(valcorin_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                      -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endfunction()
