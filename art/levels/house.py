"""The house: two floors, each a ring of rooms round the staircase. docs/Levels.md has the plans."""

from levels import downstairs, upstairs
from levels.baking.output import bake
from levels.level import Level

WRITES = ["content/models/levels/House.*"]

if __name__ == "__main__":
    house = Level("House", grid_bounds=((0.5, 0.6, 0.5), (16.5, 5.6, 12.5)))
    downstairs.build(house)
    upstairs.build(house)
    bake(house)
