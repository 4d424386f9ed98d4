"""Where recipes read and write."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
SCRATCH = ROOT / ".cache" / "art"
BOLD_FONT = Path("/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf")
