"""The clips. Each is a function from a time to a pose, and is exported under its name: `look_around` as LookAround."""

from math import cos, pi, sin, tau
from typing import Callable, NamedTuple

from mathutils import Vector

from kit.space import placement
from posing import blend, both, eased, nudged


class Clip(NamedTuple):
    name: str
    length: float
    pose_at: Callable


def clip(length, blinks=()):
    def make(function):
        def pose_at(time):
            shut = max([0, *(1 - abs(time - blink) / 0.1 for blink in blinks)])
            pose = function(time)
            return blend(pose, pose | both(lid=65), shut)

        return Clip(function.__name__.title().replace("_", ""), length, pose_at)

    return make


def wave_of(time, period, phase=0.0):
    return sin(tau * (time / period + phase))


def right(**controls):
    return {f"right_{name}": value for name, value in controls.items()}


def left(**controls):
    return {f"left_{name}": value for name, value in controls.items()}


def breathing(pose, time, period=2):
    breath = wave_of(time, period)
    return nudged(pose, spine=(-1.2 * breath, 0, 0), head=(breath, 0, 0), shrug=1.5 * breath)


ON_HIP = {"hand": (0.3, 0.95, 0.03), "wrist": (55, -45, -40), "elbow": (1, 0, -0.4), "curl": 0.9}
SCHEMING = {"frown": 14, **both(lid=10, brow=-0.004)}
SURPRISED = both(lid=-22, brow=0.016)
SEATED = {"hips": (0, -0.265, -0.03), **both(foot=(0.16, 0, 0.36), carried=0)}


# Getting about


def _gait(time, length, speed, stance, lift, lead):
    """The feet and the root. The left foot lands at the start, and a foot is down for the share `stance` of a cycle."""
    sweep = speed * length * stance
    pose = {"travel": speed * time}
    for side, offset in ((left, 0), (right, 0.5)):
        phase = (time / length + offset) % 1
        if phase < stance:
            along = phase / stance
            height, forward = 0, lead - along
            tiptoe = -18 * max(1 - along / 0.22, 0) + 42 * max((along - 0.55) / 0.45, 0) ** 1.5
        else:
            along = (phase - stance) / (1 - stance)
            height, forward = lift * sin(pi * along**0.8), lead - 1 + (1 - cos(pi * along)) / 2
            tiptoe = 42 - 60 * along**1.5
        pose |= side(foot=(0.11, height, forward * sweep), tiptoe=tiptoe, splay=6)
    return pose


@clip(length=4, blinks=(1.1, 3.3))
def idle(time):
    sway = wave_of(time, 4)
    glance = eased(
        time,
        (1, {}),
        (1.2, {"gaze": (0, 16, 0), "right_brow": 0.01}),
        (2.2, {"gaze": (0, 16, 0), "right_brow": 0.01}),
        (2.4, {}),
    )
    return breathing(
        nudged(
            glance,
            hips=(0.02 * sway, 0, 0),
            pelvis=(0, 0, 2 * sway),
            spine=(0, 0, -3 * sway),
            head=(0, 6 * wave_of(time, 4, -0.15), 2 * sway),
        ),
        time,
    )


@clip(length=1)
def walk(time):
    stride, sway, bounce = cos(tau * time), sin(tau * time), cos(2 * tau * (time - 0.03))
    pose = _gait(time, length=1, speed=1.4, stance=0.54, lift=0.07, lead=0.44)
    for side, swing in ((left, -stride), (right, stride)):
        pose |= side(
            hand=(0.34, 0.8 + 0.04 * swing + 0.04 * swing**2, 0.05 + 0.2 * swing),
            wrist=(72 - 35 * swing, 0, -80),
            curl=0.45,
        )
    return pose | {
        "hips": (-0.018 * sway, -0.033 - 0.026 * bounce, 0),
        "pelvis": (2, 8 * stride, -3 * sway),
        "spine": (1 + 1.5 * bounce, -15 * stride, 5 * sway),
        "head": (-2 + 2 * cos(2 * tau * (time - 0.12)), 6 * stride, -2 * sway),
    }


