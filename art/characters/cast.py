"""Vantor and the courier."""

import clips
import face
import figure
import rig
from figure import Look
from kit import palette

WRITES = ["content/models/characters/*.glb"]

VANTOR = Look(
    skin=palette.SKIN,
    hair="#c4561f",
    brows="#6b2c12",
    eyes=palette.TEAL,
    top=palette.PURPLE,
    accent=palette.LIME,
    trousers=palette.SLATE,
    shoes=palette.ORANGE,
    belly=0.05,
    has_beard=True,
)
COURIER = Look(
    skin="#b97a54",
    hair=palette.CHARCOAL,
    brows=palette.BLACK,
    eyes=palette.WALNUT,
    top=palette.RED,
    accent=palette.CREAM,
    trousers=palette.DENIM,
    shoes=palette.CHARCOAL,
    belly=0,
    has_beard=False,
)


def build(look, outfit, repertoire):
    rig.clear()
    skeleton = rig.armature()
    rig.skinned("Body", figure.body(look) + outfit, skeleton)
    head = rig.skinned("Face", face.parts(look), skeleton)
    for name, expression in face.MORPHS.items():
        rig.add_morph(head, name, face.parts(look, expression))
    for clip in repertoire:
        rig.add_clip(skeleton, clip)


def vantor():
    build(VANTOR, figure.hoodie(VANTOR) + figure.quiff(VANTOR) + figure.headset(VANTOR) + figure.tools(), clips.ALL)


def courier():
    build(COURIER, figure.uniform(COURIER), [clips.idle, clips.walk, clips.wave, clips.talk])


if __name__ == "__main__":
    vantor()
    rig.export("models/characters/Vantor.glb")
    courier()
    rig.export("models/characters/Courier.glb")
