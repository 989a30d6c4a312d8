"""The control types the client builds, as the soak sees them.

One row per type: how often the tree grows one, its child slots, the
properties it reads (name -> property kind of values.KINDS) and the methods
it answers (name -> argument kind of METHOD_ARGS). A new control type in the
client is one more row here. Property and method names come from the
client's own readers under app/controls and app/utils/parsers.
"""

import math

from values import INT64_MAX, Kind

ONE = "one"     # a slot holding one child control ("content")
LIST = "list"   # a slot holding a list of child controls ("controls")


class ControlType:
    def __init__(self, name, weight, slots=None, props=None, methods=None, wrapped=True,
                 creatable=True, usual=()):
        self.name = name
        # Properties a program nearly always sets on this type (a list's
        # height: without one it is shrink-wrapped and never lays out lazily).
        self.usual = tuple(usual)
        self.weight = weight
        self.slots = dict(slots or {})
        self.props = dict(props or {})
        if wrapped:
            self.props = {**COMMON_PROPS, **self.props}
        self.methods = dict(methods or {})
        self.creatable = creatable


# What the common layout wrapper reads around every control.
COMMON_PROPS = {
    "width": "size", "height": "size", "expand": "expand", "expand_loose": "flag",
    "col": "responsive", "opacity": "opacity", "tooltip": "tooltip", "badge": "badge",
    "visible": "flag", "disabled": "flag", "rtl": "flag", "margin": "insets", "align": "alignment",
    "left": "number", "top": "number", "right": "number", "bottom": "number",
    "offset": "offset", "rotate": "rotate", "scale": "scale", "flip": "flip",
    "transform": "transform", "aspect_ratio": "number", "key": "key", "data": "any",
    "animate_opacity": "animation", "animate_size": "animation", "animate_position": "animation",
    "animate_rotation": "animation", "animate_scale": "animation", "animate_offset": "animation",
    "animate_align": "animation", "animate_margin": "animation",
    "size_change_interval": "int", "on_size_change": "flag", "on_animation_end": "flag",
}

# What the plain base wrapper reads.
_BASE = {"opacity": "opacity", "animate_opacity": "animation", "tooltip": "tooltip", "rtl": "flag",
         "expand": "expand", "expand_loose": "flag", "visible": "flag", "disabled": "flag"}
_SCROLLING = {"scroll": "scroll", "auto_scroll": "flag", "auto_scroll_animation": "animation",
              "scroll_interval": "int", "on_scroll": "flag"}
_FLEX = {"spacing": "number", "alignment": "enum_axis", "tight": "flag", "wrap": "flag",
         "run_spacing": "number", "run_alignment": "enum_axis", **_SCROLLING}
_ITEMS = {"horizontal": "flag", "spacing": "number", "padding": "insets", "reverse": "flag",
          "cache_extent": "number", "semantic_child_count": "int", "clip_behavior": "clip",
          "build_controls_on_demand": "flag", **_SCROLLING}
_BUTTON = {"icon": "icon", "icon_color": "colour", "style": "button_style", "color": "colour",
           "bgcolor": "colour", "elevation": "number", "url": "url", "clip_behavior": "clip",
           "autofocus": "flag", "on_click": "flag", "on_long_press": "flag", "on_hover": "flag",
           "on_focus": "flag", "on_blur": "flag"}
_ICON_BUTTON = {"icon": "icon", "selected_icon": "icon", "selected": "flag", "icon_color": "colour",
                "selected_icon_color": "colour", "highlight_color": "colour", "disabled_color": "colour",
                "hover_color": "colour", "focus_color": "colour", "icon_size": "size", "padding": "insets",
                "alignment": "alignment", "size_constraints": "constraints", "url": "url",
                "_internals": "internals_style", "autofocus": "flag", "on_click": "flag", "on_hover": "flag",
                "on_long_press": "flag", "on_focus": "flag", "on_blur": "flag"}
_FAB = {"icon": "icon", "bgcolor": "colour", "foreground_color": "colour", "hover_color": "colour",
        "elevation": "number", "hover_elevation": "number", "highlight_elevation": "number",
        "shape": "shape", "clip_behavior": "clip", "mini": "flag", "url": "url", "on_click": "flag"}
_CUPERTINO_BUTTON = {"icon": "icon", "bgcolor": "colour", "disabled_bgcolor": "colour", "color": "colour",
                     "opacity_on_click": "opacity", "alignment": "alignment", "border_radius": "radius",
                     "padding": "insets", "size": "cupertino_button_size", "url": "url", "on_click": "flag",
                     "on_long_press": "flag"}
# The selection controls' properties, shared with their iOS-style counterparts.
_CHECKBOX = {"value": "tristate_value", "tristate": "flag", "label_position": "label_position",
             "label_style": "text_style", "error": "flag", "shape": "shape", "border_side": "state_side",
             "splash_radius": "number", "active_color": "colour", "check_color": "colour",
             "fill_color": "state_colour", "overlay_color": "state_colour", "hover_color": "colour",
             "autofocus": "flag", "on_change": "flag", "on_focus": "flag", "on_blur": "flag"}
_SWITCH = {"value": "flag", "label_position": "label_position", "label_text_style": "text_style",
           "padding": "insets", "active_color": "colour", "active_track_color": "colour",
           "inactive_thumb_color": "colour", "inactive_track_color": "colour", "thumb_color": "state_colour",
           "track_color": "state_colour", "overlay_color": "state_colour", "track_outline_color": "state_colour",
           "track_outline_width": "state_number", "thumb_icon": "any", "splash_radius": "number",
           "on_change": "flag"}
_RADIO = {"value": "text", "label": "text", "label_position": "label_position", "label_style": "text_style",
          "toggleable": "flag", "active_color": "colour", "fill_color": "state_colour",
          "overlay_color": "state_colour", "splash_radius": "number"}
