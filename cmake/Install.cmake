# The game finds its files relative to its own executable, so these folders are fixed and the
# installed tree can be moved as a whole.
install(TARGETS tessory DESTINATION bin)
install(TARGETS tessory_video DESTINATION lib/tessory)

set(built_assets art fonts Musics pages)
list(TRANSFORM built_assets PREPEND ${PROJECT_BINARY_DIR}/assets/)
install(DIRECTORY ${built_assets} DESTINATION share/tessory/assets
  REGEX "/(CMakeFiles|sources\\.txt|[^/]+\\.(cmake|stamp))$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data DESTINATION share/tessory)

install(FILES ${PROJECT_BINARY_DIR}/assets/art/ui.app_icon.png
  DESTINATION share/icons/hicolor/512x512/apps RENAME tessory.png)

# Written while installing, because only then is the prefix known, and it may not be on the PATH.
install(CODE "set(template \"${CMAKE_CURRENT_LIST_DIR}/tessory.desktop.in\")")
install(CODE [[
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  set(entry "${prefix}/share/applications/tessory.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${entry}")
  configure_file("${template}" "$ENV{DESTDIR}${entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])
