"""What every page of the gallery lays out with."""

from zuna import Column, Container, Text


def swatch(label, **props):
    return Container(
        content=Text(label, color="onprimarycontainer"),
        bgcolor="primarycontainer", padding=12, border_radius=12, **props)


def section(title, *controls):
    return Column([Text(title, theme_style="titleMedium"), *controls], spacing=8)