_SLIDER = {"value": "number", "min": "number", "max": "number", "divisions": "int", "round": "int",
           "label": "text", "active_color": "colour", "inactive_color": "colour", "thumb_color": "colour",
           "secondary_active_color": "colour", "secondary_track_value": "number",
           "overlay_color": "state_colour", "on_change": "flag", "on_change_start": "flag",
           "on_change_end": "flag"}
_DECORATION = {
    "border": "form_border", "border_color": "colour", "border_width": "number", "border_radius": "radius",
    "focused_border_color": "colour", "focused_border_width": "number", "bgcolor": "colour",
    "focused_bgcolor": "colour", "fill_color": "colour", "filled": "flag", "hover_color": "colour",
    "focus_color": "colour", "label": "text", "label_style": "text_style", "icon": "icon", "hint_text": "text",
    "hint_style": "text_style", "hint_max_lines": "int", "helper": "text", "helper_style": "text_style",
    "helper_max_lines": "int", "error": "text", "error_style": "text_style", "error_max_lines": "int",
    "prefix": "text", "prefix_style": "text_style", "suffix": "text", "suffix_style": "text_style",
    "counter": "text", "counter_style": "text_style", "prefix_icon": "icon", "suffix_icon": "icon",
    "prefix_icon_constraints": "constraints", "suffix_icon_constraints": "constraints",
    "size_constraints": "constraints", "content_padding": "insets", "dense": "flag", "collapsed": "flag",
    "align_label_with_hint": "flag"}
_TEXT_ENTRY = {
    **_DECORATION, "value": "text", "selection": "text_selection", "multiline": "flag", "shift_enter": "flag",
    "min_lines": "int", "max_lines": "int", "max_length": "int", "password": "flag",
    "can_reveal_password": "flag", "obscuring_character": "text", "read_only": "flag", "autofocus": "flag",
    "text_style": "text_style", "text_size": "number", "color": "colour", "focused_color": "colour",
    "text_align": "text_align", "text_vertical_align": "number", "capitalization": "capitalization",
    "input_filter": "input_filter", "keyboard_type": "text", "cursor_color": "colour",
    "cursor_error_color": "colour", "selection_color": "colour", "cursor_width": "number",
    "cursor_height": "number", "cursor_radius": "number", "show_cursor": "flag",
    "enable_interactive_selection": "flag", "can_request_focus": "flag", "ignore_pointers": "flag",
    "mouse_cursor": "text", "fit_parent_size": "flag", "ignore_up_down_keys": "flag", "focus": "any",
    "blur": "any", "on_change": "flag", "on_submit": "flag", "on_focus": "flag", "on_blur": "flag",
    "on_click": "flag", "on_tap_outside": "flag", "on_selection_change": "flag"}
_DRAWERS = {"show_drawer": "none", "close_drawer": "none", "show_end_drawer": "none",
            "close_end_drawer": "none"}
_SCROLL_TO = {"scroll_to": "scroll_to"}

