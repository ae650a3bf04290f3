# SPDX-License-Identifier: MIT
# What the package says about itself in share/doc/wendimore/: the copyright file, in Debian's
# machine-readable form, made from LICENSE, and the releases of CHANGELOG.md.

# LICENSE's copyright line and its terms, indented as a field of the copyright file.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE license_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
if(NOT license_text MATCHES "Copyright \\(c\\) ([^\n]*)\n\n(Permission .*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no copyright line followed by the terms")
endif()
set(WENDIMORE_LICENSE_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" WENDIMORE_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " WENDIMORE_LICENSE_TEXT " ${WENDIMORE_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/resources/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)

# The releases named by CHANGELOG.md's headings ("## 1.1.0.0 (2026-12-17)", newest first) become
# the AppStream metainfo's release list, WENDIMORE_METAINFO_RELEASES. The newest must be the
# version being built, so a version raised without a changelog entry stops the configuration.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(READ ${changelog} changelog_text)
string(REGEX MATCHALL "\n## [^\n]*" headings "${changelog_text}")
set(WENDIMORE_METAINFO_RELEASES "")
set(newest "")
foreach(heading IN LISTS headings)
  if(NOT heading MATCHES "^\n## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    string(STRIP "${heading}" heading)
    message(FATAL_ERROR "CHANGELOG.md: '${heading}' is not a heading of the form '## VERSION (YYYY-MM-DD)'")
  endif()
  if(newest STREQUAL "")
    set(newest ${CMAKE_MATCH_1})
  endif()
  string(APPEND WENDIMORE_METAINFO_RELEASES "\n    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>")
endforeach()
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest entry is '${newest}', the project's version ${PROJECT_VERSION}")
endif()
