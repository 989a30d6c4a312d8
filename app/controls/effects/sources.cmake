# GPU effects with our own shaders: clipping, colour filters, backdrop blur and
# blend modes.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backdrop_effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/box_effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effect_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effect_material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gradient_mask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layer_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shader_mask_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shaped_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shimmer_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shimmer_sweep.cpp
)
