"""The music. The four level tracks are all in D minor and 48 seconds long, so that any two can be cross-faded."""

import score
import synth
from score import Score

WRITES = ["content/sounds/music/*.ogg"]

# Vantor's theme: somebody on tiptoe who keeps looking over their shoulder.
THEME = """D4 - F4 - A4 G#4 A4 - | - - F4 - D4 - - -   | D4 - F4 - Bb4 A4 Bb4 - | - - G4 - E4 - C#4 - |
           D4 - F4 - A4 G#4 A4 - | D5 - C5 - Bb4 - G4 - | F4 - A4 - E4 F4 E4 C#4 | D4 - - - A3 - - -"""
THEME_BASS = """D2 - A2 - D2 - A2 - | D2 - A2 - D2 - C2 -  | Bb1 - F2 - G1 - D2 - | A1 - E2 - A1 - C#2 - |
                D2 - A2 - D2 - F2 - | G2 - D2 - G1 - Bb1 - | A1 - F2 - A1 - E2 -  | D2 - A1 - D2 - - -"""
BRIDGE = """G4 ~ ~ A4 Bb4 - G4 - | C5 ~ ~ Bb4 G4 - E4 - | A4 ~ ~ Bb4 C5 - A4 -  | D5 ~ ~ C5 Bb4 - F4 - |
            G4 - Bb4 - E4 - G4 - | F4 - A4 - D4 - F4 -  | E4 - G#4 - B4 - D5 -  | C#5 - A4 - G4 - E4 -"""
BRIDGE_BASS = """G1 - D2 - G1 - D2 -  | C2 - G2 - C2 - E2 - | F2 - C2 - F2 - A1 -  | Bb1 - F2 - Bb1 - D2 - |
                 E2 - Bb1 - E2 - A1 - | D2 - A1 - D2 - F2 - | E2 - B1 - E2 - G#1 - | A1 - E2 - A1 - C#2 -"""

DM, GM, BB, A7, C7, F, E7 = "F3+A3+D4", "G3+Bb3+D4", "F3+Bb3+D4", "G3+A3+C#4", "G3+Bb3+E4", "F3+A3+C4", "G#3+B3+D4"
THEME_CHORDS = (DM, DM, DM, DM, BB, GM, A7, A7, DM, DM, GM, GM, DM, A7, DM, DM)
BRIDGE_CHORDS = (GM, GM, C7, C7, F, F, BB, BB, GM, A7, DM, DM, E7, E7, A7, A7)


def strummed(chords, rhythm):
    """Plays each chord to a rhythm in which `x` stands for the chord."""
    return " ".join(rhythm.replace("x", chord) for chord in chords)


def menu():
    """The theme as a swaggering jazz number."""
    piece = Score(tempo=120, swing=0.15)
    piece.play(score.UPRIGHT_BASS, " ".join((THEME_BASS, BRIDGE_BASS, THEME_BASS)), loudness=104, hold=1.7)
    piece.play(score.MUTED_TRUMPET, THEME, loudness=84, hold=1)
    piece.play(score.CLARINET, BRIDGE, bar=8, loudness=78, hold=1)
    piece.play(score.MUTED_TRUMPET, THEME, bar=16, loudness=84, hold=1)
    piece.play(score.VIBRAPHONE, THEME, bar=16, transpose=12, loudness=74, hold=1.8)
    piece.play(score.NYLON_GUITAR, strummed(THEME_CHORDS + BRIDGE_CHORDS + THEME_CHORDS, "- - x -"), loudness=62)
    piece.play(score.DRUM_KIT, "ride+kick - ride+rim ride ride - ride+rim ride", times=24, loudness=58)
    return piece.loop()


def main():
    """Sneaking about: quiet, with room to hear footsteps."""
    piece = Score(tempo=80, swing=0.1)
    piece.play(score.PIZZICATO, f"{THEME_BASS} {BRIDGE_BASS}", transpose=12, loudness=72)
    piece.play(score.BASSOON, THEME, transpose=-12, loudness=70, hold=0.55)
    piece.play(score.CLARINET, BRIDGE, bar=8, loudness=54, hold=0.7)
    piece.play(score.MARIMBA, strummed(BRIDGE_CHORDS, "- - x -"), bar=8, loudness=46)
    piece.play(
        score.CELESTA,
        "- - - - - - - - | - - - - - A5 G#5 A5 | - - - - - - - - | - - - - - E5 G5 A5",
        times=2,
        loudness=55,
    )
    piece.play(score.DRUM_KIT, "- - shake - - - shake shake", times=16, loudness=40)
    return piece.loop()