TYPES = [
    ControlType("Container", 12, {"content": ONE}, {
        "bgcolor": "colour", "padding": "insets", "alignment": "alignment",
        "border_radius": "radius", "clip_behavior": "clip", "image": "image", "shape": "shape_name",
        "gradient": "gradient", "border": "border", "shadow": "shadow", "blend_mode": "blend_mode",
        "foreground_decoration": "decoration", "blur": "blur", "color_filter": "color_filter",
        "animate": "animation", "ink": "flag", "ink_color": "colour", "url": "url",
        "ignore_interactions": "flag", "on_click": "flag", "on_hover": "flag",
        "on_long_press": "flag", "on_tap_down": "flag"}),
    ControlType("Column", 10, {"controls": LIST},
                {**_FLEX, "horizontal_alignment": "enum_cross", "intrinsic_width": "flag"}, _SCROLL_TO),
    ControlType("Row", 8, {"controls": LIST},
                {**_FLEX, "vertical_alignment": "enum_cross", "intrinsic_height": "flag"}, _SCROLL_TO),
    ControlType("Stack", 6, {"controls": LIST},
                {"alignment": "alignment", "fit": "stack_fit", "clip_behavior": "clip"}),
    ControlType("ResponsiveRow", 4, {"controls": LIST},
                {"columns": "responsive", "spacing": "responsive", "run_spacing": "responsive",
                 "breakpoints": "breakpoints", "alignment": "enum_axis",
                 "vertical_alignment": "enum_cross", **_SCROLLING}, _SCROLL_TO),
    ControlType("ListView", 6, {"controls": LIST, "prototype_item": ONE},
                {**_ITEMS, "divider_thickness": "number", "item_extent": "number",
                 "first_item_prototype": "flag"}, _SCROLL_TO, usual=["height"]),
    ControlType("GridView", 5, {"controls": LIST},
                {**_ITEMS, "runs_count": "int", "max_extent": "number", "run_spacing": "number",
                 "child_aspect_ratio": "number"}, _SCROLL_TO, usual=["height"]),
    ControlType("PageView", 4, {"controls": LIST},
                {"horizontal": "flag", "reverse": "flag", "pad_ends": "flag",
                 "implicit_scrolling": "flag", "snap": "flag", "keep_page": "flag",
                 "viewport_fraction": "number", "selected_index": "int",
                 "animation_duration": "duration", "animation_curve": "curve", "on_change": "flag"},
                {"go_to_page": "page_to", "jump_to_page": "page_to", "jump_to": "jump_to",
                 "next_page": "page_step", "previous_page": "page_step"}, usual=["height"]),
    ControlType("Card", 5, {"content": ONE},
                {"elevation": "number", "shape": "shape", "clip_behavior": "clip",
                 "semantic_container": "flag", "show_border_on_foreground": "flag",
                 "bgcolor": "colour", "shadow_color": "colour", "variant": "card_variant"}),
    ControlType("Divider", 4, {}, {"height": "size", "thickness": "number", "color": "colour",
                                   "leading_indent": "number", "trailing_indent": "number",
                                   "radius": "radius"}, wrapped=False),
    ControlType("VerticalDivider", 3, {}, {"width": "size", "thickness": "number", "color": "colour",
                                           "leading_indent": "number", "trailing_indent": "number",
                                           "radius": "radius"}, wrapped=False),
    ControlType("SafeArea", 2, {"content": ONE},
                {"avoid_intrusions_left": "flag", "avoid_intrusions_top": "flag",
                 "avoid_intrusions_right": "flag", "avoid_intrusions_bottom": "flag",
                 "maintain_bottom_view_padding": "flag", "minimum_padding": "insets"}),
    ControlType("Placeholder", 2, {"content": ONE},
                {"fallback_height": "size", "fallback_width": "size", "color": "colour",
                 "stroke_width": "number"}),
    ControlType("RotatedBox", 2, {"content": ONE}, {"quarter_turns": "int"}),
    ControlType("Semantics", 2, {"content": ONE},
                {**{n: "text" for n in ("label", "value", "increased_value", "decreased_value", "hint",
                                        "on_tap_hint", "on_long_press_hint", "tooltip")},
                 **{n: "flag" for n in ("expanded", "hidden", "selected", "checked", "button", "slider",
                                        "text_field", "image", "link", "header", "live_region", "obscured",
                                        "multiline", "focused", "read_only", "focusable", "toggled", "mixed",
                                        "container", "exclude_semantics", "on_click", "on_increase",
                                        "on_decrease", "on_set_text", "on_long_press")},
                 "max_value_length": "int", "current_value_length": "int", "heading_level": "int"}),
    ControlType("MergeSemantics", 2, {"content": ONE}),
    ControlType("Hero", 2, {"content": ONE}, {"tag": "text", "transition_on_user_gestures": "flag"}),
    ControlType("SelectionArea", 2, {"content": ONE}, {**_BASE, "on_change": "flag"}, wrapped=False),
    ControlType("Screenshot", 2, {"content": ONE}, _BASE, methods={"capture": "screenshot"}, wrapped=False),
    ControlType("TransparentPointer", 2, {"content": ONE}),
    ControlType("Icon", 4, {}, {"icon": "icon", "color": "colour", "size": "size", "shadows": "shadow"}),
    ControlType("Image", 3, {"error_content": ONE}, {
        "src": "image_src", "fit": "box_fit", "repeat": "image_repeat", "color": "colour",
        "color_blend_mode": "blend_mode", "semantics_label": "text", "gapless_playback": "flag",
        "filter_quality": "filter_quality", "cache_width": "int", "cache_height": "int", "anti_alias": "flag",
        "placeholder_src": "image_src", "placeholder_fit": "box_fit", "fade_in_animation": "animation",
        "placeholder_fade_out_animation": "animation", "border_radius": "radius"}, usual=("src",)),
    ControlType("RawImage", 2, {}, {"fit": "box_fit", "filter_quality": "filter_quality", "scale": "number"}),
    ControlType("CircleAvatar", 2, {"content": ONE}, {
        "foreground_image_src": "image_src", "background_image_src": "image_src", "bgcolor": "colour",
        "color": "colour", "radius": "number", "min_radius": "number", "max_radius": "number",
        "on_image_error": "flag"}),
    ControlType("Markdown", 2, {"image_error_content": ONE}, {
        "value": "markdown", "extension_set": "md_extension_set", "auto_follow_links": "flag",
        "selectable": "flag", "code_theme": "code_theme", "md_style_sheet": "any", "code_style_sheet": "any",
        "latex_style": "text_style", "latex_scale_factor": "number", "soft_line_break": "flag",
        "fit_content": "flag", "on_tap_link": "flag", "on_tap_text": "flag", "on_selection_change": "flag"}),
    ControlType("ProgressBar", 2, {}, {
        "value": "opacity", "bar_height": "size", "color": "colour", "bgcolor": "colour",
        "semantics_label": "text", "semantics_value": "number", "border_radius": "radius",
        "stop_indicator_color": "colour", "stop_indicator_radius": "number", "track_gap": "number",
        "year_2023": "flag"}),
    ControlType("ProgressRing", 2, {}, {
        "value": "opacity", "stroke_width": "number", "color": "colour", "bgcolor": "colour",
        "semantics_label": "text", "semantics_value": "number", "stroke_cap": "stroke_cap",
        "stroke_align": "number", "track_gap": "number", "size_constraints": "constraints",
        "padding": "insets", "year_2023": "flag"}),
    ControlType("CupertinoActivityIndicator", 1, {}, {
        "radius": "size", "color": "colour", "progress": "opacity", "animating": "flag"}),
    ControlType("ShaderMask", 1, {"content": ONE}, {
        "shader": "gradient", "blend_mode": "blend_mode", "border_radius": "radius"}),
    ControlType("Shimmer", 1, {"content": ONE}, {
        "gradient": "gradient", "base_color": "colour", "highlight_color": "colour",
        "direction": "shimmer_direction", "period": "duration", "loop": "int"}),
    ControlType("AnimatedSwitcher", 1, {"content": ONE}, {
        "duration": "duration", "reverse_duration": "duration", "switch_in_curve": "curve",
        "switch_out_curve": "curve", "transition": "switch_transition"}),
    ControlType("Text", 14, {"spans": LIST}, {
        "value": "text", "style": "text_style", "theme_style": "theme_style", "size": "size",
        "weight": "weight", "italic": "flag", "font_family": "text", "color": "colour",
        "bgcolor": "colour", "overflow": "overflow", "text_align": "text_align",
        "no_wrap": "flag", "max_lines": "int", "selectable": "flag", "semantics_label": "text",
        "enable_interactive_selection": "flag", "show_selection_cursor": "flag",
        "selection_cursor_color": "colour", "selection_cursor_width": "number",
        "selection_cursor_height": "number", "on_tap": "flag", "on_selection_change": "flag"}),
    *[ControlType(name, 3 if name == "Button" else 1, {"content": ONE}, _BUTTON, {"focus": "none"})
      for name in ("Button", "AdaptiveButton", "FilledButton", "FilledTonalButton", "OutlinedButton",
                   "TextButton")],
    *[ControlType(name, 1, {"content": ONE}, _ICON_BUTTON, {"focus": "none"})
      for name in ("IconButton", "FilledIconButton", "FilledTonalIconButton", "OutlinedIconButton")],
    ControlType("FloatingActionButton", 1, {"content": ONE}, _FAB, {"focus": "none"}),
    *[ControlType(name, 1, {"content": ONE}, _CUPERTINO_BUTTON, {"focus": "none"})
      for name in ("CupertinoButton", "CupertinoFilledButton", "CupertinoTintedButton")],
    ControlType("Checkbox", 3, {"label": ONE}, _CHECKBOX, {"focus": "none"}),
    ControlType("CupertinoCheckbox", 1, {"label": ONE}, {**_CHECKBOX, "spacing": "number"}, {"focus": "none"}),
    ControlType("Switch", 2, {"label": ONE}, _SWITCH, {"focus": "none"}),
    ControlType("CupertinoSwitch", 1, {"label": ONE}, {
        **_SWITCH, "active_thumb_image_src": "text", "inactive_thumb_image_src": "text",
        "on_label_color": "colour", "off_label_color": "colour"}, {"focus": "none"}),
    ControlType("RadioGroup", 2, {"content": ONE}, {"value": "text", "on_change": "flag"}),
    ControlType("Radio", 2, {}, _RADIO, {"focus": "none"}),
    ControlType("CupertinoRadio", 1, {}, _RADIO, {"focus": "none"}),
    ControlType("Slider", 2, {}, _SLIDER, {"focus": "none"}),
    ControlType("CupertinoSlider", 1, {}, _SLIDER, {"focus": "none"}),
    ControlType("RangeSlider", 1, {}, {
        "start_value": "number", "end_value": "number", "min": "number", "max": "number", "divisions": "int",
        "round": "int", "label": "text", "active_color": "colour", "inactive_color": "colour",
        "overlay_color": "state_colour", "autofocus": "flag", "on_change": "flag", "on_change_start": "flag",
        "on_change_end": "flag", "on_focus": "flag", "on_blur": "flag"}, {"focus": "none"}),
    ControlType("SegmentedButton", 2, {"segments": LIST}, {
        "selected": "selection", "allow_empty_selection": "flag", "allow_multiple_selection": "flag",
        "show_selected_icon": "flag", "selected_icon": "icon", "direction": "axis", "padding": "insets",
        "style": "button_style", "on_change": "flag"}),
    ControlType("TextField", 3, {}, _TEXT_ENTRY, {"focus": "none"}),
    ControlType("AdaptiveTextField", 1, {}, {**_TEXT_ENTRY, "adaptive": "flag"}, {"focus": "none"}),
    ControlType("CupertinoTextField", 1, {}, {
        **_TEXT_ENTRY, "placeholder_text": "text", "placeholder_style": "text_style",
        "prefix_visibility_mode": "overlay_mode", "suffix_visibility_mode": "overlay_mode",
        "clear_button_visibility_mode": "overlay_mode", "shadows": "shadow", "gradient": "gradient",
        "blend_mode": "blend_mode"}, {"focus": "none"}),
    # Drop-downs: their options are whatever the list holds, options or not.
    ControlType("DropdownOption", 2, {"content": ONE}, {
        "key": "text", "text": "text", "leading_icon": "icon", "trailing_icon": "icon",
        "text_style": "text_style", "alignment": "alignment", "on_click": "flag"}),
    ControlType("Dropdown", 2, {"options": LIST}, {
        "value": "text", "text": "text", "editable": "flag", "enable_filter": "flag",
        "enable_search": "flag", "autofocus": "flag", "label": "text", "hint_text": "text",
        "helper_text": "text", "error_text": "text", "leading_icon": "icon", "trailing_icon": "icon",
        "text_style": "text_style", "text_size": "number", "color": "colour", "text_align": "text_align",
        "capitalization": "capitalization", "input_filter": "input_filter", "border": "text",
        "filled": "flag", "dense": "flag", "content_padding": "insets", "menu_width": "number",
        "menu_height": "number", "bgcolor": "state_colour", "elevation": "number", "menu_style": "any",
        "on_select": "flag", "on_text_change": "flag", "on_focus": "flag", "on_blur": "flag"},
        {"focus": "none"}),
    ControlType("DropdownM2", 2, {"options": LIST, "hint": ONE, "disabled_hint": ONE}, {
        **_DECORATION, "value": "text", "autofocus": "flag", "text_style": "text_style",
        "text_size": "number", "color": "colour", "focused_color": "colour", "bgcolor": "colour",
        "elevation": "int", "padding": "insets", "item_height": "number", "max_menu_height": "number",
        "select_icon": "icon", "select_icon_size": "number", "alignment": "alignment",
        "on_change": "flag", "on_click": "flag", "on_focus": "flag", "on_blur": "flag"}, {"focus": "none"}),
    ControlType("AutoComplete", 1, {}, {
        "suggestions": "any", "value": "text", "suggestions_max_height": "number",
        "on_change": "flag", "on_select": "flag"}),
    ControlType("SearchBar", 1, {"controls": LIST, "bar_leading": ONE, "bar_trailing": LIST,
                                 "view_leading": ONE, "view_trailing": LIST}, {
        "value": "text", "bar_hint_text": "text", "bar_text_style": "text_style",
        "bar_bgcolor": "state_colour", "bar_elevation": "number", "view_hint_text": "text",
        "view_header_height": "number", "view_bgcolor": "colour", "view_elevation": "number",
        "view_padding": "insets", "divider_color": "colour", "shrink_wrap": "flag", "full_screen": "flag",
        "capitalization": "capitalization", "autofocus": "flag", "focus": "any", "blur": "any",
        "on_change": "flag", "on_submit": "flag", "on_tap": "flag", "on_tap_outside_bar": "flag",
        "on_tap_outside_view": "flag", "on_focus": "flag", "on_blur": "flag"},
        {"open_view": "none", "close_view": "close_view", "focus": "none"}),
    ControlType("Chip", 2, {"leading": ONE, "delete_icon": ONE}, {
        "label": "text", "selected": "flag", "show_checkmark": "flag", "bgcolor": "colour",
        "selected_color": "colour", "disabled_color": "colour", "color": "state_colour",
        "check_color": "colour", "delete_icon_color": "colour", "elevation": "number",
        "elevation_on_click": "number", "padding": "insets", "label_padding": "insets",
        "label_text_style": "text_style", "autofocus": "flag", "on_click": "flag", "on_select": "flag",
        "on_delete": "flag", "on_focus": "flag", "on_blur": "flag"}, {"focus": "none"}),
    ControlType("CupertinoSegmentedButton", 1, {"controls": LIST}, {
        "selected_index": "int", "selected_color": "colour", "unselected_color": "colour",
        "border_color": "colour", "click_color": "colour", "padding": "insets", "on_change": "flag"}),
    ControlType("CupertinoSlidingSegmentedButton", 1, {"controls": LIST}, {
        "selected_index": "int", "bgcolor": "colour", "thumb_color": "colour", "padding": "insets",
        "on_change": "flag"}),
    # The wheel pickers: shapes that must stay drawable, dates and durations good or broken.
    ControlType("CupertinoPicker", 2, {"controls": LIST, "selection_overlay": ONE}, {
        "selected_index": "int", "item_extent": "size", "diameter_ratio": "number", "magnification": "number",
        "squeeze": "number", "off_axis_fraction": "number", "use_magnifier": "flag", "looping": "flag",
        "default_selection_overlay_bgcolor": "colour", "bgcolor": "colour", "on_change": "flag"}),
    ControlType("CupertinoDatePicker", 1, {}, {
        "value": "date", "first_date": "date", "last_date": "date", "minimum_year": "int", "maximum_year": "int",
        "minute_interval": "int", "use_24h_format": "flag", "show_day_of_week": "flag", "item_extent": "size",
        "bgcolor": "colour", "date_picker_mode": "text", "date_order": "text", "on_change": "flag"}),
    ControlType("CupertinoTimerPicker", 1, {}, {
        "value": "duration", "mode": "text", "minute_interval": "int", "second_interval": "int",
        "item_extent": "size", "alignment": "alignment", "bgcolor": "colour", "on_change": "flag"}),
    # Opened anywhere in the tree: its modal route takes the window's focus
    # and presses while the peer goes on patching under it.
    ControlType("AlertDialog", 1, {"content": ONE, "actions": LIST}, {
        "open": "flag", "modal": "flag", "title": "text", "icon": "icon", "bgcolor": "colour",
        "barrier_color": "colour", "elevation": "number", "alignment": "alignment",
        "inset_padding": "insets", "title_text_style": "text_style", "actions_alignment": "enum_axis",
        "on_dismiss": "flag"}),
    ControlType("CupertinoAlertDialog", 1, {"content": ONE, "actions": LIST}, {
        "open": "flag", "modal": "flag", "title": "text", "barrier_color": "colour", "on_dismiss": "flag"}),
    ControlType("CupertinoDialogAction", 1, {}, {
        "content": "text", "is_default_action": "flag", "is_destructive_action": "flag",
        "text_style": "text_style", "on_click": "flag"}),
    ControlType("BottomSheet", 1, {"content": ONE}, {
        "open": "flag", "dismissible": "flag", "fullscreen": "flag", "scrollable": "flag",
        "draggable": "flag", "show_drag_handle": "flag", "bgcolor": "colour", "barrier_color": "colour",
        "elevation": "number", "shape": "shape", "size_constraints": "constraints",
        "clip_behavior": "clip", "animation_style": "animation", "on_dismiss": "flag"}),
    ControlType("CupertinoBottomSheet", 1, {"content": ONE}, {
        "open": "flag", "dismissible": "flag", "height": "number", "padding": "insets",
        "bgcolor": "colour", "on_dismiss": "flag"}),
    ControlType("CupertinoActionSheet", 1, {"actions": LIST, "cancel": ONE}, {
        "title": "text", "message": "text"}),
    ControlType("CupertinoActionSheetAction", 1, {}, {
        "content": "text", "is_default_action": "flag", "is_destructive_action": "flag",
        "mouse_cursor": "text", "on_click": "flag"}),
    ControlType("Banner", 1, {"leading": ONE, "actions": LIST}, {
        "open": "flag", "_dismissed": "flag", "content": "text", "force_actions_below": "flag",
        "bgcolor": "colour", "divider_color": "colour", "elevation": "number", "margin": "insets",
        "min_action_bar_height": "number", "on_visible": "flag", "on_dismiss": "flag"}),
    ControlType("SnackBar", 1, {}, {
        "open": "flag", "_dismissed": "flag", "content": "text", "action": "text", "duration": "int",
        "persist": "flag", "show_close_icon": "flag", "width": "number", "margin": "insets",
        "bgcolor": "colour", "elevation": "number", "on_visible": "flag", "on_action": "flag",
        "on_dismiss": "flag"}),
    # The pickers: dialogs opened anywhere in the tree, their dates and times
    # as extension values, good or broken.
    ControlType("DatePicker", 1, {}, {
        "open": "flag", "modal": "flag", "barrier_color": "colour", "value": "date", "first_date": "date",
        "last_date": "date", "current_date": "date", "entry_mode": "date_entry_mode",
        "date_picker_mode": "text", "help_text": "text", "cancel_text": "text", "confirm_text": "text",
        "field_hint_text": "text", "switch_to_input_icon": "icon", "locale": "locale",
        "inset_padding": "insets", "on_change": "flag", "on_dismiss": "flag", "on_entry_mode_change": "flag"}),
    ControlType("DateRangePicker", 1, {}, {
        "open": "flag", "modal": "flag", "start_value": "date", "end_value": "date", "first_date": "date",
        "last_date": "date", "entry_mode": "date_entry_mode", "save_text": "text", "locale": "locale",
        "on_change": "flag", "on_dismiss": "flag"}),
    ControlType("TimePicker", 1, {}, {
        "open": "flag", "modal": "flag", "barrier_color": "colour", "value": "time_of_day",
        "entry_mode": "time_entry_mode", "hour_format": "hour_format", "help_text": "text",
        "switch_to_timer_icon": "icon", "locale": "locale", "on_change": "flag", "on_dismiss": "flag"}),
    # The table's rows and columns are parts: whatever the lists hold is read as one.
    ControlType("DataTable", 2, {"columns": LIST, "rows": LIST}, {
        "sort_column_index": "int", "sort_ascending": "flag", "show_checkbox_column": "flag",
        "show_bottom_border": "flag", "bgcolor": "colour", "border_radius": "radius",
        "heading_row_height": "number", "data_row_min_height": "number", "data_row_max_height": "number",
        "column_spacing": "number", "horizontal_margin": "number", "divider_thickness": "number",
        "heading_text_style": "text_style", "data_text_style": "text_style", "horizontal_lines": "side",
        "vertical_lines": "side", "data_row_color": "state_colour", "heading_row_color": "state_colour",
        "on_select_all": "flag"},
        usual=["height"]),
    ControlType("DataColumn", 2, {"label": ONE}, {
        "numeric": "flag", "tooltip": "tooltip", "on_sort": "flag"}, wrapped=False),
    ControlType("DataRow", 3, {"cells": LIST}, {
        "selected": "flag", "color": "state_colour", "on_select_change": "flag", "on_long_press": "flag"},
        wrapped=False),
    ControlType("DataCell", 3, {"content": ONE}, {
        "placeholder": "flag", "show_edit_icon": "flag", "on_tap": "flag", "on_double_tap": "flag",
        "on_long_press": "flag", "on_tap_down": "flag"}, wrapped=False),
    # Menus open over the window; their items are parts, read from whatever the lists hold.
    ControlType("PopupMenuButton", 2, {"items": LIST}, {
        "content": "text", "icon": "icon", "icon_size": "number", "icon_color": "colour", "bgcolor": "colour",
        "elevation": "number", "padding": "insets", "menu_padding": "insets", "shape": "shape",
        "style": "button_style", "on_open": "flag", "on_select": "flag", "on_cancel": "flag"}),
    ControlType("PopupMenuItem", 2, {"content": ONE}, {
        "icon": "icon", "checked": "flag", "height": "number", "label_text_style": "text_style",
        "disabled": "flag", "on_click": "flag"}, wrapped=False),
    ControlType("ContextMenu", 2, {"content": ONE, "primary_items": LIST, "secondary_items": LIST,
                                   "tertiary_items": LIST, "items": LIST}, {
        "primary_trigger": "context_trigger", "secondary_trigger": "context_trigger",
        "tertiary_trigger": "context_trigger", "on_select": "flag", "on_dismiss": "flag"},
        {"open": "context_open"}),
    ControlType("MenuBar", 2, {"controls": LIST}, {"style": "any"}),
    ControlType("SubmenuButton", 2, {"content": ONE, "leading": ONE, "trailing": ONE, "controls": LIST}, {
        "menu_style": "any", "alignment_offset": "offset", "style": "button_style", "autofocus": "flag",
        "on_open": "flag", "on_close": "flag", "on_hover": "flag", "on_focus": "flag", "on_blur": "flag"},
        {"focus": "none"}),
    ControlType("MenuItemButton", 2, {"content": ONE, "leading": ONE, "trailing_icon": ONE}, {
        "close_on_click": "flag", "focus_on_hover": "flag", "semantics_label": "text", "autofocus": "flag",
        "overflow_axis": "axis", "style": "button_style", "on_click": "flag", "on_hover": "flag",
        "on_focus": "flag", "on_blur": "flag"}, {"focus": "none"}),
    ControlType("CupertinoContextMenu", 1, {"content": ONE, "actions": LIST}, {"enable_haptic_feedback": "flag"}),
    ControlType("CupertinoContextMenuAction", 1, {"content": ONE, "trailing_icon": ONE}, {
        "text": "text", "is_default_action": "flag", "is_destructive_action": "flag", "on_click": "flag"},
        wrapped=False),
    ControlType("ListTile", 2, {"leading": ONE, "trailing": ONE}, {
        "title": "text", "subtitle": "text", "selected": "flag", "is_three_line": "flag", "dense": "flag",
        "content_padding": "insets", "bgcolor": "colour", "selected_tile_color": "colour",
        "text_color": "colour", "toggle_inputs": "flag", "url": "url", "min_height": "number",
        "on_click": "flag", "on_long_press": "flag"}, {"focus": "none"}),
    ControlType("CupertinoListTile", 1, {"leading": ONE, "trailing": ONE}, {
        "title": "text", "subtitle": "text", "bgcolor": "colour", "on_click": "flag"}),
    # Collapsible sections, opened and closed by the peer while they move.
    ControlType("ExpansionTile", 2, {"leading": ONE, "trailing": ONE, "controls": LIST}, {
        "title": "text", "subtitle": "text", "expanded": "flag", "maintain_state": "flag",
        "show_trailing_icon": "flag", "dense": "flag", "min_tile_height": "number", "tile_padding": "insets",
        "controls_padding": "insets", "expanded_alignment": "alignment", "bgcolor": "colour",
        "collapsed_bgcolor": "colour", "text_color": "colour", "on_change": "flag"}),
    ControlType("ExpansionPanel", 1, {"header": ONE, "content": ONE}, {
        "expanded": "flag", "can_tap_header": "flag", "bgcolor": "colour"}, wrapped=False),
    ControlType("ExpansionPanelList", 1, {"controls": LIST}, {
        "elevation": "number", "spacing": "number", "divider_color": "colour", "expand_icon_color": "colour",
        "expanded_header_padding": "insets", "on_change": "flag"}),
    # The list keeps its own copy of the items: the peer replaces them at will.
    ControlType("ReorderableListView", 1, {"controls": LIST, "header": ONE, "footer": ONE}, {
        "horizontal": "flag", "item_extent": "number", "first_item_prototype": "flag", "padding": "insets",
        "reverse": "flag", "show_default_drag_handles": "flag", "auto_scroller_velocity_scalar": "number",
        "on_reorder": "flag", "on_reorder_start": "flag", "on_reorder_end": "flag"}, usual=["height"]),
    ControlType("ReorderableDragHandle", 1, {"content": ONE}, {}),
    # Navigation: whatever the destination lists hold is read as a destination.
    ControlType("NavigationBar", 1, {"destinations": LIST}, {
        "selected_index": "int", "label_behavior": "nav_label_behavior", "animation_duration": "duration",
        "elevation": "number", "label_padding": "insets", "shadow_color": "colour",
        "overlay_color": "state_colour", "indicator_color": "colour", "indicator_shape": "shape",
        "bgcolor": "colour", "adaptive": "flag", "on_change": "flag"}),
    ControlType("NavigationBarDestination", 2, {"selected_icon": ONE}, {
        "icon": "icon", "label": "text"}),
    ControlType("CupertinoNavigationBar", 1, {"destinations": LIST}, {
        "selected_index": "int", "bgcolor": "colour", "active_color": "colour", "indicator_color": "colour",
        "inactive_color": "colour", "icon_size": "number", "border": "border", "on_change": "flag"}),
    ControlType("NavigationDrawer", 1, {"controls": LIST}, {
        "selected_index": "int", "elevation": "number", "bgcolor": "colour", "shadow_color": "colour",
        "indicator_color": "colour", "indicator_shape": "shape", "tile_padding": "insets", "on_change": "flag"}),
    ControlType("NavigationDrawerDestination", 2, {"selected_icon": ONE}, {
        "label": "text", "icon": "icon", "bgcolor": "colour", "disabled": "flag"}, wrapped=False),
    ControlType("NavigationRail", 1, {"destinations": LIST, "leading": ONE, "trailing": ONE}, {
        "selected_index": "int", "label_type": "rail_label_type", "extended": "flag", "elevation": "number",
        "selected_label_text_style": "text_style", "unselected_label_text_style": "text_style",
        "indicator_shape": "shape", "indicator_color": "colour", "use_indicator": "flag", "min_width": "size",
        "min_extended_width": "size", "group_alignment": "number", "bgcolor": "colour",
        "pin_leading_to_top": "flag", "pin_trailing_to_bottom": "flag", "scrollable": "flag",
        "on_change": "flag"}, usual=["height"]),
    ControlType("NavigationRailDestination", 2, {"selected_icon": ONE}, {
        "label": "text", "icon": "icon", "padding": "insets", "disabled": "flag"}, wrapped=False),
    ControlType("Pagelet", 1, {"content": ONE, "drawer": ONE, "end_drawer": ONE},
                {"bgcolor": "colour"}, _DRAWERS, usual=["height"]),
    # Tabs: a bar or pages outside a Tabs show their error; the content holds them.
    ControlType("Tabs", 1, {"content": ONE}, {
        "length": "int", "selected_index": "int", "animation_duration": "duration", "on_change": "flag"},
        {"move_to": "page_to"}),
    ControlType("TabBar", 1, {"tabs": LIST}, {
        "scrollable": "flag", "secondary": "flag", "tab_alignment": "any", "indicator": "any",
        "indicator_color": "colour", "indicator_thickness": "number", "indicator_padding": "insets",
        "indicator_size": "any", "indicator_animation": "any", "label_color": "colour",
        "unselected_label_color": "colour", "label_text_style": "text_style",
        "unselected_label_text_style": "text_style", "label_padding": "insets", "divider_color": "colour",
        "divider_height": "number", "overlay_color": "state_colour", "splash_border_radius": "radius",
        "mouse_cursor": "any", "enable_feedback": "flag", "on_click": "flag", "on_hover": "flag"}),
    ControlType("TabBarView", 1, {"controls": LIST}, {
        "clip_behavior": "clip", "viewport_fraction": "number"}, usual=["height"]),
    ControlType("Tab", 2, {"label": ONE, "icon": ONE}, {
        "height": "size", "icon_margin": "insets"}),
    # Bars: shown by a view or pagelet scaffold, anywhere else as plain boxes.
    ControlType("AppBar", 1, {"leading": ONE, "title": ONE, "actions": LIST}, {
        "leading_width": "size", "automatically_imply_leading": "flag", "center_title": "flag",
        "toolbar_height": "size", "color": "colour", "bgcolor": "colour", "elevation": "number",
        "elevation_on_scroll": "number", "shadow_color": "colour", "actions_padding": "insets",
        "force_material_transparency": "flag", "secondary": "flag", "title_spacing": "number",
        "exclude_header_semantics": "flag", "clip_behavior": "clip", "title_text_style": "text_style",
        "toolbar_text_style": "text_style", "shape": "shape", "toolbar_opacity": "opacity"}),
    ControlType("CupertinoAppBar", 1, {"leading": ONE, "title": ONE, "trailing": ONE, "actions": LIST}, {
        "large": "flag", "automatically_imply_leading": "flag", "automatically_imply_title": "flag",
        "transition_between_routes": "flag", "previous_page_title": "text", "border": "border",
        "padding": "insets", "bgcolor": "colour", "automatic_background_visibility": "flag",
        "background_filter_blur": "flag", "brightness": "any"}),
    ControlType("BottomAppBar", 1, {"content": ONE}, {
        "bgcolor": "colour", "shadow_color": "colour", "elevation": "number", "padding": "insets",
        "shape": "any", "notch_margin": "number", "border_radius": "radius", "clip_behavior": "clip"}),
    ControlType("ZunaApp", 1, {}, {
        "url": "app_url", "reconnect_interval_ms": "int", "reconnect_timeout_ms": "int",
        "boot_screen_name": "text", "boot_screen_options": "any", "app_error_message": "text",
        "assets_dir": "text", "force_pyodide": "flag"}),
    # Not grown at random: the page holds exactly one view, and spans live
    # only in a Text's "spans".
    ControlType("View", 0, {"controls": LIST, "drawer": ONE, "end_drawer": ONE}, {
        "route": "route", "bgcolor": "colour", "padding": "insets", "spacing": "number",
        "decoration": "decoration", "foreground_decoration": "decoration", "can_pop": "flag",
        "on_confirm_pop": "flag"}, {**_DRAWERS, "confirm_pop": "confirm_pop"},
        wrapped=False, creatable=False),
    ControlType("TextSpan", 0, {"spans": LIST}, {
        "text": "text", "style": "text_style", "spell_out": "flag", "semantics_label": "text",
        "url": "url", "on_click": "flag", "on_enter": "flag", "on_exit": "flag"},
        wrapped=False, creatable=False),
]