@clip(length=0.6)
def run(time):
    stride, bounce = cos(tau * (time / 0.6 + 0.06)), cos(2 * tau * (time / 0.6 - 0.15))
    pose = _gait(time, length=0.6, speed=3.6, stance=1 / 3, lift=0.24, lead=0.4)
    for side, swing in ((left, -stride), (right, stride)):
        pose |= side(
            hand=(0.32 - 0.05 * swing, 1.03 + 0.13 * swing, 0.15 + 0.21 * swing),
            wrist=(10 - 55 * swing, 0, -85),
            curl=1,
        )
    return (
        pose
        | SCHEMING
        | {
            "hips": (0, -0.065 - 0.035 * bounce, 0.03),
            "pelvis": (9, 10 * stride, 0),
            "spine": (8 + 2 * bounce, -24 * stride, 0),
            "head": (-16, 12 * stride, 0),
        }
    )


# Hunting


@clip(length=4, blinks=(1.9,))
def look_around(time):
    def peering(way):
        shading = right(hand=(0.22, 1.66, 0.27), wrist=(-15, -75, 0), elbow=(1, -0.3, 0.2), curl=0.1)
        turn = {
            "hips": (0.04 * way, -0.05, -0.03),
            "pelvis": (6, 14 * way, 0),
            "spine": (6, 32 * way, 0),
            "head": (-6, 14 * way, 0),
        }
        return SCHEMING | shading | left(**ON_HIP) | turn | {"gaze": (0, 18 * way, 0)}

    return eased(
        time, (0, {}), (0.6, peering(-1)), (1.5, peering(-1.2)), (2.3, peering(1)), (3.3, peering(1.2)), (4, {})
    )


@clip(length=4, blinks=(2.2,))
def grab(time):
    """He seizes somebody who stands 0.8 m in front of him, gives them a shake and gloats."""
    pounce = (
        SURPRISED
        | both(hand=(0.5, 1.45, 0.2), wrist=(-55, 15, -30), elbow=(1, -1, -0.3), curl=0.35)
        | {"spine": (-8, 0, 0)}
    )
    held = SCHEMING | both(hand=(0.24, 1.37, 0.47), wrist=(-30, -5, -65), elbow=(1, -1, 0), curl=0.55)
    held |= {"hips": (0, -0.05, 0.06), "spine": (10, 0, 0), "head": (-9, 0, 0), "shrug": 8, "left_foot": (0.14, 0, 0.2)}
    pose = eased(
        time,
        (0, pounce),
        (0.12, pounce),
        (0.35, held),
        (1.6, held),
        (2, nudged(held, head=(0, 0, 7), right_brow=0.018, right_lid=-22)),
    )
    shake = wave_of(time, 0.27) * max(1 - abs(time - 0.9) / 0.6, 0)
    return breathing(nudged(pose, spine=(2 * shake, 0, 0), **both(hand=(0, 0, 0.045 * shake))), time, 1)


@clip(length=2)
def stunned(time):
    x, z = wave_of(time, 2), wave_of(time, 2, 0.25)
    pose = (
        both(hand=(0.42, 0.82, 0.1), curl=0.15, foot=(0.2, 0, 0), splay=-14) | right(lid=20) | left(lid=-15, brow=0.016)
    )
    return pose | {
        "hips": (0.06 * x, -0.1, 0.05 * z),
        "spine": (8 + 10 * wave_of(time, 2, 0.15), 0, -12 * wave_of(time, 2, -0.1)),
        "head": (12 * wave_of(time, 1, 0.25), 0, -16 * wave_of(time, 1)),
        "gaze": (9 * wave_of(time, 0.5), 9 * wave_of(time, 0.5, 0.25), 0),
        "squint": 15,
        "frown": -14,
    }


@clip(length=1.2)
def open_door(time):
    reach = right(hand=(0.22, 1.03, 0.47), wrist=(0, 0, 0), curl=0.2, carried=0) | {
        "spine": (8, -14, 0),
        "head": (8, 10, 0),
    }
    turned = reach | right(wrist=(0, 0, -55), curl=0.85)
    pushed = nudged(turned, right_hand=(0.05, 0.03, 0.14), hips=(0, -0.02, 0.06), spine=(4, -8, 0), head=(-16, 8, 0))
    return eased(time, (0, {}), (0.35, reach), (0.5, turned), (0.8, pushed), (1.2, {}))


