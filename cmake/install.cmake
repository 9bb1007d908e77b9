include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/storyrt)
get_target_property(layers storyrt INTERFACE_LINK_LIBRARIES)

install(TARGETS storyrt ${layers} EXPORT storyrt)
install(EXPORT storyrt NAMESPACE storyrt:: FILE storyrt-targets.cmake DESTINATION ${package_folder})
install(DIRECTORY src/storyrt TYPE INCLUDE FILES_MATCHING PATTERN *.hpp PATTERN *.inc)
# The runtime's default definitions name assets of these two.
install(DIRECTORY packages/common packages/story DESTINATION ${CMAKE_INSTALL_DATADIR}/storyrt/packages)

write_basic_package_version_file(storyrt-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/storyrt-config.cmake ${PROJECT_BINARY_DIR}/storyrt-config-version.cmake DESTINATION ${package_folder})
