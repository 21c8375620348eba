# The installed package: DLLs, import libraries, headers, what find_package(Mirel) reads, and the toolchain file
# with which a host builds on it.

include(CMakePackageConfigHelpers)

install(TARGETS Mirel Afx AfxEntry Bases Common EXPORT Mirel RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES ${MIREL_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY include/ platform/mfc/include/ platform/bases/include/ platform/common/include/
    DESTINATION include)

install(EXPORT Mirel NAMESPACE Tarn:: FILE MirelConfig.cmake DESTINATION lib/cmake/Mirel)
write_basic_package_version_file(MirelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MirelConfigVersion.cmake DESTINATION lib/cmake/Mirel)
install(FILES cmake/mingw-w64.cmake DESTINATION lib/cmake/Mirel)