@clip(length=1.6)
def open_closet(time):
    reach = (
        SCHEMING
        | both(hand=(0.1, 1.15, 0.46), wrist=(0, 0, -85), curl=0.8, elbow=(1, -1, 0))
        | {"spine": (8, 0, 0), "head": (-6, 0, 0)}
    )
    flung = (
        SURPRISED
        | both(hand=(0.62, 1.25, 0.22), wrist=(-20, 55, -95), curl=0.1, elbow=(0.3, -1, -0.5))
        | {"spine": (-8, 0, 0)}
    )
    peer = nudged(flung | SCHEMING, spine=(24, 0, 0), head=(-14, 0, 0), hips=(0, -0.03, 0))
    return eased(time, (0, {}), (0.3, reach), (0.45, reach), (0.65, flung), (1, peer), (1.2, peer), (1.6, {}))


@clip(length=4, blinks=(1.7,))
def inspect(time):
    """Bent over the evidence, rubbing his chin."""
    scan = wave_of(time, 4)
    chin = right(
        hand=(0.08, 1.27 + 0.008 * wave_of(time, 0.5), 0.27),
        wrist=(-70, -25, -150),
        elbow=(0.5, -1, 0.2),
        curl=0.75,
        point=0.6,
        brow=0.016,
        lid=-12,
    )
    stoop = {
        "hips": (0, -0.06, -0.08),
        "pelvis": (14, 0, 0),
        "spine": (12, 14 * scan, 0),
        "head": (-6, 6 * scan, 7 * scan),
        "gaze": (10, 14 * scan, 0),
    }
    return SCHEMING | chin | left(**ON_HIP) | stoop


# Performing


@clip(length=4, blinks=(0.9, 2.9))
def talk(time):
    offering = {"hand": (0.38, 1.05, 0.3), "wrist": (-5, 30, -150), "curl": 0.15, "elbow": (0.4, -1, -0.5)}
    one = right(**offering) | left(**ON_HIP) | {"spine": (0, -8, 0), "head": (0, 8, 5)}
    two = both(**offering, brow=0.01) | {"shrug": 9, "head": (-4, 0, -5)}
    lecture = one | right(hand=(0.33, 1.3, 0.3), wrist=(-75, 0, -50), curl=1, point=1) | {"spine": (5, -10, 0)}
    pose = eased(time, (0, one), (0.9, one), (1.4, two), (2.1, two), (2.6, lecture), (3.4, lecture), (4, one))
    beat = wave_of(time, 0.5)
    return nudged(pose, head=(2.5 * beat, 0, 0), right_hand=(0, 0.018 * beat, 0))


@clip(length=1.2)
def cheer(time):
    crouch = both(hand=(0.36, 1.36, 0.2), wrist=(-80, 0, -70), elbow=(1, -1, 0), curl=1, lid=25) | {
        "hips": (0, -0.16, -0.03),
        "spine": (12, 0, 0),
    }
    leap = crouch | SURPRISED | both(hand=(0.48, 1.76, 0.06), foot=(0.15, 0.12, -0.04), tiptoe=30)
    leap |= {"hips": (0, 0.13, 0), "spine": (-9, 0, 0), "head": (-12, 0, 0), "shrug": 14}
    pose = eased(time % 0.6, (0, crouch), (0.3, leap), (0.6, crouch))
    airborne = max(pose["hips"][1], 0)
    return pose | both(foot=(0.15, airborne * 1.3, 0))


@clip(length=3)
def facepalm(time):
    raised = right(hand=(0.24, 1.42, 0.4), wrist=(-70, 0, -170), elbow=(0.5, -1, 0.2), curl=0.1) | {
        "head": (-10, 0, 0),
        "gaze": (-16, 0, 0),
    }
    buried = (
        raised
        | right(hand=(0.05, 1.45, 0.29), wrist=(-80, -5, -180))
        | both(lid=60)
        | {"spine": (12, 0, 0), "head": (12, 0, 0), "frown": -12}
    )
    pose = eased(time, (0, {}), (0.4, raised), (0.6, buried), (2.3, buried), (3, {}))
    return nudged(pose, spine=(0, 8 * wave_of(time, 0.7) * max(1 - abs(time - 1.5) / 0.8, 0), 0))


@clip(length=2, blinks=(1.3,))
def wave(time):
    flap = wave_of(time, 0.5)
    hand = right(
        hand=(0.5 + 0.07 * flap, 1.55, 0.14),
        wrist=(-90 + 24 * wave_of(time, 0.5, -0.1), 90, 90),
        elbow=(1, -1, 0),
        curl=0.03,
    )
    return hand | both(brow=0.01, lid=-8) | {"hips": (-0.02, -0.02, 0), "spine": (0, 0, 5 + flap), "head": (0, 0, -8)}


# At work


