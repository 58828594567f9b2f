#!/usr/bin/env python3
"""Plays many seeded runs of the bot in parallel processes and reports what went wrong.

    python3 tools/soak/soak.py [--runs 1000] [--first-seed 1] [--jobs N] [--binary build/tickdeck]

Each run is `tickdeck --headless --autoplay --rng-seed S`. A run is a crash when the process dies or
exits with an unexpected code, a softlock when the bot reports it never came back to the start menu
(the game-time bound of --seconds), and it has errors when it writes error lines. Every failure is
printed with the command that replays it. Exits 1 when any run failed.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

LINE = re.compile(r'^run 1 seed-name (\S+) rng-seed (-?\d+) (won|died|stuck) floor (\d+) rooms (\d+) '
                  r'health (\d+)/(\d+) money (\d+) deck (\d+) game-s (\d+) wall-ms (\d+)')


def play(binary, seed, seconds):
    cmd = [binary, '--headless', '--autoplay', '--rng-seed', str(seed), '--seconds', str(seconds)]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    except subprocess.TimeoutExpired:
        return {'seed': seed, 'cmd': cmd, 'kind': 'crash', 'why': 'no end within 600 s of wall time'}
    errors = [l for l in done.stderr.splitlines() if l.startswith('error:')]
    match = next((LINE.match(l) for l in done.stdout.splitlines() if LINE.match(l)), None)
    if done.returncode < 0 or not match:
        return {'seed': seed, 'cmd': cmd, 'kind': 'crash', 'why': 'exit %d: %s' % (done.returncode, done.stderr[-400:])}
    result = match.group(3)
    record = {'seed': seed, 'cmd': cmd, 'result': result, 'floor': int(match.group(4)), 'errors': errors,
              'wall_ms': int(match.group(11)), 'kind': 'ok'}
    if result == 'stuck':
        record['kind'] = 'softlock'
        record['why'] = done.stdout.strip().splitlines()[-1]
    elif errors:
        record['kind'] = 'errors'
        record['why'] = errors[0]
    return record


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--runs', type=int, default=1000)
    p.add_argument('--first-seed', type=int, default=1)
    p.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    p.add_argument('--seconds', type=float, default=4 * 3600, help='the game-time bound of one run')
    p.add_argument('--binary', default=os.path.join(here, '..', '..', 'build', 'tickdeck'))
    a = p.parse_args()
    seeds = range(a.first_seed, a.first_seed + a.runs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        records = list(pool.map(lambda s: play(a.binary, s, a.seconds), seeds))
    failures = [r for r in records if r['kind'] != 'ok']
    played = [r for r in records if 'result' in r]
    wins = sum(r['result'] == 'won' for r in played)
    floors = [r['floor'] for r in played]
    walls = sorted(r['wall_ms'] for r in played)
    print('runs %d, won %d, died %d, crashes %d, softlocks %d, with errors %d' % (
        len(records), wins, sum(r['result'] == 'died' for r in played), sum(r['kind'] == 'crash' for r in records),
        sum(r['kind'] == 'softlock' for r in records), sum(r['kind'] == 'errors' for r in records)))
    if floors:
        print('floors reached: mean %.1f; wall time of a run: median %d ms' % (sum(floors) / len(floors), walls[len(walls) // 2]))
    for r in failures:
        print('%s, seed %d: %s\n  replay: %s' % (r['kind'], r['seed'], r.get('why', ''), ' '.join(r['cmd'])))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
