"""Shared helpers for the machine model scripts: geometry, wheels, parts, nodes, baking and export."""
