# `make package`: a Debian package of the game made by CPack from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyroll)
set(CPACK_PACKAGE_VENDOR "Skyroll")
set(CPACK_PACKAGE_CONTACT "Skyroll maintainers <maintainers@skyroll.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait arcade game: roll a ball along floating plates")
set(CPACK_PACKAGE_DESCRIPTION
  "Drag sideways to steer a ball so that it lands on the centre lines of floating plates; perfect landings build a streak, and gems, power-ups, missions, a store and rewards lie around the runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the runtime libraries the executable links (SDL2, epoxy, Bullet,
# SQLite, fmt and the C++ runtime) with their versions; the font is read at run time and GL
# drivers are loaded by epoxy, so those two are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
# Packaging needs only what is installed, not the tests and benchmarks of the build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
