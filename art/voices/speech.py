"""Text to speech: Flite for English, Festival for Russian, and SoX to tell the speakers apart."""

import array
import json
import math
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

PACKAGES = ["flite", "festival", "festvox-ru", "sox", "vorbis-tools"]
READS = ["art/voices/pronunciation.json"]

PAUSE = "pau"
_MARGIN = 0.06
_LEVEL = -19  # Every line is this loud, in decibels of its speech's average power, pauses left out.
_CEILING = -3
_RESPELLINGS = json.loads(Path(__file__).with_name("pronunciation.json").read_text(encoding="utf-8"))


@dataclass(frozen=True)
class Voice:
    """A synthesiser's voice, played `speed` times faster and higher, then `tempo` times faster at that pitch."""

    name: str
    speed: float = 1.0
    tempo: float = 1.0


@dataclass(frozen=True)
class Phone:
    name: str
    start: float
    end: float


def spoken_form(text):
    """The text without markup, and with the words that the synthesisers get wrong respelt."""
    text = re.sub(r"<[^>]*>|\{[^}]*\}", "", text).replace("…", "...").replace("’", "'")
    text = re.sub(r"\s*[—–]\s*", ", ", re.sub(r'["«»“”\\()*]', "", text))
    return " ".join(re.sub(r"[\w'-]+", lambda word: _RESPELLINGS.get(word[0].lower(), word[0]), text).split())


def _run(*command):
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE, text=True).stdout


def _length(wave):
    return float(_run("soxi", "-D", wave))


def _rate(wave):
    return int(_run("soxi", "-r", wave))


def _level(wave):
    """The average power of 0.4-second stretches, leaving out those 10 dB below their average: the pauses."""
    decoded = subprocess.run(["sox", wave, "-t", "f32", "-"], stdout=subprocess.PIPE, check=True).stdout
    samples = array.array("f", decoded)
    block, hop = round(0.4 * _rate(wave)), round(0.1 * _rate(wave))
    sums = [0.0]
    for sample in samples:
        sums.append(sums[-1] + sample * sample)
    powers = [(sums[end] - sums[end - block]) / block for end in range(block, len(sums), hop)]
    powers = powers or [sums[-1] / len(samples)]
    threshold = sum(powers) / len(powers) / 10
    loud = [power for power in powers if power > threshold]
    return 10 * math.log10(sum(loud) / len(loud))


def _english(text, voice, wave):
    printed = _run("flite", "-voice", voice.name, "-psdur", "-t", f" {text}", "-o", wave)
    return [word.split(":") for word in printed.split()]


def _russian(text, voice, wave):
    script, segments = wave.with_suffix(".scm"), wave.with_suffix(".segs")
    script.write_text(
        f"""(voice_{voice.name})
            (set! line (utt.synth (Utterance Text "{text}")))
            (utt.save.wave line "{wave}" 'riff)
            (utt.save.segs line "{segments}")""",
        encoding="utf-8",
    )
    _run("festival", "--batch", script)
    rows = [row.split() for row in segments.read_text().splitlines()[1:]]
    return [(name, end) for end, _, name in rows]


def record(text, language, voice, path, tag):
    """Speaks a line into an Ogg file that carries the comment `tag`. Returns the line's phones and its length."""
    with tempfile.TemporaryDirectory() as folder:
        raw, shaped, finished = Path(folder, "raw.wav"), Path(folder, "shaped.wav"), Path(folder, "finished.wav")
        names, ends = zip(*{"en": _english, "ru": _russian}[language](text, voice, raw))
        ends = [float(end) for end in ends]
        phones = [phone for phone in map(Phone, names, [0, *ends], ends) if phone.name != PAUSE]
        start = max(phones[0].start - _MARGIN, 0)

        cut = f"trim {start} ={min(phones[-1].end + 3 * _MARGIN, _length(raw) - 0.001)}"
        character = f"gain -9 speed {voice.speed} rate 22050" + (f" tempo -s {voice.tempo}" if voice.tempo != 1 else "")
        polish = "highpass 80 treble 4 2500 gain -n -5 compand 0.003,0.08 6:-70,-70,-28,-20,0,-9 0 -20 0.005"
        _run("sox", "-R", raw, shaped, *f"{cut} {character} {polish} fade 0.01 -0 0.05 gain -n {_CEILING}".split())
        # Peaks differ from line to line, so the lines are matched by loudness; a line that must be raised goes
        # through a limiter that holds its peaks near where they were.
        gain = _LEVEL - _level(shaped)
        knee = _CEILING - 1
        limiter = f"compand 0,0.1 -90,{-90 + gain:.2f},{knee - gain:.2f},{knee},0,{_CEILING} 0 -90 0.005"
        level = f"gain {gain:.2f}" if gain <= 0 else limiter
        _run("sox", "-R", shaped, finished, *level.split())
        path.parent.mkdir(parents=True, exist_ok=True)
        _run("oggenc", "--quiet", "--serial=1", "--quality=0", f"--comment={tag}", "-o", path, finished)

        rate = voice.speed * voice.tempo
        timed = [Phone(phone.name, (phone.start - start) / rate, (phone.end - start) / rate) for phone in phones]
        return timed, _length(finished)
