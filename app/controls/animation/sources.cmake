# Animated replacement of content.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/animated_switcher_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switch_stage.cpp
)
