# Read by cpack before it packs. The Debian package depends on the packages of the
# libraries the program links, as dpkg-shlibdeps finds them for the program alone
# (CPack's own search starts a `file` process for every data file), and on libgl1:
# libepoxy and SDL open the GL library at run time, so no link names it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(work ${CPACK_PACKAGE_DIRECTORY}/_shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)
execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_ORVATH_PROGRAM}
  WORKING_DIRECTORY ${work} RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${work})
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps could not list the program's dependencies:\n${errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
string(STRIP "${found}" found)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${found}, libgl1")
