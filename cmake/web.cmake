# The programs as WebAssembly modules for a page, or for node in the tests:
# a script a program, with its module in a file beside it, that waits for
# its answers without holding up the page.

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
    # Each program a function that makes an instance of it; its module, a
    # file of its own, is compiled as it downloads (the site gives a page
    # opened from a file the module's bytes in a script of their own).
    -sMODULARIZE=1 -sENVIRONMENT=web,node
    # No file is touched.
    -sFILESYSTEM=0)
