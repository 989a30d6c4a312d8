"""The gallery's pages, one module each."""
