"""What the recipes share. `palette` and `paths` are plain Python; the other modules need Blender."""
