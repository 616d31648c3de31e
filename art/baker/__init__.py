"""Turns the sources in art/ into the files that the game loads."""
