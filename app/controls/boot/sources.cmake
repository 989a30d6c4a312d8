# Boot screens: what shows until the Python program's first page is ready,
# and how the extensions choose one.
target_sources(zuna_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boot_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resolve_boot_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zuna_boot_screen.cpp
)
qt_add_resources(zuna_controls zuna_boot_screens
  PREFIX /zuna/boot
  BASE ${CMAKE_CURRENT_LIST_DIR}/qml
  FILES ${CMAKE_CURRENT_LIST_DIR}/qml/ZunaBootScreen.qml
)
