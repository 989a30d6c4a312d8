# The rendering framework: control hosts, elements, child reconciliation, the
# error element, rebuild scheduling, tooltips and badges, the declared props' reader.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/adaptive_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/badge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/build_owner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/child_hosts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common_props.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/element.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus_method.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_animations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_transform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/props_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/subtree_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip_look.cpp
)
