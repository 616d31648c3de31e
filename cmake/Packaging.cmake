# The installed game looks for its assets in ../share/tumblefern/assets from its program.
install(TARGETS tumblefern RUNTIME DESTINATION bin)
install(DIRECTORY "${TUMBLEFERN_ASSETS}/" DESTINATION share/tumblefern/assets REGEX "/\\.[^/]*$" EXCLUDE)
install(FILES "${TUMBLEFERN_ASSETS}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME tumblefern.png)
install(FILES packaging/tumblefern.desktop DESTINATION share/applications)
install(FILES CREDITS.md DESTINATION share/doc/tumblefern)

# The licences in full, from the packages that the assets were baked with.
foreach(package fonts-cherrybomb fonts-liberation festvox-us-slt-hts fluid-soundfont-gm)
    install(FILES "/usr/share/doc/${package}/copyright" DESTINATION share/doc/tumblefern/licences RENAME ${package} OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumblefern)
set(CPACK_PACKAGE_CONTACT "The Tumblefern developers")
set(CPACK_PACKAGE_DESCRIPTION "Look after a mother pig and her piglet through nine gentle activities.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads these at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgl1-mesa-dri")
include(CPack)
