#!/usr/bin/env python3
"""Writes the hand-planned levels into assets/levels/.

    python3 tools/levels/make_levels.py            # writes every planned map
    python3 tools/levels/make_levels.py guide      # only guide.tmx

The plans (one *_plan.py per map) are the first layout of each level; once a map has been edited in
the editor, keep editing the map and leave its plan alone, or carry the edit back into the plan.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import guide_plan  # noqa: E402
import lab_1_plan  # noqa: E402
import city_1_plan  # noqa: E402
import city_2_plan  # noqa: E402
import shaft_1_plan  # noqa: E402
import shaft_2_plan  # noqa: E402
import prison_1_plan  # noqa: E402
import prison_2_plan  # noqa: E402
import ruins_1_plan  # noqa: E402
import ruins_2_plan  # noqa: E402
import lab_2_plan  # noqa: E402
import factory_1_plan  # noqa: E402
import factory_2_plan  # noqa: E402

MAPS = {
    "guide": guide_plan,
    "lab_1": lab_1_plan,
    "city_1": city_1_plan,
    "city_2": city_2_plan,
    "shaft_1": shaft_1_plan,
    "shaft_2": shaft_2_plan,
    "prison_1": prison_1_plan,
    "prison_2": prison_2_plan,
    "ruins_1": ruins_1_plan,
    "ruins_2": ruins_2_plan,
    "lab_2": lab_2_plan,
    "factory_1": factory_1_plan,
    "factory_2": factory_2_plan,
}


def main(names: list[str]) -> None:
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")
    for name in names or MAPS:
        path = os.path.normpath(os.path.join(root, name + ".tmx"))
        plan = MAPS[name].build()
        plan.write(path)
        moved = ", ".join(f"{room} {dx:+g},{dy:+g}" for room, (dx, dy) in plan.shifts.items() if dx or dy)
        print("wrote", path, f"(rooms moved apart: {moved})" if moved else "")


if __name__ == "__main__":
    main(sys.argv[1:])
