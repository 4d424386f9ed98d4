"""The pictures on the ending panel: a still of each ending's cutscene, drawn by the game. Build it first with ./play."""

import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit.paths import CONTENT, ROOT

READS = ["content/cutscenes/*.json", "content/templates/cutscenes/*.json"]
WRITES = ["content/pictures/endings/*.png"]

GAME = ROOT / "build" / "release" / "offair"
SIZE = "768x432"

# The level, the second of the cutscene, and the props that the level's scene would add, by place.
STILLS = {
    "FrontDoor": ("House", 11.7, {}),
    "Delivery": ("Yard", 14.5, {"Gate": "props/Gate"}),
    "OffAir": ("Basement", 11.8, {}),
    "OverTheFence": ("Yard", 14.2, {"Ladder": "items/Ladder"}),
    "TopCorner": ("Yard", 1.45, {"Goal": "props/Goal"}),
    "GoodNeighbour": ("House", 10.5, {"DinnerPlate": "props/Spaghetti"}),
    "GameOver": ("House", 9, {}),
}


def scene(ending, level, props):
    scope = {
        "cutsceneStarter": f"{ending}Cutscene",
        "cutsceneHud": "CutsceneHud",
        "virtualCamera": ".",
        "nextSceneConfig": {"sceneReference": "MainMenu"},
    }
    objects = [
        {"name": "Scope", "components": {"CutsceneScope": scope, "VirtualCamera": {}}},
        {"name": "Screen", "components": {"Camera": {}, "CameraBrain": {}}},
        {"template": "ui/CutsceneHud.json", "components": {"Canvas": None}},
        {"template": f"models/levels/{level}.glb"},
        {"template": f"templates/cutscenes/{ending}.json"},
        *({"name": f"{place}Prop", "at": place, "template": f"models/{model}.glb"} for place, model in props.items()),
    ]
    return {"$type": "Scene", "objects": objects}


def shoot(ending, folder):
    frames = round(STILLS[ending][1] * 60)
    picture = CONTENT / "pictures" / "endings" / f"{ending}.png"
    picture.parent.mkdir(exist_ok=True)
    options = {
        "content": folder / "content",
        "save-dir": folder / ending,
        "scene": f"{ending}Still",
        "size": SIZE,
        "frames": frames,
        "screenshot": picture,
    }
    command = [GAME, *(f"--{name}={value}" for name, value in options.items())]
    subprocess.run(command, env=os.environ | {"SDL_VIDEODRIVER": "offscreen"}, check=True)


def main():
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        scenes = shutil.copytree(CONTENT, folder / "content") / "scenes"
        for ending, (level, _, props) in STILLS.items():
            (scenes / f"{ending}Still.json").write_text(json.dumps(scene(ending, level, props)))
        with ThreadPoolExecutor() as pool:
            list(pool.map(lambda ending: shoot(ending, folder), STILLS))


if __name__ == "__main__":
    main()
