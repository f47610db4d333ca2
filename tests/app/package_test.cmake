# Makes the .deb with CPack, unpacks it into a scratch root as dpkg would lay it out,
# checks what it declares and carries, and runs the unpacked app headless from there: it
# must find its movies beside its own prefix without --assets.
# Arguments: -DCPACK=<cpack> -DCONFIG=<build>/CPackConfig.cmake -DWORK=<scratch folder>
#            -DTOUR=<driver script>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    list(JOIN ARGN " " line)
    message(FATAL_ERROR "${line} exited with ${code}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run("${CPACK}" --config "${CONFIG}" -B "${WORK}/pack")
file(GLOB debs "${WORK}/pack/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK}/pack, found: ${debs}")
endif()
run(dpkg-deb --field "${debs}" Package Depends)
foreach(need "Package: escape-quartet" "libsdl2-2.0-0" "libcairo2" "librsvg2-2" "libpango-1.0-0" "fonts-dejavu-core")
  string(FIND "${out}" "${need}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not declare ${need}:\n${out}")
  endif()
endforeach()

run(dpkg-deb --extract "${debs}" "${WORK}/root")
set(usr "${WORK}/root/usr")
foreach(file bin/escape-quartet share/escape-quartet/movies/Launcher.movie.json
             share/escape-quartet/movies/Game1.movie.json share/escape-quartet/movies/art/launcher.svg
             share/applications/org.escapequartet.EscapeQuartet.desktop
             share/icons/hicolor/scalable/apps/org.escapequartet.EscapeQuartet.svg
             share/metainfo/org.escapequartet.EscapeQuartet.metainfo.xml)
  if(NOT EXISTS "${usr}/${file}")
    message(FATAL_ERROR "the package has no /usr/${file}")
  endif()
endforeach()
find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  run("${DESKTOP_VALIDATE}" "${usr}/share/applications/org.escapequartet.EscapeQuartet.desktop")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  run("${APPSTREAMCLI}" validate --no-net --explain "${usr}/share/metainfo/org.escapequartet.EscapeQuartet.metainfo.xml")
endif()

# The unpacked app plays the launcher tour on its own movies.
run("${usr}/bin/escape-quartet" --headless --script "${TOUR}" --data "${WORK}/data")
string(FIND "${err}" "assets: movies from ${usr}/share/escape-quartet/movies" at)
if(at LESS 0)
  message(FATAL_ERROR "the unpacked app did not read its movies from its own prefix:\n${err}")
endif()
