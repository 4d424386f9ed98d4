"""Turns the phones of a spoken line into a clip for the morph targets of a character's face."""

import json

# English and Russian phones by mouth shape. Any other phone is a consonant said through the teeth: B.
_PHONES = {
    "A": "p b m pp bb mm",
    "C": "eh ey ax ah hh ee e a ae y",
    "D": "aa aw ay",
    "E": "ao er oy oo r",
    "F": "uw uh ow w uu u ur",
    "G": "f v ff vv",
    "H": "l ll",
}
_SHAPE_OF = {phone: shape for shape, phones in _PHONES.items() for phone in phones.split()}
_REST = "X"
_EASE = 0.06
_BROWS = {"Angry": "!", "Raised": "?", "Sad": "..."}


def _poses(phones, length):
    """Times and shapes: each phone peaks in its middle, and the mouth rests through every pause."""
    poses = [(0, _REST)]
    for phone, following in zip(phones, [*phones[1:], None]):
        poses.append(((phone.start + phone.end) / 2, _SHAPE_OF.get(phone.name, "B")))
        if following is None:
            poses.append((min(phone.end + _EASE, length), _REST))
        elif following.start - phone.end > _EASE:
            poses += [(phone.end + _EASE / 3, _REST), (following.start - _EASE / 3, _REST)]
    return poses


def _mouth_keys(poses, shape):
    weights = [int(posed == shape) for _, posed in poses]
    changes = [index for index in range(len(poses)) if index == 0 or len(set(weights[index - 1 : index + 2])) > 1]
    return [[round(poses[index][0], 3), weights[index]] for index in changes]


def _brow_keys(text, mark, length):
    """The brows follow the line's last punctuation mark."""
    if not text.endswith(mark):
        return [[0, 0]]
    return [[round(length * share, 3), weight] for share, weight in ((0, 0), (0.15, 1), (0.85, 1), (1, 0))]


def write_clip(path, text, phones, length):
    poses = _poses(phones, length)
    keys = {f"Mouth{shape}": _mouth_keys(poses, shape) for shape in "ABCDEFGHX"}
    keys |= {f"Brows{mood}": _brow_keys(text, mark, length) for mood, mark in _BROWS.items()}
    channels = [{"target": "Face", "property": f"morph.{morph}", "keys": keys[morph]} for morph in keys]
    clip = {"$type": "AnimationClip", "length": round(length, 3), "loop": False, "channels": channels}
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(clip, separators=(",", ":")).replace('{"target"', '\n{"target"') + "\n")
