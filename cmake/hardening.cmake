# The compiler hardening of the programs that users get, after the OpenSSF
# guide for C and C++ and Debian's build flags. Each flag is used only where
# the compiler and the linker take it, but for the two macros of the C and
# C++ libraries' bounds checks, which any compiler takes and which are set
# unchecked. Sanitizer builds leave it out.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

add_library(hardening INTERFACE)

# harden_compile(FLAGS... [LINK]): LINK passes them to the linker too.
function(harden_compile)
    cmake_parse_arguments(PARSE_ARGV 0 arg LINK "" "")
    string(JOIN " " flags ${arg_UNPARSED_ARGUMENTS})
    string(MAKE_C_IDENTIFIER "HAVE_CXX ${flags}" id)
    check_cxx_compiler_flag("${flags}" ${id})
    if(${id})
        target_compile_options(hardening INTERFACE ${arg_UNPARSED_ARGUMENTS})
        if(arg_LINK)
            target_link_options(hardening INTERFACE ${arg_UNPARSED_ARGUMENTS})
        endif()
    endif()
endfunction()

function(harden_link flag)
    string(MAKE_C_IDENTIFIER "HAVE_LD${flag}" id)
    check_linker_flag(CXX "${flag}" ${id})
    if(${id})
        target_link_options(hardening INTERFACE ${flag})
    endif()
endfunction()

# Addresses that differ from run to run: position-independent executables.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Canaries that stop a write past the end of a stack array; MinGW's driver
# links their library only when the linker is told too.
harden_compile(-fstack-protector-strong LINK)
# Stack probes, so that a large frame cannot jump the guard page.
harden_compile(-fstack-clash-protection)
# Printf formats checked, and none taken from data.
harden_compile(-Wformat=2 -Werror=format-security)

if(NOT WIN32)
    # Bounds checks in the C library's string and stdio calls; they need
    # optimisation, so a Debug build goes without.
    target_compile_options(hardening INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3>)
    # Bounds checks in the C++ library.
    target_compile_definitions(hardening INTERFACE _GLIBCXX_ASSERTIONS)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86|x86)$")
        # Indirect jumps and returns only to where they may go (Intel CET).
        harden_compile(-fcf-protection=full)
    endif()
    # Relocations read-only, and all bound at start; no executable stack.
    harden_link(-Wl,-z,relro)
    harden_link(-Wl,-z,now)
    harden_link(-Wl,-z,noexecstack)
else()
    # The Windows forms: randomised addresses, 64-bit wide, and data that
    # cannot run.
    harden_link(-Wl,--dynamicbase)
    harden_link(-Wl,--high-entropy-va)
    harden_link(-Wl,--nxcompat)
endif()
