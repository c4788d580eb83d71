# The Debian package: `cpack -G DEB` in the build folder (the Makefile's
# `make package`). Its dependencies come from the shared libraries the
# installed program really links (dpkg-shlibdeps), so no build or test tool
# appears among them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventaris)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VENTARIS developers")
set(CPACK_PACKAGE_CONTACT "The VENTARIS developers <dev@ventaris.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulation of a pulse on a string of masses and springs")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VENTARIS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description below the summary; CPack indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION "VENTARIS is an interactive teaching simulation of waves on a model string:
a row of up to 50 point masses joined by springs, whose two halves may have
different masses, driven at the left end by one Gaussian pulse. The far end
absorbs the wave as if the string went on, or is held fixed or slides freely,
so that the pulse comes back: a lesson on reflection.

It shows an animated cartoon of the string with a bar graph of the energies
of the masses and springs, or graphs of the displacement, velocity or
acceleration of two chosen masses against time, in a window of its own. The
motion is integrated with a midpoint step or with velocity Verlet, which keeps
the energy of a string with a fixed or free end over runs of any length.")
include(CPack)
