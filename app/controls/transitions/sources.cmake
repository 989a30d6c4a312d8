# Transitions between views: heroes and their flights.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hero_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hero_flights.cpp
)