BY_NAME = {t.name: t for t in TYPES}
CREATABLE = [t for t in TYPES if t.creatable]

# The page (id 1) and its window (id 2): properties the page element reads and
# the methods each answers. The window's own properties are left alone: they
# move and close the real desktop window, which would end the soak, not test it.
PAGE = ControlType("Page", 0, {"views": LIST}, {
    "title": "text", "theme": "theme", "dark_theme": "theme", "theme_mode": "theme_mode",
    "theme_animation_style": "animation", "show_semantics_debugger": "flag",
    "enable_screenshots": "flag", "platform": "platform", "adaptive": "flag", "fonts": "fonts",
    "rtl": "flag", "bgcolor": "colour", "on_keyboard_event": "flag", "on_error": "flag"}, {
    "get_device_info": "none", "take_screenshot": "screenshot", "take_animation": "animation_frames",
    "push_route": "push_route", "set_allowed_device_orientations": "any_args"},
    wrapped=False, creatable=False)
WINDOW_METHODS = {"to_front": "none", "center": "none", "wait_until_ready_to_show": "none"}

# Names nobody answers to, for the "Unknown ... method" path.
UNKNOWN_METHODS = ["", "frobnicate", "scroll_to ", "SCROLL_TO", "x" * 2000, "take_screenshot\x00"]

