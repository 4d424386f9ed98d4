"""Turns a level's triangles and lamps into a lightmap and a light grid."""
