# Markdown text: md4c reads it, our own text elements draw it, GNU
# Source-highlight colours code blocks, MathJax (run in Qt's JavaScript
# engine on a worker thread) typesets TeX to SVG, which Qt SVG draws.
find_package(Qt6 REQUIRED COMPONENTS Svg)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZUNA_MD4C REQUIRED IMPORTED_TARGET md4c)
pkg_check_modules(ZUNA_SOURCE_HIGHLIGHT REQUIRED IMPORTED_TARGET source-highlight)
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/code_highlight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/code_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_links.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_markup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_nodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdown_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/math_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/math_typesetter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/math_worker.cpp
)
# Pictures are built by the Image control's picture building when that
# family is part of the library; otherwise their alternative text shows.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt _zuna_control_families)
if(_zuna_control_families MATCHES "images/sources.cmake")
  target_sources(zuna_controls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/markdown_picture_node.cpp)
else()
  target_sources(zuna_controls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/markdown_picture_text.cpp)
endif()
target_link_libraries(zuna_controls PUBLIC Qt6::Svg PkgConfig::ZUNA_MD4C PkgConfig::ZUNA_SOURCE_HIGHLIGHT)

# MathJax's TeX-to-SVG bundle is built into the library, so the client (and
# the packaged kovira) typesets formulas offline with nothing beside it.
# scripts/install-deps fetches it with npm into third_party/mathjax.
set(_zuna_mathjax_dir ${CMAKE_SOURCE_DIR}/third_party/mathjax/node_modules/mathjax-full/es5)
if(NOT EXISTS ${_zuna_mathjax_dir}/tex-svg-full.js)
  message(FATAL_ERROR "MathJax is missing (${_zuna_mathjax_dir}): run scripts/install-deps")
endif()
qt_add_resources(zuna_controls zuna_mathjax
  PREFIX /zuna/mathjax
  BASE ${_zuna_mathjax_dir}
  BIG_RESOURCES
  FILES
    ${_zuna_mathjax_dir}/tex-svg-full.js
    ${_zuna_mathjax_dir}/adaptors/liteDOM.js
)
