# SPDX-License-Identifier: MIT
# The Windows build's own parts: the compiled help file, the executable's icon and version block,
# the installed layout (one folder: the program with everything it loads beside it) and the two
# packages made of it, a portable zip and an installer (cpack -G "ZIP;NSIS").
# Included by CMakeLists.txt when building for Windows, after the CPack package description.

# The help file wendimore.chm, beside wendimore.exe, compiled from the help page with Free Pascal's
# chmcmd (Debian's fp-utils). Its project files are made from the page's section headings.
find_program(WENDIMORE_CHMCMD chmcmd REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(WENDIMORE_ICONV iconv REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(help_page ${CMAKE_SOURCE_DIR}/resources/help/wendimore.html)
set(help_dir ${CMAKE_BINARY_DIR}/help)
set(help_file ${CMAKE_BINARY_DIR}/wendimore.chm)
set(help_project_commands)
foreach(kind hhp hhc hhk)
  list(APPEND help_project_commands COMMAND ${WENDIMORE_ICONV} -f UTF-8 -t CP932 -o wendimore.${kind} wendimore.${kind}.utf8)
endforeach()
file(MAKE_DIRECTORY ${help_dir})
add_custom_command(OUTPUT ${help_file}
  COMMAND ${CMAKE_COMMAND} -DHTML=${help_page} -DOUT_DIR=${help_dir} -DNAME=wendimore
          -P ${CMAKE_SOURCE_DIR}/resources/help/chm_project.cmake
  ${help_project_commands}
  COMMAND ${CMAKE_COMMAND} -E rm -f wendimore.chm
  COMMAND ${WENDIMORE_CHMCMD} --verbosity 0 wendimore.hhp
  COMMAND ${CMAKE_COMMAND} -E copy wendimore.chm ${help_file}
  WORKING_DIRECTORY ${help_dir}
  DEPENDS ${help_page} ${CMAKE_SOURCE_DIR}/resources/help/chm_project.cmake
  COMMENT "Compiling the help file wendimore.chm" VERBATIM)
add_custom_target(wendimore_help ALL DEPENDS ${help_file})
add_dependencies(wendimore wendimore_help)

# The icon (from the scalable one, in the sizes Windows shows) and the version block of the
# executable, which Explorer's property sheet and the installer show.
find_program(WENDIMORE_CONVERT convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(WENDIMORE_ICON ${CMAKE_BINARY_DIR}/wendimore.ico)
add_custom_command(OUTPUT ${WENDIMORE_ICON}
  COMMAND ${WENDIMORE_CONVERT} -background none ${CMAKE_SOURCE_DIR}/resources/wendimore.svg
          -define icon:auto-resize=256,48,32,16 ${WENDIMORE_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/wendimore.svg VERBATIM)
enable_language(RC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wendimore.rc.in ${CMAKE_BINARY_DIR}/generated/wendimore.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/wendimore.rc PROPERTIES OBJECT_DEPENDS ${WENDIMORE_ICON})
target_sources(wendimore PRIVATE ${CMAKE_BINARY_DIR}/generated/wendimore.rc)

# The installed layout is the portable folder: everything in the installation's top folder.
# The DLLs and plugins come from the toolchain's win-deploy.sh, the list the build folder is made
# with; only the offscreen platform plugin, which the tests use, is left out.
get_filename_component(toolchain_files_dir "${CMAKE_TOOLCHAIN_FILE}" DIRECTORY)
set(WENDIMORE_WIN_DEPLOY "${toolchain_files_dir}/win-deploy.sh" CACHE FILEPATH
    "Script that copies the DLLs a program needs beside its .exe (EXE_DIR TOOLCHAIN_DIR)")
find_file(WENDIMORE_QT_JA_TRANSLATION qtbase_ja.qm PATHS /usr/share/qt6/translations REQUIRED
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
file(WRITE ${CMAKE_BINARY_DIR}/package/qt.conf "[Paths]\r\nPrefix=.\r\n")
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REPLACE "\n" "\r\n" license_text "${license_text}")
file(WRITE ${CMAKE_BINARY_DIR}/package/LICENSE.txt "${license_text}")

install(TARGETS wendimore RUNTIME DESTINATION .)
install(FILES ${help_file} ${SAMPLE_FILES} ${CMAKE_BINARY_DIR}/package/qt.conf ${CMAKE_BINARY_DIR}/package/LICENSE.txt
        DESTINATION .)
install(FILES ${WENDIMORE_QT_JA_TRANSLATION} DESTINATION translations)
install(CODE "
  set(top \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  message(STATUS \"Deploying the DLLs into: \${top}\")
  execute_process(COMMAND bash \"${WENDIMORE_WIN_DEPLOY}\" \"\${top}\" \"${WIN_TOOLCHAIN_DIR}\" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE \"\${top}/platforms/qoffscreen.dll\")
  # The compiler's runtime DLLs come with their symbols (libstdc++ 24 MB instead of 2); the rest are
  # stripped already.
  file(GLOB_RECURSE dlls \"\${top}/*.dll\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
")
# Installing builds nothing: the build's own command builds the program first (a build of "all"
# would also make test programs).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Packages: wendimore-VERSION-win64.zip (the folder, unpacked anywhere and run from there) and
# wendimore-VERSION-win64.exe (an installer into Program Files with a Start-menu entry and an
# uninstaller). Both hold the installed layout above.
set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME wendimore-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Wendimore)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Wendimore)
# The Start-menu entry, written here rather than through CPACK_PACKAGE_EXECUTABLES, whose links
# would name the program as "$INSTDIR\.\wendimore.exe". (Backslashes twice escaped: CPack writes
# these into CPackConfig.cmake, which is read again.)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Wendimore.lnk' '$INSTDIR\\\\wendimore.exe'")
# The uninstaller removes the program's key under the vendor's; the vendor's key goes with it
# when nothing else of the vendor's is left there. CPack's own commands cannot say so, and its
# hook for extra uninstall commands runs before the program's key is deleted: this hook runs after.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Wendimore.lnk'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Wendimore)
set(CPACK_NSIS_DISPLAY_NAME Wendimore)
set(CPACK_NSIS_INSTALLED_ICON_NAME wendimore.exe)
set(CPACK_NSIS_MUI_ICON ${WENDIMORE_ICON})
set(CPACK_NSIS_MUI_UNIICON ${WENDIMORE_ICON})
set(CPACK_NSIS_URL_INFO_ABOUT ${WENDIMORE_HOME_PAGE})
set(CPACK_NSIS_CONTACT ${WENDIMORE_EMAIL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, like the program: makensis makes 32-bit ones by default, which also need the
# 32-bit half of Wine to run under it.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
