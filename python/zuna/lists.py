"""Helpers for the controls that scroll."""


def scroll_key(value):
    """A key that lets `scroll_to(scroll_key=value)` find the control."""
    return {"_type": "scroll", "value": value}