def search():
    """He is looking for you: a heartbeat under shivering strings, and scraps of the theme."""
    piece = Score(tempo=100)
    piece.play(score.TREMOLO_STRINGS, "D3+A3 D3+Bb3 D3+G#3 C#3+A3", times=5, step=4, loudness=62, hold=1)
    piece.play(score.TREMOLO_STRINGS, "A5 Bb5 G#5 A5 | D6 Eb6 D6 C#6", bar=8, step=4, loudness=44, hold=1)
    piece.play(score.PIZZICATO, "D2 - - D2 Eb2 - - - | D2 - - D2 A2 - G#2 -", times=10, loudness=88)
    question = "D3 - F3 - A3 G#3 ~ ~ | ~ - - - - - - - | - - F3 - D3 - G#2 - | A2 ~ ~ - - - - -"
    piece.play(score.BASSOON, question, bar=4, times=2, loudness=74, hold=0.7)
    piece.play(score.CLARINET, question, bar=12, transpose=12, loudness=64, hold=0.7)
    piece.play(score.VIBRAPHONE, question, bar=16, transpose=24, loudness=62, hold=1.8)
    piece.play(score.DRUM_KIT, "kick kick - - - - - -", times=40, step=0.25, loudness=62)
    return piece.loop()


def pursuit():
    """The theme at a gallop."""
    piece = Score(tempo=160)
    piece.play(score.TUBA, f"{THEME_BASS} {BRIDGE_BASS}", times=2, loudness=100)
    piece.play(score.BRASS, strummed(THEME_CHORDS + BRIDGE_CHORDS, "- x - x"), times=2, loudness=70, hold=0.5)
    piece.play(score.XYLOPHONE, f"{THEME} {BRIDGE}", times=2, transpose=12, loudness=96)
    piece.play(score.SURF_GUITAR, THEME, loudness=96, hold=1.6)
    piece.play(score.TROMBONE, BRIDGE, bar=8, transpose=-12, loudness=90)
    piece.play(score.TRUMPET, f"{THEME} {BRIDGE}", bar=16, loudness=92)
    piece.play(score.STRINGS, "D5 A4 D5 A4 D5 A4 C#5 A4", bar=16, times=16, step=0.25, loudness=60)
    beat = "kick+hat snare kick+hat snare kick+hat snare kick+hat snare | "
    piece.play(score.DRUM_KIT, "crash+" + beat * 7 + "snare snare tom tom snare snare tom snare", times=4, loudness=72)
    return piece.loop()


def decoy():
    """He plods off to see what that noise was."""
    piece = Score(tempo=120, swing=0.12)
    plod = "D2 - - - A1 - - - | D2 - - - A1 - C#2 - | G2 - - - D2 - - - | A1 - - - A1 B1 C#2 -"
    puzzled = """- - A4 Bb4 A4 - F4 - | D4 - - - - E4 F4 G#4 | G4 - Bb4 - D5 - C#5 D5 | E5 ~ ~ - - - - - |
                 - - F5 E5 D5 - A4 -  | F4 - - - - G4 G#4 A4 | Bb4 - G4 - E4 - D4 -   | C#4 - E4 - A4 ~ ~ -"""
    piece.play(score.TUBA, plod, times=6, loudness=92)
    piece.play(score.PIZZICATO, strummed((DM, DM, GM, A7), "- - x - - - x -"), times=6, loudness=62)
    piece.play(score.CLARINET, puzzled, loudness=68, hold=0.7)
    piece.play(score.MARIMBA, puzzled, bar=8, loudness=88)
    piece.play(score.MUTED_TRUMPET, puzzled, bar=16, loudness=72, hold=0.7)
    piece.play(score.DRUM_KIT, "tick tock", times=48, step=1, loudness=46)
    return piece.loop()


def ending():
    """The theme, in the major at last."""
    piece = Score(tempo=132, swing=0.12)
    tune = """D4 - F#4 - A4 G#4 A4 - | - - F#4 - D4 - - - | D4 - G4 - B4 A#4 B4 - | - - G4 - E4 - C#4 - |
              D4 - F#4 - A4 G#4 A4 - | D5 - C#5 - B4 - G4 - | F#4 - A4 - E5 - C#5 - | D5 ~ ~ ~ ~ ~ - -"""
    d, g = "F#3+A3+D4", "G3+B3+D4"
    piece.play(score.TUBA, "D2 A1 D2 A1 G1 D2 A1 E2 D2 F#2 G2 E2 A1 A1 D2 -", step=2, hold=0.45, loudness=96)
    piece.play(score.TRUMPET, tune, loudness=88)
    piece.play(score.GLOCKENSPIEL, tune, transpose=12, loudness=66)
    piece.play(score.BRASS, strummed((d, d, g, A7, d, g, A7), "- - x - - - x -") + f" {d} ~ ~ ~ ~ ~", loudness=68)
    piece.play(score.DRUM_KIT, "kick - snare hat " * 14 + "kick+crash", loudness=64)
    return piece.once()


TRACKS = {
    "Menu": (menu, -19),
    "Main": (main, -25),
    "Search": (search, -24),
    "Pursuit": (pursuit, -23),
    "Decoy": (decoy, -24),
    "Ending": (ending, -18),
}

if __name__ == "__main__":
    synth.publish("music", TRACKS, window=3, quality=2)
