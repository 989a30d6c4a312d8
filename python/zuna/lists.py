"""Controls that scroll through many children: lists, grids, page views."""

from .control import Control  # noqa: F401
