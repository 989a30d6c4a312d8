# The shared host sources, for the Linux build and the Windows build alike.
set(KOVIRA_HOST_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/order_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uninstall_cleanup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_deletion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/order_window_registry.cpp
)

# The vendor's reverse-domain prefix of the product's credential names, which
# the uninstall clean-up removes on both platforms: a setting of the build.
set(KOVIRA_CREDENTIAL_VENDOR_PREFIX "com.kovira." CACHE STRING
    "Vendor prefix of the credentials the uninstall clean-up removes")
