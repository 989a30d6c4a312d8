"""Simple boxes: cards, dividers, safe areas and the responsive row."""

from .control import Control  # noqa: F401
