# Builds the programs for Linux on another processor with one of Debian's
# cross compilers, named by the GNU triplet in CROSS_TARGET, which the
# presets set: i686-linux-gnu (g++-i686-linux-gnu), aarch64-linux-gnu
# (g++-aarch64-linux-gnu), arm-linux-gnueabihf (g++-arm-linux-gnueabihf),
# s390x-linux-gnu (g++-s390x-linux-gnu, big-endian). All install beside
# each other; g++-multilib would not.
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${CROSS_TARGET}")
set(CMAKE_C_COMPILER ${CROSS_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TARGET}-g++)
# The compiler's checks read this file again in test projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_TARGET)
include(${CMAKE_CURRENT_LIST_DIR}/required_tools.cmake)
require_tool(${CMAKE_CXX_COMPILER} g++-${CROSS_TARGET})

# Libraries and headers from the cross compiler's root, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
