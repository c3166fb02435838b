# The processor named in the manifest, for both the program's own identity and the Common
# Controls it depends on. Windows refuses to start a program whose manifest names another
# processor than the one the executable is built for, so a 64-bit build must not say "x86".
function(orvelle_manifest_architecture out)
    # The compiler's target decides; the system processor is only a fallback, because on a
    # native Windows build it names the host, which may differ from the target.
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(arch x86)
    elseif(CMAKE_CXX_COMPILER_ARCHITECTURE_ID)
        if(CMAKE_CXX_COMPILER_ARCHITECTURE_ID MATCHES "^(ARM64|arm64|aarch64)$")
            set(arch arm64)
        else()
            set(arch amd64)
        endif()
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(ARM64|arm64|aarch64)$")
        set(arch arm64)
    else()
        set(arch amd64)
    endif()
    set(${out} ${arch} PARENT_SCOPE)
endfunction()
