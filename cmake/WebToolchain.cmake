# Settings for the browser build, included from the top level when EMSCRIPTEN is set.

# The JSON library is header-only: its Debian headers, alone in a folder of their own so
# the host's other headers stay out of the browser build.
set(EQ_WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/web-json-include)
if(NOT EXISTS ${EQ_WEB_JSON_INCLUDE}/nlohmann)
  file(MAKE_DIRECTORY ${EQ_WEB_JSON_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${EQ_WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${EQ_WEB_JSON_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)

# The code reports errors with exceptions inside parsers (the JSON library throws).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