# -- method arguments: good and hostile, like the property kinds ----------------------

_DELAYS = [0, 1, 20, 100, 500, {"milliseconds": 300}, None]
_BAD_DELAYS = [-1, -1000, math.nan, math.inf, -math.inf, "soon", [], {}, True,
               {"seconds": -3}, INT64_MAX, -INT64_MAX - 1, 1e308, {"days": 10 ** 15}]
_RATIOS = [None, 0.5, 1, 1.5]
_BAD_RATIOS = [0, -1, math.nan, math.inf, 1e308, 100, "2", 10]

METHOD_ARGS = {
    "none": Kind([None, {}], [5, "x", [1]]),
    "close_view": Kind([{"text": "Apple"}, {"text": ""}, {}], [{"text": 5}, "x", {"text": "é" * 5000}]),
    "any_args": Kind([None, {"orientations": ["portrait"]}], [{"orientations": 5}]),
    "screenshot": Kind([{"delay": d, "pixel_ratio": r} for d in _DELAYS for r in _RATIOS],
                       [{"delay": d} for d in _BAD_DELAYS] + [{"pixel_ratio": r} for r in _BAD_RATIOS]
                       + [{"delay": -1, "pixel_ratio": 1}]),
    "animation_frames": Kind([{"frame_delays_ms": [0, 50, 50]}, {"frame_delays_ms": [], "pixel_ratio": 0.5},
                              {"frame_delays_ms": [100]}],
                             [{"frame_delays_ms": [-1, math.nan, "x", None]}, {"frame_delays_ms": 5},
                              {"frame_delays_ms": [INT64_MAX]}, {"frame_delays_ms": [0] * 40},
                              {"frame_delays_ms": [1], "pixel_ratio": 1e308}]),
    "push_route": Kind([{"route": "/"}, {"route": "/orders"}, {"route": "/orders/7?x=1"}],
                       [{"route": 5}, {}, {"route": ""}, {"route": "/" + "é" * 10000},
                        {"route": "http://evil/"}]),
    "scroll_to": Kind([{"offset": 0}, {"offset": -1}, {"delta": 100}, {"offset": 50, "duration": 200},
                       {"scroll_key": "target"}, {"delta": -40, "duration": 100, "curve": "easeIn"}],
                      [{"offset": math.nan}, {"offset": -1e308}, {"delta": math.inf},
                       {"offset": INT64_MAX, "duration": INT64_MAX}, {"scroll_key": {"_type": "bogus"}},
                       {"scroll_key": {}}, {"duration": -5, "offset": 10}, {"offset": 1e308, "duration": 100}]),
    "page_to": Kind([{"index": 0}, {"index": 1, "duration": 200, "curve": "ease"}, {"index": 2}],
                    [{"index": -1}, {"index": INT64_MAX}, {"index": math.nan}, {"index": "x"},
                     {"index": 1, "duration": -1}, {"index": 1e308}]),
    "page_step": Kind([{}, {"duration": 100, "curve": "linear"}],
                      [{"duration": INT64_MAX}, {"duration": math.nan}, {"curve": 5}]),
    "jump_to": Kind([{"value": 0}, {"value": 300}], [{"value": math.nan}, {"value": -1e308}, {"value": math.inf}]),
    "confirm_pop": Kind([{"should_pop": True}, {"should_pop": False}], [{"should_pop": "yes"}]),
    "context_open": Kind([{}, {"local_position": {"x": 10, "y": 10}}, {"global_position": {"x": 200, "y": 100}}],
                         [{"local_position": {"x": math.nan, "y": 1e308}}, {"global_position": "x"},
                          {"local_position": [1e308, -1e308]}]),
}
