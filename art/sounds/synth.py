"""A small synthesiser. A sound is a numpy array of samples at RATE; times are seconds, pitches hertz."""

import subprocess
import zlib

import numpy as np

from kit.paths import CONTENT

PACKAGES = ["python3-numpy", "vorbis-tools"]

RATE = 44100

_random = np.random.default_rng(0)


def reseed(name):
    """Makes a sound's noise depend on its name alone, so that editing one sound leaves the others as they were."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(length):
    return np.arange(samples(length)) / RATE


def glide(length, *values):
    """A curve through evenly spaced values: a pitch bend or a loudness envelope."""
    return np.interp(clock(length), np.linspace(0, length, len(values)), values)


def wobble(length, rate, depth):
    return 1 + depth * np.sin(2 * np.pi * rate * clock(length))


def struck(sound, ring, attack=0.002):
    """Shapes a sound as if it were hit and died away with the time constant `ring`."""
    time = np.arange(len(sound)) / RATE
    return faded(sound * np.exp(-time / ring), attack, 0.01)


def faded(sound, rise=0.005, fall=0.02):
    index = np.arange(len(sound))
    envelope = np.minimum(index / samples(rise), index[::-1] / samples(fall)).clip(0, 1)
    return (sound.T * envelope).T


def tone(length, pitch, harmonics=(1,)):
    """An oscillator; `pitch` is a number or a curve."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(pitch, samples(length))) / RATE
    return sum(level * np.sin(order * phase) for order, level in enumerate(harmonics, 1))


def saw(count):
    return [1 / order for order in range(1, count + 1)]


def square(count):
    return [order % 2 / order for order in range(1, count + 1)]


def band(sound, low, high):
    """A band-pass filter. It treats the sound as a circle, so a filtered loop still loops."""
    frequency = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(length, low=20, high=16000):
    """Filtered noise, about as loud as a tone."""
    sound = band(_random.standard_normal(samples(length)), low, high)
    return sound / sound.std() * 0.4


def mix(*layers):
    """Adds layers up. A layer is a sound, or a pair of its start time and a sound."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def scattered(length, count, make):
    """`count` sounds from `make` at random times and levels."""
    return mix(*[(uniform(0, length), make() * uniform(0.3, 1)) for _ in range(count)])


def convolve(sound, response):
    size = len(sound) + len(response)
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size), size)


def echoing(sound, ring=0.06, wet=0.25):
    """Puts a sound in a room."""
    response = struck(noise(ring * 7, 150, 4000), ring, attack=0.012)
    return mix(sound, convolve(sound, response / np.linalg.norm(response)) * wet)


def looped(sound, length):
    """Folds whatever rings past `length` back over the start, which makes a seamless loop."""
    size = samples(length)
    result = np.zeros((size, *sound.shape[1:]))
    for start in range(0, len(sound), size):
        piece = sound[start : start + size]
        result[: len(piece)] += piece
    return result


def trimmed(sound):
    """Cuts the inaudible tail off a one-shot sound and eases its ends."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    return faded(sound[: np.flatnonzero(level > level.max() * 0.002)[-1] + samples(0.01)], 0.0005, 0.01)


def levelled(sound, decibels, window):
    """Scales a sound until its loudest stretch of `window` seconds has the given level, short of clipping."""
    energy = np.cumsum(np.pad((sound**2).reshape(len(sound), -1).mean(axis=1), samples(window)))
    loudest = np.sqrt((energy[samples(window) :] - energy[: -samples(window)]).max() / samples(window))
    return sound * min(10 ** (decibels / 20) / loudest, 0.8 / np.abs(sound).max())


def save(sound, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    options = ["--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1", f"--quality={quality}"]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "-o", str(path), "-"], input=pcm, check=True)


def publish(folder, sounds, window, quality=3):
    """Makes a table of sounds, name: (function, level in decibels), into files in content/sounds/`folder`."""
    for name, (make, level) in sounds.items():
        reseed(name)
        save(levelled(make(), level, window), CONTENT / "sounds" / folder / f"{name}.ogg", quality)
