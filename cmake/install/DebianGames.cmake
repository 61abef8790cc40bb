# Run by cpack on the staged tree before it packs. Debian keeps the commands of games in
# /usr/games: the launcher moves there from /usr/bin (its link, ../lib/orvath/orvath,
# reads the same from either folder).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_SYMLINK ${usr}/bin/orvath)
  message(FATAL_ERROR "no launcher to move in ${usr}/bin")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/orvath ${usr}/games/orvath)
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
