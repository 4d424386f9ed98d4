"""Written music, played by FluidSynth.

A part is a string of words. `D4` is a note and `D4+F4+A4` a chord, `-` is a rest and `~` lengthens the word before it by a
step; every word takes one step. Bar lines (`|`) are for the reader. In a drum part the words are those of DRUMS.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import synth

PACKAGES = ["fluidsynth", "fluid-soundfont-gm"]

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, ORGAN, NYLON_GUITAR, SURF_GUITAR = 8, 9, 11, 12, 13, 16, 24, 27
UPRIGHT_BASS, TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI, STRINGS = 32, 44, 45, 46, 47, 48
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, BRASS, BASSOON, CLARINET, FLUTE = 56, 57, 58, 59, 61, 70, 71, 73
DRUM_KIT = None

DRUMS = {
    "kick": 36,
    "rim": 37,
    "snare": 38,
    "hat": 42,
    "tom": 45,
    "crash": 49,
    "ride": 51,
    "shake": 70,
    "tick": 76,
    "tock": 77,
}

_DRUM_CHANNEL = 9
_TICKS_PER_BEAT = 480
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _key(name):
    if name in DRUMS:
        return DRUMS[name]
    accidental = name[1:-1].count("#") - name[1:-1].count("b")
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + accidental


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


class Score:
    """A piece in four-four time. `swing` delays the off-beat eighths by that share of a beat."""

    def __init__(self, tempo, swing=0.0):
        self._tempo = tempo
        self._swing = swing
        self._events = []
        self._channels = {DRUM_KIT: _DRUM_CHANNEL}
        self._beats = 0

    def play(self, instrument, part, bar=0, times=1, step=0.5, loudness=80, hold=0.9, transpose=0):
        """Adds a part from `bar` on. `step` is in beats; `hold` is how much of its last step a note sounds."""
        channel = self._channel(instrument)
        words = part.replace("|", " ").split() * times
        for index, word in enumerate(words):
            if word in ("-", "~"):
                continue
            ties = next(count for count, later in enumerate(words[index + 1 :] + ["-"]) if later != "~")
            start = bar * 4 + index * step
            accent = 0 if start % 1 == 0 else -9
            for name in word.split("+"):
                key = _key(name) + transpose
                self._add(start, 0x90 | channel, key, round(loudness + accent + synth.uniform(-4, 4)))
                self._add(start + (ties + hold) * step, 0x80 | channel, key, 0)
        self._beats = max(self._beats, bar * 4 + len(words) * step)
        return self

    def once(self):
        return synth.trimmed(self._render())

    def loop(self):
        return synth.looped(self._render(), self._beats * 60 / self._tempo)

    def _channel(self, instrument):
        if instrument not in self._channels:
            channel = min(set(range(16)) - set(self._channels.values()))
            self._channels[instrument] = channel
            self._add(0, 0xC0 | channel, instrument)
            self._add(0, 0xB0 | channel, 10, (64, 46, 82, 54, 74)[channel % 5])  # Its place, left to right.
            self._add(0, 0xB0 | channel, 91, 45)  # Reverberation.
        return self._channels[instrument]

    def _add(self, beat, *message):
        swung = beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, 0.5 + self._swing, 1))
        self._events.append((round(swung * _TICKS_PER_BEAT), bytes(message)))

    def _midi(self):
        track = b"\x00\xff\x51\x03" + round(60e6 / self._tempo).to_bytes(3, "big")
        now = 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track += _variable_length(tick - now) + message
            now = tick
        track += _variable_length(6 * _TICKS_PER_BEAT) + b"\xff\x2f\x00"  # Time for the last notes to ring out.
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(track)) + track

    def _render(self):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi())
            options = ["-niq", "-r", str(synth.RATE), "-T", "raw", "-O", "float", "-F", raw]
            subprocess.run(["fluidsynth", *options, SOUND_FONT, midi], check=True)
            return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)
