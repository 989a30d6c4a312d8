# Our painted items: box decorations, ink ripples, images and the network image
# cache.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/box_outline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/box_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_lerp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoration_mesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_ticker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_color_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ink_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/material_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/provided_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_bounds.cpp
)
