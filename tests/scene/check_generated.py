#!/usr/bin/env python3
"""Fails when a generated file in assets/scene/ is not what the generators make from the
catalogues now, naming each such file.

  python3 tests/scene/check_generated.py path/to/kolvrane_catalogues
"""
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def main(exporter):
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, str(ROOT / "tools/gen_scene.py"), exporter, "--out", out], check=True,
                       stdout=subprocess.DEVNULL)
        made = sorted(Path(out).iterdir())
        assert made, "the driver wrote no file"
        stale = []
        for fresh in made:
            kept = ROOT / "assets/scene" / fresh.name
            if not kept.exists():
                stale.append(f"assets/scene/{fresh.name}: missing")
            elif kept.read_bytes() != fresh.read_bytes():
                stale.append(f"assets/scene/{fresh.name}: differs from what the generators make now")
    for line in stale:
        print(line)
    if stale:
        print(f"Regenerate: python3 tools/gen_scene.py {exporter}")
        return 1
    print(f"{len(made)} generated scene files up to date")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
