# SPDX-License-Identifier: MIT
# Writes the HTML Help project of the help page into OUT_DIR: the page itself, the project
# (NAME.hhp), its table of contents (NAME.hhc) and its index (NAME.hhk), one entry per section
# heading (<h2 id="...">) of the page. The three project files are written in UTF-8 here; the build
# converts them to the code page of the help file's language (Japanese, 932), which is how the
# Windows help viewer reads them.
#   cmake -DHTML=page.html -DOUT_DIR=dir -DNAME=wendimore -P chm_project.cmake
foreach(var HTML OUT_DIR NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "chm_project.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${HTML}" page)
if(NOT page MATCHES "<title>([^<]+)</title>")
  message(FATAL_ERROR "${HTML}: no <title>")
endif()
set(title "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<h2 id=\"[^\"]+\">[^<]+</h2>" headings "${page}")
if(NOT headings)
  message(FATAL_ERROR "${HTML}: no section headings (<h2 id=\"...\">)")
endif()

set(page_name "${NAME}.html")
file(MAKE_DIRECTORY "${OUT_DIR}")
configure_file("${HTML}" "${OUT_DIR}/${page_name}" COPYONLY)

set(crlf "\r\n")
set(entries "")
foreach(heading IN LISTS headings)
  string(REGEX MATCH "<h2 id=\"([^\"]+)\">([^<]+)</h2>" _ "${heading}")
  string(APPEND entries
         "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${CMAKE_MATCH_2}\">"
         "<param name=\"Local\" value=\"${page_name}#${CMAKE_MATCH_1}\"></OBJECT>${crlf}")
endforeach()
set(sitemap_head
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">${crlf}<HTML><HEAD>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\"></HEAD><BODY>${crlf}")
string(CONCAT contents ${sitemap_head}
       "<OBJECT type=\"text/site properties\"><param name=\"ImageType\" value=\"Folder\"></OBJECT>${crlf}"
       "<UL>${crlf}<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${title}\">"
       "<param name=\"Local\" value=\"${page_name}\"></OBJECT>${crlf}<UL>${crlf}${entries}</UL>${crlf}</UL>${crlf}"
       "</BODY></HTML>${crlf}")
string(CONCAT index ${sitemap_head} "<UL>${crlf}${entries}</UL>${crlf}</BODY></HTML>${crlf}")

# The index and the contents stay text (no binary forms): the viewer then reads them in the
# language's code page, which the binary forms would not keep.
string(CONCAT project
       "[OPTIONS]${crlf}"
       "Compatibility=1.1 or later${crlf}"
       "Compiled file=${NAME}.chm${crlf}"
       "Contents file=${NAME}.hhc${crlf}"
       "Index file=${NAME}.hhk${crlf}"
       "Default topic=${page_name}${crlf}"
       "Default Window=main${crlf}"
       "Display compile progress=No${crlf}"
       "Full-text search=Yes${crlf}"
       "Binary Index=No${crlf}"
       "Binary TOC=No${crlf}"
       "Language=0x411 Japanese${crlf}"
       "Title=${title}${crlf}${crlf}"
       "[WINDOWS]${crlf}"
       "main=\"${title}\",\"${NAME}.hhc\",\"${NAME}.hhk\",\"${page_name}\",\"${page_name}\",,,,,0x2520,220,0x3006,,,,,,,,0${crlf}${crlf}"
       "[FILES]${crlf}${page_name}${crlf}")

file(WRITE "${OUT_DIR}/${NAME}.hhc.utf8" "${contents}")
file(WRITE "${OUT_DIR}/${NAME}.hhk.utf8" "${index}")
file(WRITE "${OUT_DIR}/${NAME}.hhp.utf8" "${project}")