@clip(length=6, blinks=(1.4, 3.2, 5.5))
def sit_type(time):
    """Hammers at a keyboard, then pumps a fist at the screen."""
    typing = SEATED | {
        "pelvis": (4, 0, 0),
        "spine": (12, 0, 0),
        "head": (-12 + 1.5 * wave_of(time, 0.5), 7 * wave_of(time, 3), 0),
        "frown": 8,
    }
    for side, phase in ((left, 0), (right, 0.5)):
        tap = wave_of(time, 0.25, phase)
        typing |= side(
            hand=(0.14 + 0.025 * wave_of(time, 1.5, phase), 0.87 + 0.012 * tap, 0.38),
            wrist=(4 - 9 * tap, -10, -8),
            elbow=(1, -0.6, -0.5),
            curl=0.35 - 0.1 * tap,
        )
    gloating = typing | SURPRISED | {"spine": (-6, 0, 4), "head": (-6, 0, 0), "frown": 0}
    gloating |= right(hand=(0.38, 1.3 + 0.06 * wave_of(time, 0.4), 0.14), wrist=(-80, 0, -90), curl=1, elbow=(1, -1, 0))
    return eased(time, (3.8, typing), (4.2, gloating), (5, gloating), (5.5, typing))


@clip(length=4)
def sit_eat(time):
    table = (
        SEATED
        | left(hand=(0.24, 0.82, 0.36), wrist=(0, -20, -70), curl=0.8)
        | right(curl=0.95, elbow=(1, -0.6, -0.2))
        | {"tools": ("Fork",)}
    )
    twirl = right(
        hand=(0.17 + 0.015 * wave_of(time, 0.4), 0.97, 0.35 + 0.015 * wave_of(time, 0.4, 0.25)), wrist=(0, -10, 50)
    )
    digging = table | twirl | {"spine": (12, 0, 0), "head": (12, 0, 0), "gaze": (14, 0, 0)}
    biting = (
        table
        | right(hand=(0.24, 1.17, 0.31), wrist=(-30, -25, -15))
        | SURPRISED
        | {"spine": (12, 0, 0), "head": (-8, 0, 0), "squint": 10}
    )
    chewing = table | right(hand=(0.27, 0.88, 0.33), wrist=(-10, -10, -75)) | both(lid=60, brow=0.012)
    chewing |= {"spine": (-2, 0, 0), "head": (-6 + 3 * wave_of(time, 0.33), 0, 7 * wave_of(time, 1)), "frown": -10}
    return eased(time, (1.1, digging), (1.6, biting), (1.9, biting), (2.3, chewing), (3.5, chewing), (4, digging))


@clip(length=6, blinks=(1, 2.6))
def sit_watch(time):
    slumped = SEATED | both(
        hand=(0.17, 0.78, 0.19),
        wrist=(25, -55, -25),
        elbow=(1, -0.2, -0.3),
        lid=16,
        foot=(0.2, 0, 0.52),
        tiptoe=-22,
        splay=18,
    )
    slumped |= {
        "pelvis": (-14, 0, 0),
        "spine": (4, 0, 0),
        "head": (8, 0, 4),
        "right_tiptoe": -22 + 7 * wave_of(time, 0.75),
    }
    pointing = slumped | SURPRISED | right(hand=(0.24, 1.08, 0.55), wrist=(-10, 0, -40), curl=1, point=1)
    pointing |= {"pelvis": (0, 0, 0), "spine": (14 + 2 * wave_of(time, 0.25), 0, 0), "head": (-14, 0, 0)}
    return breathing(eased(time, (3.3, slumped), (3.7, pointing), (4.8, pointing), (5.6, slumped)), time, 3)


@clip(length=4, blinks=(0.8,))
def cook(time):
    """Stirs a pot with a swing of the hips, then savours the smell."""
    x, z = wave_of(time, 0.8), wave_of(time, 0.8, 0.25)
    stirring = right(
        hand=(0.13 + 0.04 * x, 1.27, 0.4 + 0.04 * z), wrist=(0, -40, -85), elbow=(1, -0.3, 0), curl=0.95, carried=0
    ) | left(**ON_HIP)
    stirring |= {
        "tools": ("Spoon",),
        "hips": (0.025 * x, -0.025, 0),
        "pelvis": (0, 0, 3 * x),
        "spine": (6, 0, -4 * x),
        "head": (14, 0, 0),
        "gaze": (14, 0, 0),
    }
    sniffing = (
        stirring | both(lid=60, brow=0.014) | {"spine": (-5, 0, 0), "head": (-14, 0, 6), "frown": -10, "shrug": 7}
    )
    return eased(time, (2.2, stirring), (2.8, sniffing), (3.4, sniffing), (4, stirring))


