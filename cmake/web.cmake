# The programs as WebAssembly modules for a page, or for node in the tests:
# one script a program, with its module inside, that waits for its answers
# without holding up the page.

# Emscripten's linker runs node with Debian's acorn, which a node of its own
# (not Debian's) finds only on this path.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
target_link_options(project_options INTERFACE
    # A read waits for the page: the program is unwound and wound back.
    -sASYNCIFY
    # The host starts main itself, awaits it, then calls exit, so that the
    # end of the dialog is written by the exit handlers.
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
    -sEXPORTED_FUNCTIONS=_main,_exit -sEXPORTED_RUNTIME_METHODS=ccall
    # Each program a function that makes an instance of it, the module
    # inside the script, so that a page opened from a file can load it.
    -sMODULARIZE=1 -sSINGLE_FILE=1 -sENVIRONMENT=web,node
    # No file is touched.
    -sFILESYSTEM=0)
