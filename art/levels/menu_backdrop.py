"""A corner of the streaming room behind the title screen. The left third of the view is kept quiet for the buttons."""

from kit import palette as p
from levels import clutter, furniture, lamps, studio
from levels.architecture import Room, window
from levels.baking.output import bake
from levels.level import Level

WRITES = ["content/models/levels/MenuBackdrop.*"]

if __name__ == "__main__":
    level = Level("MenuBackdrop", grid_bounds=((0.5, 0.6, 0.5), (8.5, 2.6, 5.5)))
    room = Room(level, "StreamingRoom", (0, 0, 9, 6), studio.STYLE)
    room.density = 28

    desk = room.north(6.6)
    studio.desk(desk, sign_size=1.7)
    desk.show(
        studio.monitor("Portrait", 0.42, 0.5).at(0, furniture.TABLE, 0.3),
        studio.keyboard().at(0, furniture.TABLE, 0.65),
    )
    desk.moved(-0.95, 0, 1.35, 30).put(studio.gaming_chair()).mark("MenuSeat")
    room.at(6.4, 4.2).show(clutter.round_rug(1.5, p.CHARCOAL, "#7a5cc8", p.CHARCOAL, "#3fa8b8"))
    room.at(5.1, 4.9).show(clutter.pizza_boxes(3), clutter.cans(2).at(0.35, 0, -0.2))
    # The ring light's lamp without its stand and ring, which from here would circle his head like a halo.
    room.at(8.45, 5.2, 235).light((0, 1.72, 0.1), lamps.NEUTRAL, 2.2, 0.15, 6, (0, -0.25, 1))
    room.north(4.45, 1.8).show(clutter.poster("Gamepad", 0.85, p.CHARCOAL))
    room.at(4.3, 5.5).show(clutter.plant(1.1, p.SLATE))
    window(room.east(4.7), width=1.2, curtains=p.CHARCOAL)
    lamps.light_strip(room.north(2.6, 0.2), 4.4, p.PURPLE, 0.3)
    room.at(6.2, 3.2).light((0, 2.5, 0), lamps.WARM, 3.2, 0.3, 6, (0.1, -0.8, 0.6), 1.5)
    room.camera("MenuCamera", (4.9, 1.35, 2.45), (5.75, 1.36, 6))
    room.build()
    bake(level)