@clip(length=3)
def lift_weights(time):
    """Curls two very small dumbbells with very great effort."""
    pose = {"tools": ("LeftDumbbell", "RightDumbbell"), "frown": 18}
    for side, phase in ((left, 0), (right, 0.5)):
        effort = (1 - cos(tau * (time / 3 + phase))) / 2
        angle = 65 - 125 * effort + 2 * effort * wave_of(time, 0.2)
        hand = Vector((0.35, 1.01, 0.06)) + placement(turn=(angle, 0, 0)) @ Vector((0, 0, 0.26))
        pose |= side(
            hand=hand,
            wrist=(angle, 0, -180),
            elbow=(0.2, -1, -0.8),
            curl=0.95,
            foot=(0.22, 0, 0),
            splay=18,
            lid=8 + 36 * effort,
        )
    lean = cos(tau * time / 3)
    return pose | {"hips": (0, -0.06, 0), "spine": (-4, 0, 7 * lean), "head": (6, 16 * lean, 0)}


@clip(length=2, blinks=(1.5,))
def rake(time):
    pull = wave_of(time, 1)
    pitch, yaw = 46 - 3 * pull, -26
    grip = Vector((0.2, 1.02, 0.17 + 0.09 * pull))
    handle = placement(turn=(pitch, yaw, 0))
    pose = right(hand=grip + handle @ Vector((0.036, 0.095, 0)), wrist=(pitch + 90, yaw, -90), elbow=(1, 0.2, -0.7))
    lower = grip + handle @ Vector((-0.036, 0.095, 0.2))
    pose |= left(
        hand=(-lower.x, lower.y, lower.z), wrist=(pitch + 90, -yaw, -90), elbow=(1, 0, 0.2), foot=(0.15, 0, 0.2)
    )
    body = {
        "hips": (0, -0.06, 0.04 * pull),
        "pelvis": (6, 14, 0),
        "spine": (14 + 4 * pull, 8 - 5 * pull, 0),
        "head": (2, -26, 0),
        "gaze": (12, 0, 0),
    }
    return pose | both(curl=0.95, carried=0) | body | {"tools": ("Rake",), "right_foot": (0.17, 0, -0.14)}


# In goal

READY = SCHEMING | both(
    hand=(0.52, 1.1, 0.24), wrist=(-45, 35, -20), elbow=(0.6, -1, -0.5), curl=0.1, foot=(0.28, 0, 0), splay=20
)
READY |= {"hips": (0, -0.16, -0.06), "pelvis": (14, 0, 0), "spine": (6, 0, 0), "head": (-18, 0, 0)}


@clip(length=1.2)
def goalkeep(time):
    sway = wave_of(time, 1.2)
    return nudged(READY, hips=(0.08 * sway, 0.025 * wave_of(time, 0.6, 0.25), 0), spine=(0, 0, 5 * sway))


def _dive(time, way):
    """A leap to one side and back onto his feet. The root stays where it is."""
    near, far = (right, left) if way > 0 else (left, right)
    flying = SURPRISED | both(hand=(0.3, 1.78, 0.14), wrist=(-85, 0, 0), elbow=(1, 0, -0.3), curl=0.05, tiptoe=30)
    flying |= (
        near(foot=(-0.08, 0.3, 0))
        | far(foot=(0.2, 0.62, -0.05))
        | {"hips": (0.5 * way, -0.02, 0), "pelvis": (0, 0, -55 * way), "spine": (0, 0, -10 * way), "shrug": 15}
    )
    down = (
        flying
        | near(foot=(-0.1, 0, 0))
        | far(foot=(0.1, 0.14, -0.1))
        | {"hips": (0.6 * way, -0.6, 0), "pelvis": (0, 0, -80 * way), "spine": (0, 0, 6 * way)}
    )
    return eased(time, (0, READY), (0.3, flying), (0.6, down), (0.9, down), (1.5, READY))


@clip(length=1.5)
def dive_left(time):
    return _dive(time, -1)


@clip(length=1.5)
def dive_right(time):
    return _dive(time, 1)


ALL = [value for value in list(globals().values()) if isinstance(value, Clip)]
