#!/usr/bin/env python3
"""Renders every picture of the game into the asset tree.

Usage: python3 tools/art/make_art.py [asset root, default: assets/ beside tools/] [group ...]
Groups: icons cards cardart monsters ui backgrounds (all when none is named). Standard library only; fixed
seeds, so a re-run writes the same bytes.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import card_art  # noqa: E402
import cards  # noqa: E402
import icons  # noqa: E402
import monsters  # noqa: E402
import ui  # noqa: E402

GROUPS = {
    'icons': icons.build,
    'cards': cards.build,
    'cardart': card_art.build,
    'monsters': monsters.build,
    'ui': ui.build,
    'backgrounds': backgrounds.build,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    root = os.path.join(here, '..', '..', 'assets')
    if args and args[0] not in GROUPS:
        root = args.pop(0)
    for name in args or list(GROUPS):
        start = time.time()
        files = GROUPS[name](root)
        print('%-12s %3d files  %.0f s' % (name, len(files), time.time() - start))


if __name__ == '__main__':
    main()
