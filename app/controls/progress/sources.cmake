# Progress indicators: the Material bar and ring and the iOS spinner, painted
# by one moving indicator item.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activity_indicator_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indicator_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indicator_motion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indicator_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_ring_control.cpp
)
