"""Records the spoken entries of the string tables, with their mouth clips. Only new and changed lines are made."""

import hashlib
import json
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import mouth
import speech
from kit.paths import CONTENT
from speech import Voice

READS = ["content/strings/*/*.json"]
WRITES = ["content/sounds/voice/*/*.ogg", "content/animations/mouth/*/*.json"]

RUSSIAN = "msu_ru_nsh_clunits"
CAST = {
    "Vantor": {"en": Voice("rms", speed=1.13), "ru": Voice(RUSSIAN, speed=1.14, tempo=1.08)},
    "Player": {"en": Voice("awb", speed=1.04), "ru": Voice(RUSSIAN, speed=1.32, tempo=0.9)},
    "Courier": {"en": Voice("awb", speed=0.86, tempo=1.15), "ru": Voice(RUSSIAN, speed=0.92, tempo=1.25)},
}
UNSEEN = {"Player"}

SOUNDS = CONTENT / "sounds/voice"
MOUTHS = CONTENT / "animations/mouth"
METHOD = b"".join(Path(module.__file__).read_bytes() for module in (speech, mouth))


@dataclass(frozen=True)
class Line:
    key: str
    language: str
    speaker: str
    text: str

    @property
    def voice(self):
        return CAST[self.speaker][self.language]

    @property
    def sound(self):
        return SOUNDS / self.language / f"{self.key}.ogg"

    @property
    def clip(self):
        return MOUTHS / self.language / f"{self.key}.json"

    @property
    def files(self):
        return [self.sound] if self.speaker in UNSEEN else [self.sound, self.clip]

    @property
    def tag(self):
        """What the line was made from. Each sound carries its own, so no list of them has to be kept."""
        return "SOURCE=" + hashlib.sha256(METHOD + f"{self.voice}{self.text}".encode()).hexdigest()[:16]

    def is_current(self):
        return all(path.is_file() for path in self.files) and self.tag.encode() in self.sound.read_bytes()

    def make(self):
        phones, length = speech.record(self.text, self.language, self.voice, self.sound, self.tag)
        if self.clip in self.files:
            mouth.write_clip(self.clip, self.text, phones, length)


def spoken_lines():
    source_of = {}
    for path in sorted(CONTENT.glob("strings/*/*.json")):
        table = json.loads(path.read_text(encoding="utf-8"))
        if "speaker" not in table:
            continue
        if table["speaker"] not in CAST:
            sys.exit(f"{path}: the speaker must be one of {', '.join(CAST)}")
        for key, texts in table["entries"].items():
            if source_of.setdefault(key, path) != path:
                sys.exit(f"{path}: the spoken key {key} is also in {source_of[key]}")
            for language, text in texts.items():
                yield Line(key, language, table["speaker"], speech.spoken_form(text))


def main():
    lines = list(spoken_lines())
    stale = [line for line in lines if not line.is_current()]
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(Line.make, stale))
    wanted = {path for line in lines for path in line.files}
    for path in {*SOUNDS.glob("*/*.ogg"), *MOUTHS.glob("*/*.json")} - wanted:
        path.unlink()
    print(f"Recorded {len(stale)} of {len(lines)} lines")


if __name__ == "__main__":
    main()
