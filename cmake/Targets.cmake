# How every target of this project is compiled.

# Warnings and, in the checked build, run-time checks.
function(mirel_strict target)
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")
    if(MIREL_CHECKED)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        # GetSafeHwnd and its kin may be called on null pointers; any other use of one crashes anyway.
        target_compile_options(${target} PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fno-sanitize=null;-fsanitize-undefined-trap-on-error>")
    endif()
endfunction()

# Compiles into the target every source in and below the given folders.
function(mirel_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    mirel_strict(${target})
endfunction()

# A DLL that hosts link as Tarn::<name>. Its public headers lie in <headers>; <symbol> is defined while it is built.
function(mirel_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;HEADERS;SYMBOL" "SOURCES")
    add_library(${name} SHARED)
    add_library(Tarn::${name} ALIAS ${name})
    mirel_sources(${name} ${arg_SOURCES})
    if(MIREL_CHECKED)
        target_compile_options(${name} PRIVATE -Og)  # Unoptimised drawing would slow the soak down severalfold.
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${arg_FILE} DEFINE_SYMBOL ${arg_SYMBOL})
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${arg_HEADERS}> $<INSTALL_INTERFACE:include>)
    target_compile_definitions(${name} PUBLIC UNICODE _UNICODE NOMINMAX)
    target_compile_features(${name} PUBLIC cxx_std_20)
endfunction()

# The compiler's own DLLs, which every program needs beside it.
function(mirel_find_runtime_dlls result)
    set(found)
    if(MINGW)
        foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(EXISTS ${path})
                file(REAL_PATH ${path} path)
                list(APPEND found ${path})
            endif()
        endforeach()
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()
