#!/usr/bin/env python3
"""Regenerates every generated scene file from the catalogues that kolvrane_catalogues exports.

  python3 tools/gen_scene.py build/h3/kolvrane_catalogues [--out DIR]

Writes into assets/scene/ unless --out names another folder.
"""
import argparse
import json
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no caches left in tools/ by a test run

import gen_business_scene  # noqa: E402
import gen_care_scene  # noqa: E402
import gen_character_scene  # noqa: E402
import gen_core_scene  # noqa: E402
import gen_crime_scene  # noqa: E402
import gen_dealers_scene  # noqa: E402
import gen_fight_scene  # noqa: E402
import gen_labs_scene  # noqa: E402
import gen_law_scene  # noqa: E402
import gen_rewards_scene  # noqa: E402
import gen_screens  # noqa: E402
import gen_services_scene  # noqa: E402
import gen_shops_scene  # noqa: E402
import gen_sounds  # noqa: E402
import gen_travel_scene  # noqa: E402
from scenegen import SCENE, write_files  # noqa: E402

GENERATORS = [gen_screens, gen_core_scene, gen_travel_scene, gen_labs_scene, gen_character_scene, gen_business_scene, gen_dealers_scene, gen_shops_scene, gen_crime_scene, gen_services_scene, gen_fight_scene, gen_law_scene, gen_care_scene, gen_rewards_scene]


def generate(catalogue):
    files = {}
    for generator in GENERATORS:
        made = generator.build(catalogue)
        assert not files.keys() & made.keys(), sorted(files.keys() & made.keys())
        files.update(made)
    return gen_sounds.apply(files, catalogue)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exporter", help="the built kolvrane_catalogues binary")
    parser.add_argument("--out", default=str(SCENE), help="the folder to write into (default: assets/scene)")
    args = parser.parse_args()
    exported = subprocess.run([args.exporter], check=True, stdout=subprocess.PIPE, text=True)
    files = generate(json.loads(exported.stdout))
    write_files(files, args.out)
    for name in sorted(files):
        print("wrote", Path(args.out) / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
