# Icons: the glyph item, its look from the theme, the "Icon" element, and the
# icon fonts, which are built into the library.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/icon_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_look.cpp
)
set(_zuna_icon_font_dir ${CMAKE_CURRENT_LIST_DIR}/../../assets/fonts)
qt_add_resources(zuna_controls zuna_icon_fonts
  PREFIX /zuna/fonts
  BASE ${_zuna_icon_font_dir}
  FILES
    ${_zuna_icon_font_dir}/MaterialIcons-Regular.ttf
    ${_zuna_icon_font_dir}/MaterialIconsOutlined-Regular.otf
    ${_zuna_icon_font_dir}/MaterialIconsRound-Regular.otf
    ${_zuna_icon_font_dir}/MaterialIconsSharp-Regular.otf
    ${_zuna_icon_font_dir}/CupertinoIcons-Regular.ttf
)
