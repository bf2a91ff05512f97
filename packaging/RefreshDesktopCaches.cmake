# Run at the end of `cmake --install`. File managers learn a new file type
# and the program that opens it from caches built out of share/mime and
# share/applications; a staged install (DESTDIR, as for a package) is not
# where the desktop looks, and the package's installer refreshes them itself.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

set(data "${CMAKE_INSTALL_PREFIX}/${VORNEL_INSTALL_DATADIR}")
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND "${update_mime}" "${data}/mime")
endif()
find_program(update_desktop update-desktop-database)
if(update_desktop)
  execute_process(COMMAND "${update_desktop}" "${data}/applications")
endif()
