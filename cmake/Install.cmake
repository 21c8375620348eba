# The installed package: DLLs, import libraries, headers, what find_package(Mirel) reads, and the toolchain file
# with which a host builds on it.

include(CMakePackageConfigHelpers)

install(TARGETS Mirel Afx AfxEntry Bases Common EXPORT Mirel RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES ${MIREL_RUNTIME_DLLS} DESTINATION bin)
# The compiler's runtime DLLs come with their symbols, libstdc++ at over 20 MB. `--strip` strips the copies too.
foreach(dll IN LISTS MIREL_RUNTIME_DLLS)
    cmake_path(GET dll FILENAME name)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${name}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
install(DIRECTORY include/ platform/mfc/include/ platform/bases/include/ platform/common/include/
    DESTINATION include)

install(EXPORT Mirel NAMESPACE Tarn:: FILE MirelConfig.cmake DESTINATION lib/cmake/Mirel)
write_basic_package_version_file(MirelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MirelConfigVersion.cmake DESTINATION lib/cmake/Mirel)
install(FILES cmake/mingw-w64.cmake DESTINATION lib/cmake/Mirel)
