# Containers, rows and columns, stacks.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/container_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/container_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/container_ink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flex_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flex_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stack_control.cpp
)
